// GetPathData against the least that any tracer must do: unpack the bitmap and look at every pixel edge.

#include "bench/ratios.h"
#include "image_interface/ocr_image.h"
#include "tests/support/rendered_text.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace framework::core::ocr;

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
        const int pitch = (bitmap.width + 7) / 8;
        Glyph glyph{bitmap.width, bitmap.height, pitch, test::PackBits(bitmap, pitch, test::InkBit::Set), nullptr};
        glyph.image.reset(
            IOCR_Image::Create(glyph.bits.data(), glyph.bits.size(), glyph.width, glyph.height, 1, 1, false, false));
        glyphs.push_back(std::move(glyph));
    }
    return glyphs;
}

int CountBoundaryEdges(const Glyph& glyph)
{
    // A blank frame spares the count any test for the border.
    const int width = glyph.width;
    const int stride = width + 2;
    std::vector<uint8_t> pixels(stride * (glyph.height + 2));
    for (int y = 0; y < glyph.height; ++y) {
        const uint8_t* bits = &glyph.bits[y * glyph.pitch];
        uint8_t* row = &pixels[(y + 1) * stride + 1];
        for (int x = 0; x < width; ++x)
            row[x] = (bits[x >> 3] >> (~x & 7)) & 1;
    }
    int edges = 0;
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
    const auto countEdges = [&glyphs] {
        for (const Glyph& glyph : glyphs)
            benchmark::DoNotOptimize(CountBoundaryEdges(glyph));
    };
    return bench::RunComparisons(argc, argv, "Outlines against unpacking and counting edges",
                                 {{"GetPathData, 42 pixels to the em", outline, countEdges}});
}
