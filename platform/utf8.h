#pragma once

#include <string>
#include <string_view>

namespace platform {

/// What becomes of bytes that are not UTF-8.
enum class StrayBytes {
    /// They turn into U+FFFD.
    Replace,
    /// They travel through wide text as the lone surrogates U+DC80 to U+DCFF.
    Keep,
};

// Wide text is UTF-16 where wchar_t has 16 bits, and one code point for each wchar_t elsewhere. Neither conversion
// looks at the process locale; what is not a character turns into U+FFFD.

std::string ToUtf8(std::wstring_view text, StrayBytes strays = StrayBytes::Replace);
std::wstring FromUtf8(std::string_view text, StrayBytes strays = StrayBytes::Replace);

} // namespace platform
