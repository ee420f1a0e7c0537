// GetPathData against the least that any tracer must do: unpack the bitmap and look at every pixel edge.

#include "bench/ratios.h"
#include "image_interface/ocr_image.h"
#include "tests/support/rendered_text.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace framework::core::ocr;

// `bits` comes before `image`, so the image is destroyed first and the bytes it was made from
// outlive it.
struct Glyph {
    int width;
    int height;
    int pitch;
    std::vector<uint8_t> bits;
    std::unique_ptr<IOCR_Image, COCR_ReleaseDeleter<IOCR_Image>> image;
};

std::vector<Glyph> PackGlyphs(int pixelsPerEm)
{
    std::vector<Glyph> glyphs;
    for (const test::GrayBitmap& bitmap : test::RenderGlyphs(pixelsPerEm)) {
        // Rounds up to whole bytes: a width of 17 gives (17 + 7) / 8 = 3, with 7 bits to spare at
        // the end of each row.
        const int pitch = (bitmap.width + 7) / 8;
        Glyph glyph{bitmap.width, bitmap.height, pitch, test::PackBits(bitmap, pitch, test::InkBit::Set), nullptr};
        // Made only once `bits` is in place. The later move into the vector hands over the buffer
        // without moving the bytes, so the address passed here stays good.
        glyph.image.reset(
            IOCR_Image::Create(glyph.bits.data(), glyph.bits.size(), glyph.width, glyph.height, 1, 1, false, false));
        glyphs.push_back(std::move(glyph));
    }
    return glyphs;
}

void UnpackRow(const Glyph& glyph, int y, uint8_t* row)
{
    const uint8_t* bits = &glyph.bits[y * glyph.pitch];
    // The leftmost pixel is the highest bit. For x = 10 this reads byte 1 and shifts it by ~10 & 7
    // = 5, which brings the third bit from the left down to the lowest place.
    for (int x = 0, width = glyph.width; x < width; ++x)
        row[x] = (bits[x >> 3] >> (~x & 7)) & 1;
}

/// The obvious way: every ink pixel looks at its four neighbours.
int CountEdgesPlainly(const Glyph& glyph)
{
    const int width = glyph.width;
    const int height = glyph.height;
    std::vector<uint8_t> pixels(width * height);
    for (int y = 0; y < height; ++y)
        UnpackRow(glyph, y, &pixels[y * width]);
    const auto isBlank = [&](int x, int y) {
        // The range tests must come first, since they keep the index inside `pixels`. Outside
        // counts as blank, so ink on the border of the bitmap has edges there too.
        return x < 0 || y < 0 || x >= width || y >= height || !pixels[y * width + x];
    };
    int edges = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (!isBlank(x, y))
                edges += isBlank(x - 1, y) + isBlank(x + 1, y) + isBlank(x, y - 1) + isBlank(x, y + 1);
    return edges;
}

/// With a blank frame around the pixels the count is one loop without branches, which the compiler turns into SIMD.
int CountEdgesInFrame(const Glyph& glyph)
{
    const int stride = glyph.width + 2;
    // The vector starts out as zeros, and the rows are unpacked one cell in and one row down,
    // which leaves the frame blank.
    std::vector<uint8_t> pixels(stride * (glyph.height + 2));
    for (int y = 0; y < glyph.height; ++y)
        UnpackRow(glyph, y, &pixels[(y + 1) * stride + 1]);
    int edges = 0;
    // Each cell is compared with the one to its left and the one above, so the count starts at the
    // second row. The frame on the right and below closes the last edges: one ink pixel in a 3 by
    // 3 frame gives 2 at its own cell, 1 at the next and 1 in the row below, 4 in all, as the
    // plain count does.
    for (size_t i = stride; i < pixels.size(); ++i)
        edges += (pixels[i] != pixels[i - 1]) + (pixels[i] != pixels[i - stride]);
    return edges;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<Glyph> glyphs = PackGlyphs(42);
    const auto outline = [&glyphs] {
        for (const Glyph& glyph : glyphs)
            benchmark::DoNotOptimize(glyph.image->GetPathData()->GetCount());
    };
    const auto countEdges = [&glyphs](int (*count)(const Glyph&)) {
        // `count` is captured by value, because the parameter is gone by the time the benchmark
        // runs; `glyphs` lives in main until then.
        return [&glyphs, count] {
            for (const Glyph& glyph : glyphs)
                benchmark::DoNotOptimize(count(glyph));
        };
    };
    return bench::RunComparisons(argc, argv, "Outlines against unpacking and counting edges",
                                 {{"GetPathData, plain count", outline, countEdges(CountEdgesPlainly)},
                                  {"GetPathData, SIMD count", outline, countEdges(CountEdgesInFrame)}});
}
