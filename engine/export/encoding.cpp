#include "engine/export/encoding.h"

#include "platform/utf8.h"

namespace engine::writers {

std::string EscapeMarkup(std::wstring_view text)
{
    std::string escaped;
    for (const char byte : platform::ToUtf8(text)) {
        if (byte == '&')
            escaped += "&amp;";
        else if (byte == '<')
            escaped += "&lt;";
        else if (byte == '>')
            escaped += "&gt;";
        else
            escaped += byte;
    }
    return escaped;
}

std::u16string ToUtf16(std::wstring_view text)
{
    constexpr char32_t kFirstPaired = 0x10000;
    std::u16string units;
    // The round trip replaces whatever is not a character.
    for (const char32_t c : platform::FromUtf8(platform::ToUtf8(text))) {
        if (c < kFirstPaired) {
            units += static_cast<char16_t>(c);
        } else {
            units += static_cast<char16_t>(0xD800 + ((c - kFirstPaired) >> 10));
            units += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        }
    }
    return units;
}

} // namespace engine::writers
