/*
 * Converts between UTF-8 and wide text one code point at a time. Each direction takes a code point
 * off the front of a shrinking view and appends it in the other encoding. Malformed input never
 * stops a conversion: it becomes the replacement character or, with Keep, a lone surrogate that
 * ToUtf8 turns back into the same byte.
 */
#include "platform/utf8.h"

#include <bit>
#include <optional>

namespace platform {
namespace {

constexpr bool kWideIsUtf16 = sizeof(wchar_t) == 2;
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kFirstPaired = 0x10000;

/// The least code point that needs 1, 2, 3 and 4 bytes.
constexpr char32_t kLeastOfLength[] = {0, 0x80, 0x800, kFirstPaired};

bool IsScalarValue(char32_t c)
{
    return c < kHighSurrogates || (c >= 0xE000 && c <= 0x10FFFF);
}

bool IsInBlock(char32_t c, char32_t surrogates)
{
    // Clearing the low ten bits leaves the start of the block: 0xD83D becomes 0xD800.
    return (c & ~char32_t{0x3FF}) == surrogates;
}

char32_t TakeCodePoint(std::wstring_view& text)
{
    const auto first = static_cast<char32_t>(text.front());
    text.remove_prefix(1);
    // A surrogate without its partner is returned as it is, for ToUtf8 to judge.
    if (!kWideIsUtf16 || !IsInBlock(first, kHighSurrogates) || text.empty() || !IsInBlock(text.front(), kLowSurrogates))
        return first;
    const auto second = static_cast<char32_t>(text.front());
    text.remove_prefix(1);
    // 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
    return kFirstPaired + ((first - kHighSurrogates) << 10) + (second - kLowSurrogates);
}

/// Leaves the text as it is when it does not begin with a well-formed sequence.
std::optional<char32_t> TakeCodePoint(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: none for ASCII, two to four for longer sequences.
    // Exactly one marks a continuation byte, which cannot lead.
    const int marks = std::countl_one(lead);
    const size_t length = marks == 0 ? 1 : marks;
    if (marks == 1 || length > 4 || length > text.size())
        return std::nullopt;

    char32_t c = lead & (0x7F >> marks);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80)
            return std::nullopt;
        c = c << 6 | (byte & 0x3F);
    }
    // Refuses overlong forms, such as C0 80 for 0, as well as encoded surrogates and values above
    // 0x10FFFF.
    if (c < kLeastOfLength[length - 1] || !IsScalarValue(c))
        return std::nullopt;
    text.remove_prefix(length);
    return c;
}

void Append(std::string& text, char32_t c)
{
    int trailing = 3;
    while (c < kLeastOfLength[trailing])
        --trailing;
    // The cast keeps the low byte: for one trailing byte 0x7FC0 yields 0xC0, for two 0xE0, for
    // three 0xF0.
    const char32_t marks = trailing == 0 ? 0 : 0xFF80 >> trailing;
    text += static_cast<char>(marks | c >> 6 * trailing);
    while (trailing-- > 0)
        text += static_cast<char>(0x80 | (c >> 6 * trailing & 0x3F));
}

void Append(std::wstring& text, char32_t c)
{
    if (kWideIsUtf16 && c >= kFirstPaired) {
        text += static_cast<wchar_t>(kHighSurrogates + ((c - kFirstPaired) >> 10));
        // Subtracting 0x10000 would not change the low ten bits, so they are taken directly.
        c = kLowSurrogates + (c & 0x3FF);
    }
    text += static_cast<wchar_t>(c);
}

} // namespace

std::string ToUtf8(std::wstring_view text, StrayBytes strays)
{
    std::string bytes;
    bytes.reserve(text.size());
    while (!text.empty()) {
        const char32_t c = TakeCodePoint(text);
        // Only this range stands for stray bytes, since a byte below 0x80 is valid by itself.
        // 0xDCE9 becomes the byte E9.
        if (strays == StrayBytes::Keep && c >= kLowSurrogates + 0x80 && c <= kLowSurrogates + 0xFF)
            bytes += static_cast<char>(c - kLowSurrogates);
        else
            Append(bytes, IsScalarValue(c) ? c : kReplacement);
    }
    return bytes;
}

std::wstring FromUtf8(std::string_view text, StrayBytes strays)
{
    std::wstring wide;
    wide.reserve(text.size());
    while (!text.empty()) {
        if (const auto c = TakeCodePoint(text)) {
            Append(wide, *c);
        } else {
            const auto stray = static_cast<unsigned char>(text.front());
            Append(wide, strays == StrayBytes::Keep ? kLowSurrogates + stray : kReplacement);
            // Skips just one byte, so that valid text right after it is kept: E2 82 41 gives two
            // strays, then "A".
            text.remove_prefix(1);
        }
    }
    return wide;
}

} // namespace platform
