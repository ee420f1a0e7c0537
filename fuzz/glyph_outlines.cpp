// Any pixels in any format go through IOCR_Image::Create and GetPathData, and must give well-formed figures.

#include "fuzz/fuzz_target.h"
#include "image_interface/ocr_image.h"

#include <vector>

namespace {

using namespace framework::core::ocr;

constexpr int kMaxSide = 96;
/// A pin beside a corner on the border is rounded, perhaps outward.
constexpr float kRounding = 0.001f;

// Walks the points once, with `start` at the first point of the current figure. The shortest
// figure allowed has a move at 0 and curve points at 1 to 6; point 6 closes it, and the next
// figure starts at 7.
void CheckFigures(IOCR_PathData& path, int width, int height)
{
    // Only the far border has a tolerance. A NaN fails the comparisons, so it is caught too.
    const auto isWithin = [](float value, int side) {
        return value >= 0 && value <= static_cast<float>(side) + kRounding;
    };
    const auto coincide = [&path](int a, int b) {
        return path.GetX(a) == path.GetX(b) && path.GetY(a) == path.GetY(b);
    };
    const int count = static_cast<int>(path.GetCount());
    int start = 0;
    for (int i = 0; i < count; ++i) {
        fuzz::Require(isWithin(path.GetX(i), width) && isWithin(path.GetY(i), height), "points lie in the image");
        const uint32_t op = path.GetOperator(i);
        // CloseFigure is a flag on top of the operator, so it is masked off before the comparison.
        fuzz::Require((op & ~CloseFigure) == (i == start ? MoveTo : BezierTo), "a figure is a move and then curves");
        // Points 1, 4, 7 and so on of a figure open a segment and must repeat the point before
        // them.
        if ((i - start) % 3 == 1)
            fuzz::Require(coincide(i, i - 1), "a segment starts where the last one ended");
        if (op & CloseFigure) {
            fuzz::Require(i - start >= 6 && (i - start) % 3 == 0, "a figure has two or more whole segments");
            fuzz::Require(coincide(i, start), "a figure ends where it began");
            start = i + 1;
        }
    }
    // An empty path passes, with both numbers 0.
    fuzz::Require(start == count, "the last figure is closed");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input input(data, size);
    const int width = input.TakeInRange(0, kMaxSide);
    const int height = input.TakeInRange(0, kMaxSide);
    const int channels = input.TakeInRange(0, 4);
    const int bits = input.TakeBool() ? 1 : 8;
    const bool rowsAligned4 = input.TakeBool();
    const bool swapRB = input.TakeBool();

    // No larger than the format needs, so that the sanitizer sees any read beyond it.
    const bool packed = channels == 1 && bits == 1;
    // A packed row 9 pixels wide takes 2 bytes, or 4 when rows are aligned.
    const int rowBytes = packed ? (width + 7) / 8 : width * channels;
    std::vector<uint8_t> pixels((rowsAligned4 ? (rowBytes + 3) / 4 * 4 : rowBytes) * height);
    // If the input runs short, the remaining pixels stay zero.
    std::ranges::copy(input.TakeBytes(pixels.size()), pixels.begin());

    IOCR_Image* image =
        IOCR_Image::Create(pixels.data(), pixels.size(), width, height, channels, bits, rowsAligned4, swapRB);
    const PathHolder path = image->GetPathData();
    // The path is examined after this release, so it must not depend on the image.
    image->Release();

    fuzz::Require(static_cast<bool>(path) == (packed && !pixels.empty()), "1-bit images, and only they, have a path");
    if (path)
        CheckFigures(*path, width, height);
    return 0;
}
