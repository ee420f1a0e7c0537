#pragma once

#include "platform/shared_state.h"
#include "platform/win32.h"

#include <climits>
#include <cstddef>
#include <cstdint>

namespace platform {

struct MemoryBitmap {
    /// The owner ends it with DeleteObject.
    HBITMAP handle = nullptr;
    /// Top row first.
    uint8_t* rows = nullptr;
    size_t pitch = 0;
};

/// The length of a row, a multiple of 4 bytes; 0 for a bitmap that cannot exist.
constexpr size_t MemoryBitmapPitch(int width, int height, int bitsPerPixel)
{
    if (width < 1 || height < 1 || (bitsPerPixel != 1 && bitsPerPixel != 8 && bitsPerPixel != 24))
        return 0;
    const size_t pitch = (static_cast<size_t>(width) * bitsPerPixel + 31) / 32 * 4;
    return pitch <= static_cast<size_t>(INT_MAX / height) ? pitch : 0;
}

/// A black bitmap of 1 bit (most significant first, a set bit is white), 8 bits (gray) or 24 bits (blue, green, red) a
/// pixel. The handle is null when it cannot be made.
QUILLORN_SHARED_STATE MemoryBitmap CreateMemoryBitmap(int width, int height, int bitsPerPixel) noexcept;

} // namespace platform
