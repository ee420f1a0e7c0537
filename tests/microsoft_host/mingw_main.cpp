/*
 * Runs HostMain from an ordinary main and passes on its exit code.
 */
#include "host_output.h"

int main()
{
    return HostMain();
}
