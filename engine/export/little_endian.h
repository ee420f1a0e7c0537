#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine::writers {

/// The `Size` low bytes of a number, the least significant first, as the binary office formats and ZIP store them.
template <size_t Size>
std::string Number(uint64_t value)
{
    std::string bytes;
    for (size_t index = 0; index < Size; ++index)
        bytes += static_cast<char>(value >> (8 * index));
    return bytes;
}

constexpr auto U8 = Number<1>;
constexpr auto U16 = Number<2>;
constexpr auto U32 = Number<4>;
constexpr auto U64 = Number<8>;

} // namespace engine::writers
