#pragma once

#include "platform/microsoft_string.h"

#include <optional>
#include <string>

namespace platform {

/// The text of a string in Microsoft's release layout; none for what that layout cannot hold, which is how a string
/// of a debug build, or anything else passed for one, most often shows. Reads nothing beyond the text's terminating
/// zero. Throws only std::bad_alloc.
template <class Char>
std::optional<std::basic_string<Char>> ReadMicrosoftString(const MicrosoftString<Char>& string)
{
    constexpr size_t kInPlace = MicrosoftString<Char>::kInPlace;
    // Such a string never holds fewer characters than fit in the union, and always ends with a zero.
    if (string.capacity < kInPlace - 1 || string.size > string.capacity)
        return std::nullopt;
    const Char* text = string.capacity < kInPlace ? string.text.inPlace : string.text.pointer;
    if (!text || text[string.size] != Char())
        return std::nullopt;
    return std::basic_string<Char>(text, string.size);
}

} // namespace platform
