#include "image_kit/base/tokens.h"

#include "image_kit/base/numbers.h"
#include "image_kit/base/strings.h"

#include <algorithm>
#include <cstring>

namespace kit {
namespace {

constexpr const char* kSeparators = " \t\r\n,";
constexpr int kLongestNumber = 19;

int TokenLength(const char* token)
{
    return token ? static_cast<int>(std::strcspn(token, kSeparators)) : 0;
}

} // namespace

const char* Str_SkipSpaceAndComments(const char* text)
{
    while (text) {
        text += std::strspn(text, kSeparators);
        const bool atComment = text[0] == '#' || (text[0] == '/' && text[1] == '/');
        if (!atComment)
            break;
        text += std::strcspn(text, "\r\n");
    }
    return text;
}

const char* Str_ReadInt(const char* text, int32_t* value)
{
    const char* token = Str_SkipSpaceAndComments(text);
    const int length = TokenLength(token);
    if (value)
        *value = length <= kLongestNumber ? Str_ToInt(token) : 0;
    return token + length;
}

const char* Str_ReadIntOpt(const char* text, int32_t* value)
{
    return text ? Str_ReadInt(text, value) : nullptr;
}

const char* Str_ReadToken(const char* text, char* buffer, int size)
{
    const char* token = Str_SkipSpaceAndComments(text);
    return size < 1 ? token : token + Str_CopyN(buffer, token, std::min(TokenLength(token), size - 1));
}

} // namespace kit
