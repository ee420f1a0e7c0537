#include "image_kit/base/string_search.h"

#include "image_kit/base/strings.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>

namespace kit {
namespace {

template <class Fold>
int Compare(const char* a, const char* b, int n, Fold fold)
{
    if (!a || !b)
        return kNotComparable;
    for (int i = 0; i < n; ++i) {
        const int difference = fold(static_cast<uint8_t>(a[i])) - fold(static_cast<uint8_t>(b[i]));
        if (difference != 0 || a[i] == '\0')
            return difference;
    }
    return 0;
}

} // namespace

int Str_Compare(const char* a, const char* b)
{
    return Str_CompareN(a, b, INT_MAX);
}

int Str_CompareN(const char* a, const char* b, int n)
{
    return Compare(a, b, n, std::identity{});
}

int Str_CompareNoCase(const char* a, const char* b)
{
    return Str_CompareNoCaseN(a, b, INT_MAX);
}

int Str_CompareNoCaseN(const char* a, const char* b, int n)
{
    return Compare(a, b, n, Char_ToUpperAscii);
}

const char* Str_Find(const char* haystack, const char* needle)
{
    return haystack && *haystack && needle ? std::strstr(haystack, needle) : nullptr;
}

const char* Str_FindNoCase(const char* haystack, const char* needle)
{
    const int length = Str_Length(needle);
    for (; haystack && *haystack; ++haystack) {
        if (Str_CompareNoCaseN(haystack, needle, length) == 0)
            return haystack;
    }
    return nullptr;
}

} // namespace kit
