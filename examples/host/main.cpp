// A small host for QuillornOcr. plug_in.cpp shows how the library is loaded, and commands.cpp how it is used.

#include "examples/host/commands.h"
#include "examples/host/system.h"

#include <cstdio>
#include <cstdlib>

// The function try block also catches what StartConsole and ParseCommandLine throw, so each
// std::exception ends as a message and an exit status.
int main(int argc, char** argv)
try {
    const host::CommandLine line = host::ParseCommandLine(host::StartConsole(argc, argv));
    switch (line.command) {
    case host::Command::Help:
        std::fputs(host::kHelp, stdout);
        break;
    case host::Command::Recognize:
        host::Recognize(line);
        break;
    case host::Command::Batch:
        host::Batch(line);
        break;
    case host::Command::Convert:
        host::Convert(line);
        break;
    }
    // Output is buffered, so a full disk may show only at the flush; ferror remembers earlier
    // failures.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        throw std::runtime_error("cannot write the output");
    return EXIT_SUCCESS;
} catch (const host::UsageError& error) {
    // This handler has to stand before the next one, which would catch a UsageError too.
    constexpr int kUsageStatus = 2;
    std::fprintf(stderr, "ocr-host: %s\nTry 'ocr-host --help'.\n", error.what());
    return kUsageStatus;
} catch (const std::exception& error) {
    std::fprintf(stderr, "ocr-host: %s\n", error.what());
    return EXIT_FAILURE;
}
