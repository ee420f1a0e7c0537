#include "image_kit/io/bmp_format.h"

#include "image_kit/raster/pixels.h"

#include <cstring>

namespace kit {

void SwapRedAndBlue(const uint8_t* source, int width, uint8_t* dest)
{
    constexpr uint64_t kFirstBytes = 0x0000'0000'FF00'00FF;
    constexpr uint64_t kMiddleBytes = kFirstBytes << 8;

    // Two pixels a word. Its two bytes too many fall on a third pixel, which is written afterwards.
    int x = 0;
    for (; x + 2 < width; x += 2) {
        uint64_t word = 0;
        std::memcpy(&word, source + RgbPixels::RowBytes(x), sizeof word);
        word = (word & kFirstBytes) << 16 | (word & kMiddleBytes) | (word >> 16 & kFirstBytes);
        std::memcpy(dest + RgbPixels::RowBytes(x), &word, sizeof word);
    }
    for (; x < width; ++x) {
        const Rgb pixel = RgbPixels::Get(source, x);
        RgbPixels::Set(dest, x, {pixel.b, pixel.g, pixel.r});
    }
}

} // namespace kit
