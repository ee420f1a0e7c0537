#pragma once

#include <cstdint>

// Whole rows of packed pixels, eight pixels a step. `width` counts pixels and is not negative; no byte beyond those
// pixels is read or written. Source and destination do not overlap.

namespace kit {

/// Every bit becomes a byte, 0 or 1.
void UnpackRow(const uint8_t* bits, int width, uint8_t* bytes);

/// Every non-zero byte becomes a set bit. The spare bits of the last byte are cleared.
void PackRow(const uint8_t* bytes, int width, uint8_t* bits);

/// Copies the pixels from column `x` on to the start of `dest`. The spare bits of the last byte are cleared.
void CopyBits(const uint8_t* source, int x, int width, uint8_t* dest);

/// Clears the bits of the last byte that lie beyond the last pixel.
void ClearSpareBits(uint8_t* bits, int width);

/// Clears the first `count` pixels, fewer than eight. For none, no byte is touched.
void ClearLeadingBits(uint8_t* bits, int count);

} // namespace kit
