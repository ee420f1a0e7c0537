#pragma once

#include <cstdint>

namespace kit {

/// A box of pixels; all four edges belong to it.
struct KitRect {
    int16_t left;
    int16_t top;
    int16_t right;
    int16_t bottom;

    constexpr int Width() const { return right - left + 1; }
    constexpr int Height() const { return bottom - top + 1; }

    friend constexpr bool operator==(const KitRect&, const KitRect&) = default;
};

/// A box from coordinates that were computed as int; each keeps its low 16 bits.
constexpr KitRect MakeRect(int left, int top, int right, int bottom)
{
    return {static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(right),
            static_cast<int16_t>(bottom)};
}

} // namespace kit
