#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace engine::writers {

/// UTF-8 for the content of an XML or HTML element.
std::string EscapeMarkup(std::wstring_view text);

std::u16string ToUtf16(std::wstring_view text);

/// Bytes as base64, in which text formats hold binary files.
std::string Base64(std::string_view bytes);

constexpr bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit < 0xDC00;
}

/// Appends texts and integers. Unlike a stream, it is not swayed by the process locale.
template <class... Pieces>
void Append(std::string& out, const Pieces&... pieces)
{
    const auto append = [&]<class Piece>(const Piece& piece) {
        if constexpr (std::is_integral_v<Piece>)
            out += std::to_string(piece);
        else
            out += piece;
    };
    (append(pieces), ...);
}

template <class... Pieces>
std::string Concat(const Pieces&... pieces)
{
    std::string out;
    Append(out, pieces...);
    return out;
}

} // namespace engine::writers
