/*
 * Turns text and bytes into the encodings that the writers put in their files.
 */
#include "engine/export/encoding.h"

#include "platform/utf8.h"

#include <algorithm>
#include <cstdint>

namespace engine::writers {

// Testing single bytes is enough, since every byte of a longer UTF-8 sequence is 0x80 or above.
// Quotes stay as they are, so the result does not suit attribute values.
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
            // U+1F600 becomes 0xD83D and 0xDE00. The low half needs no subtraction, as 0x10000 has
            // no bits there.
            units += static_cast<char16_t>(0xD800 + ((c - kFirstPaired) >> 10));
            units += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        }
    }
    return units;
}

std::string Base64(std::string_view bytes)
{
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t index = 0; index < bytes.size(); index += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - index);
        uint32_t group = 0;
        // Missing bytes count as zero, and digits past `count` become '=': one last byte gives two
        // digits and "==". The cast keeps bytes from 0x80 up from being sign-extended over the
        // group.
        for (size_t byte = 0; byte < 3; ++byte)
            group = group << 8 | (byte < count ? static_cast<uint8_t>(bytes[index + byte]) : 0);
        for (size_t digit = 0; digit < 4; ++digit)
            text += digit <= count ? kDigits[group >> (18 - 6 * digit) & 0x3F] : '=';
    }
    return text;
}

} // namespace engine::writers
