#include "image_kit/base/strings.h"

#include "image_kit/base/memory.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace kit {

int Str_Length(const char* text)
{
    return text ? static_cast<int>(std::strlen(text)) : 0;
}

int Str_LengthN(const char* text, int max)
{
    int length = 0;
    while (text && length < max && text[length])
        ++length;
    return length;
}

int Str_Copy(char* dest, const char* source)
{
    Str_CopyTo(dest, source);
    return dest != nullptr;
}

int Str_CopyN(char* dest, const char* source, int n)
{
    if (!dest)
        return 0;
    const int length = Str_LengthN(source, n);
    Mem_Move(dest, source, length);
    dest[length] = '\0';
    return length;
}

int Str_CopyTo(char* dest, const char* source)
{
    return Str_CopyN(dest, source, INT_MAX);
}

int Str_CopyCounted(char* dest, uint32_t* count, const char* source)
{
    if (!count)
        return 0;
    const int copied = Str_CopyN(dest, source, static_cast<int>(std::min<uint32_t>(*count, INT_MAX)));
    *count = copied;
    return copied;
}

int Str_Append(char* dest, const char* source)
{
    return Str_AppendN(dest, source, INT_MAX);
}

int Str_AppendN(char* dest, const char* source, int n)
{
    return Str_CopyN(dest + Str_Length(dest), source, n);
}

char* Str_Duplicate(const char* text)
{
    return text && *text ? static_cast<char*>(Mem_Duplicate(text, std::strlen(text) + 1)) : nullptr;
}

int Char_ToLowerAscii(int ch)
{
    return ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch;
}

int Char_ToUpperAscii(int ch)
{
    return ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch;
}

char* Str_ToLowerAscii(char* text)
{
    std::transform(text, text + Str_Length(text), text, Char_ToLowerAscii);
    return text;
}

char* Str_ToUpperAscii(char* text)
{
    std::transform(text, text + Str_Length(text), text, Char_ToUpperAscii);
    return text;
}

int Str_IsBlank(const char* text)
{
    return !text || text[std::strspn(text, " \t\r\n")] == '\0';
}

int Str_CountDigits(const char* text)
{
    return static_cast<int>(std::count_if(text, text + Str_Length(text), [](char c) { return c >= '0' && c <= '9'; }));
}

} // namespace kit
