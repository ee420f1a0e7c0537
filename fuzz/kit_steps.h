#pragma once

// What the image kit's operations are fuzzed with: records, and the arguments of one step.

#include "fuzz/fuzz_target.h"
#include "image_kit/base/context.h"
#include "tests/support/pictures.h"

#include <utility>
#include <vector>

namespace fuzz {

using namespace kit;

inline constexpr int kMaxRotatedSide = 700;

/// Mostly small, so that it often is a valid coordinate, index or mode.
inline int TakeInt(Input& input)
{
    constexpr int kExtremes[] = {INT32_MIN, INT32_MAX, INT16_MIN, INT16_MAX};
    switch (input.TakeInRange(0, 7)) {
    case 0:
    case 1:
        return input.TakeInRange(-2, 17);
    case 2:
    case 3:
        return input.TakeInRange(-20, 235);
    case 4:
        return 10 * input.Take<int8_t>();
    case 5:
        return input.Take<int16_t>();
    case 6:
        return input.Take<int32_t>();
    default:
        return kExtremes[input.TakeInRange(0, 3)];
    }
}

/// Half of the boxes are in order and within a pixel of the image, which four arbitrary numbers hardly ever are.
inline KitRect TakeBox(Input& input, const RasterImage& image)
{
    const bool fits = input.TakeBool();
    const auto takeSpan = [&](int size) {
        const int first = fits ? input.TakeInRange(-1, size / 2) : TakeInt(input);
        return std::pair(first, fits ? input.TakeInRange(first, size) : TakeInt(input));
    };
    const auto [left, right] = takeSpan(image.width);
    const auto [top, bottom] = takeSpan(image.height);
    return MakeRect(left, top, right, bottom);
}

/// Dashes in sloping lines, which pass for text, or single dots.
inline void DrawLines(RasterImage& image, Input& input)
{
    const int slope = input.Take<int8_t>();
    const int pitch = input.TakeInRange(1, 40);
    const int thickness = input.TakeInRange(0, 24);
    const int advance = input.TakeInRange(1, 24);
    const int dash = input.TakeInRange(0, 24);
    WithPixels(image, [&](auto pixels) {
        constexpr uint8_t kInked[] = {0xFF, 0xFF, 0xFF};
        const auto ink = pixels.Get(kInked, 0);
        for (int y = 0; y < image.height; ++y) {
            std::fill_n(image.rows[y], pixels.RowBytes(image.width), 0);
            for (int x = 0; x < image.width; ++x) {
                if (x % advance < dash && (y + image.width + x * slope / 256) % pitch < thickness)
                    pixels.Set(image.rows[y], x, ink);
            }
        }
    });
}

inline ImagePtr TakePicture(Input& input)
{
    constexpr std::pair<int, int> kLargestSizes[] = {{12, 12}, {70, 70}, {70, 70}, {350, 200}, {200, 350}};
    const auto [widest, highest] = kLargestSizes[input.TakeInRange(0, std::size(kLargestSizes) - 1)];
    int width = input.TakeInRange(0, widest);
    int height = input.TakeInRange(0, highest);
    if (width <= 2 && height == highest)
        height = kMaxImageSide;
    else if (height <= 2 && width == widest)
        width = kMaxImageSide;
    const RasterKind kind = test::kAllKinds[input.TakeInRange(0, 3)];
    if (width == 0 || height == 0)
        return CreateImage(width, height, kind, 0, nullptr);

    ImagePtr image = test::RandomImage(kind, width, height, input.Take<uint8_t>());
    if (input.TakeBool())
        DrawLines(*image, input);
    return image;
}

/// Gives the record any kind word that does not claim longer rows than it has, which the kit could not notice.
inline void Relabel(RasterImage& image, uint16_t kind)
{
    RasterImage relabelled = image;
    relabelled.kind = kind;
    if (RasterImage_RowBytes(&relabelled) <= RasterImage_RowBytes(&image))
        image.kind = kind;
}

/// The images, and what they borrow.
class Records {
public:
    ImagePtr Take(Input& input)
    {
        ImagePtr image = TakePicture(input);
        const int storage = input.TakeInRange(0, 2);
        if (storage > 0 && HasPixels(image.get()))
            image = test::WithSeparateRows(*image);
        if (storage > 1 && HasPixels(image.get()))
            image = test::ViewOf(Lend(std::move(image)));
        if (input.TakeBool())
            image->kind |= static_cast<uint16_t>(input.Take<uint16_t>() & (KindFlag10 | KindFlag4000 | HalfResolution));
        image->context = input.TakeBool() ? &m_context : nullptr;
        return image;
    }

    /// Keeps an image whose rows another record uses.
    RasterImage& Lend(ImagePtr image) { return *m_lenders.emplace_back(std::move(image)); }

    ImagePtr first;
    ImagePtr second;

private:
    KitContext m_context{};
    std::vector<ImagePtr> m_lenders;
};

/// The arguments of one step. They are all taken beforehand, so that an input means the same with every compiler.
struct Step {
    Step(Records& all, Input& input)
        : records(all), shape(input.Take<uint8_t>()), a(TakeInt(input)), b(TakeInt(input)), c(TakeInt(input)),
          d(TakeInt(input)), rect(TakeBox(input, *all.first)),
          real(input.TakeBool() ? input.Take<double>() : input.Take<int8_t>() / 16.0)
    {}

    RasterImage* Image() const { return shape % 32 == 31 ? nullptr : records.first.get(); }
    RasterImage* Other() const { return shape % 8 == 6 ? records.first.get() : records.second.get(); }
    KitRect* Box() { return shape % 4 == 1 ? nullptr : &rect; }
    int Flag() const { return shape >> 7; }
    int Degrees() const { return shape % 4 == 0 ? a : 90 * (a & 3); }

    /// Null for an image so long that its rotation would take a huge canvas.
    RasterImage* Compact() const
    {
        return std::max(records.first->width, records.first->height) <= kMaxRotatedSide ? Image() : nullptr;
    }

    /// Makes a new record the first image; what was the first becomes the second.
    void Keep(RasterImage* result)
    {
        if (result && result != records.first.get())
            records.second = std::exchange(records.first, ImagePtr(result));
    }

    template <class Copy>
    void KeepCopy(Copy copy)
    {
        RasterImage* result = nullptr;
        const int answer = copy(Image(), &result, Box());
        Require((answer == 1) == (result != nullptr), "a copy answers 1 when there is one");
        Keep(result);
    }

    Records& records;
    uint8_t shape;
    int a;
    int b;
    int c;
    int d;
    KitRect rect;
    double real;
};

} // namespace fuzz
