#include "image_kit/base/strings.h"

#include "image_kit/base/memory.h"

#include <cstring>

namespace kit {

int Str_Length(const char* text)
{
    return text ? static_cast<int>(std::strlen(text)) : 0;
}

int Str_Copy(char* dest, const char* source)
{
    Str_CopyN(dest, source, Str_Length(source));
    return dest != nullptr;
}

int Str_CopyN(char* dest, const char* source, int n)
{
    if (!dest)
        return 0;
    int length = 0;
    while (source && length < n && source[length])
        ++length;
    Mem_Move(dest, source, length);
    dest[length] = '\0';
    return length;
}

} // namespace kit
