// Sequences of the image kit's operations, with any arguments, on two records of any kind, flags and row storage.

#include "fuzz/fuzz_target.h"
#include "image_kit/base/context.h"
#include "image_kit/base/matrix.h"
#include "image_kit/geometry/angle_rotation.h"
#include "image_kit/geometry/mirror.h"
#include "image_kit/geometry/quarter_turns.h"
#include "image_kit/geometry/resampling.h"
#include "image_kit/geometry/scaling.h"
#include "image_kit/io/bmp_reader.h"
#include "image_kit/io/bmp_writer.h"
#include "image_kit/io/layout_dump.h"
#include "image_kit/io/text_dump.h"
#include "image_kit/raster/bit_reductions.h"
#include "image_kit/raster/block_moves.h"
#include "image_kit/raster/box_drawing.h"
#include "image_kit/raster/conversions.h"
#include "image_kit/raster/crops.h"
#include "image_kit/raster/duplicate.h"
#include "image_kit/raster/erasing.h"
#include "image_kit/raster/gray_conversions.h"
#include "image_kit/raster/ink_measures.h"
#include "image_kit/raster/pixel_access.h"
#include "image_kit/raster/region_copies.h"
#include "image_kit/raster/side_by_side.h"
#include "tests/support/files.h"
#include "tests/support/pictures.h"

#include <array>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace kit;
using fuzz::Input;
using fuzz::Require;

// These bound the time that an input takes. An image that outgrows them is replaced.
constexpr int kMaxSteps = 12;
constexpr int64_t kMaxPixels = 70'000;
constexpr int64_t kMaxResultPixels = 2'000'000;
constexpr int kMaxRotatedSide = 700;

/// Mostly small, so that it often is a valid coordinate, index or mode.
int TakeInt(Input& input)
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

/// Dashes in sloping lines, which pass for text, or single dots.
void DrawLines(RasterImage& image, Input& input)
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

ImagePtr TakePicture(Input& input)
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
void Relabel(RasterImage& image, uint16_t kind)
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
            image->kind |= input.Take<uint16_t>() & (KindFlag10 | KindFlag4000 | HalfResolution);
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
          d(TakeInt(input)), rect{Edge(input), Edge(input), Edge(input), Edge(input)},
          real(input.TakeBool() ? input.Take<double>() : input.Take<int8_t>() / 16.0)
    {}

    static int16_t Edge(Input& input) { return static_cast<int16_t>(TakeInt(input)); }

    RasterImage* Image() const { return shape % 32 == 31 ? nullptr : records.first.get(); }
    RasterImage* Other() const { return shape % 8 == 6 ? records.first.get() : records.second.get(); }
    KitRect* Box() { return shape % 4 == 1 ? nullptr : &rect; }
    int Flag() const { return shape >> 7; }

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

const test::TempFolder& Folder()
{
    static const test::TempFolder folder;
    return folder;
}

std::string BmpPath()
{
    return (Folder() / "image.bmp").string();
}

void SaveAndLoad(Step& s)
{
    RasterImage* loaded = nullptr;
    if (RasterImage_SaveBmp(s.Image(), BmpPath().c_str()))
        RasterImage_LoadBmp(&loaded, BmpPath().c_str(), s.Flag(), nullptr);
    s.Keep(loaded);
}

void DumpText(Step& s)
{
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(Folder().Path());
    RasterImage_DumpText(s.Image(), "dump", s.Flag());
    std::filesystem::current_path(previous);
}

void SaveLayout(Step& s)
{
    const auto low = [](int value) { return static_cast<uint16_t>(value); };
    const LayoutNode leaf = {low(s.rect.left), low(s.rect.top), low(s.b), low(s.c), 0, nullptr};
    const LayoutNode* const children[] = {&leaf, nullptr};
    const LayoutNode root = {0, 0, 0, 0, 2, children};
    LayoutNode_Draw(s.Image(), &root, s.Flag());
    RasterImage_SaveLayoutBmp(s.Image(), &root, BmpPath().c_str(), s.a);
}

void CopyToBuffer(Step& s)
{
    const RasterImage& image = *s.records.first;
    std::vector<uint8_t> buffer(RasterImage_RowBytes(&image) * std::max<int>(image.height, 0));
    RasterImage_CopyToBuffer(s.Image(), s.Box(), buffer.data());
}

void CropView(Step& s)
{
    if (ImagePtr view{RasterImage_CropView(s.Image(), s.Box(), 1)}) {
        s.records.Lend(std::move(s.records.first));
        s.records.first = std::move(view);
    }
}

void CountInk(Step& s)
{
    // The caller provides the counts, so their number stays within reason.
    const int count = s.d % 1000;
    std::vector<uint16_t> counts(std::max(count, 0));
    RasterImage_CountRowInk(s.Image(), s.a, s.b, s.c, count, counts.data());
    RasterImage_CountColumnInk(s.Image(), s.a, s.b, count, s.c, counts.data());
}

void Resample(Step& s)
{
    const int64_t width = s.records.first->width * int64_t{1000} / std::max(s.a, 1);
    const int64_t height = s.records.first->height * int64_t{1000} / std::max(s.b, 1);
    if (width * height <= kMaxResultPixels || std::max(width, height) > kMaxImageSide)
        RasterImage_ResampleThousandths(s.Image(), s.a, s.b);
}

void EnlargeMatrix(Step& s)
{
    const int cols = s.a % 20;
    const int rows = s.b % 20;
    int32_t** matrix = Matrix_AllocInt(cols, rows);
    Matrix_EnlargeInt(&matrix, cols, rows, s.c % 2000, s.d % 2000);
    Matrix_FreeInt(matrix);
}

void ReverseRows(Step& s)
{
    if (RowsFitKind(s.Image()))
        Matrix_ReverseRowsScratch(s.Image()->rows, RasterImage_RowBytes(s.Image()), s.Image()->height);
}

void (*const kOperations[])(Step&) = {
    [](Step& s) { std::swap(s.records.first, s.records.second); },
    [](Step& s) { Relabel(*s.records.first, static_cast<uint16_t>(s.a)); },
    [](Step& s) { RasterImage_SwapContents(s.Image(), s.Other()); },
    [](Step& s) { RasterImage_ReleaseRows(s.Image()); },
    [](Step& s) {
        RasterImage& image = *s.records.first;
        std::tie(image.left, image.top, image.right, image.bottom) =
            std::tie(s.rect.left, s.rect.top, s.rect.right, s.rect.bottom);
        image.xResolution = static_cast<int16_t>(s.a);
        image.yResolution = static_cast<int16_t>(s.b);
    },

    [](Step& s) { s.Keep(RasterImage_Bits1ToBinary(s.Image())); },
    [](Step& s) { RasterImage_Bits1ToBinaryInPlace(s.Image()); },
    [](Step& s) { RasterImage_BinaryToBits1InPlace(s.Image()); },
    [](Step& s) { s.Keep(RasterImage_GrayToRgb(s.Image())); },
    [](Step& s) { RasterImage_GrayToRgbInPlace(s.Image()); },
    [](Step& s) { RasterImage_RgbToGray(s.Image()); },
    [](Step& s) { RasterImage_RgbToGrayMin(s.Image()); },
    [](Step& s) { s.Keep(RasterImage_RgbToGrayAverage(s.Image())); },
    [](Step& s) { RasterImage_RgbGrayInPlace(s.Image()); },
    [](Step& s) { s.Keep(RasterImage_Bits1ByteFlags(s.Image())); },
    [](Step& s) { s.Keep(RasterImage_Bits1ByteFlagsHalfHeight(s.Image())); },
    [](Step& s) { s.Keep(RasterImage_Bits1HalfSize(s.Image())); },

    [](Step& s) {
        std::array<uint32_t, 3> colour{};
        RasterImage_GetPixel(s.Image(), s.a, s.b, &colour[0], &colour[1], &colour[2]);
        RasterImage_SetPixel(s.Image(), s.b, s.a, colour[0], s.c, s.d);
    },
    CopyToBuffer,
    [](Step& s) { s.Keep(RasterImage_Duplicate(s.Image(), s.Box())); },
    [](Step& s) { s.Keep(RasterImage_DuplicatePackedAsBytes(s.Image(), s.Box())); },
    [](Step& s) {
        const RasterImage* source = s.Other();
        RasterImage* target = s.records.first.release();
        RasterImage_ReplaceWithDuplicate(&target, source, s.Box());
        s.records.first.reset(target);
    },
    [](Step& s) { s.Keep(RasterImage_CropToBinary(s.Image(), s.Box(), s.Flag())); },
    [](Step& s) { s.Keep(RasterImage_CropToGray(s.Image(), s.Box())); },
    [](Step& s) { s.Keep(RasterImage_CropView(s.Image(), s.Box(), 0)); },
    CropView,
    [](Step& s) { RasterImage_CopyRegion(s.Image(), s.Other(), s.Box()); },
    [](Step& s) { RasterImage_CopyRegionGray8(s.Image(), s.Other(), s.Box()); },
    [](Step& s) { RasterImage_CopyRegionRaw(s.Image(), s.Other(), s.Box()); },
    [](Step& s) { s.Keep(RasterImage_ComposeSideBySide(s.Image(), s.Other())); },
    [](Step& s) { RasterImage_MoveBlock(s.Image(), s.a, s.b, s.Box()); },
    [](Step& s) { RasterImage_MoveBlockToOrigin(s.Image(), s.Box()); },
    [](Step& s) { RasterImage_DrawBox(s.Image(), s.Box()); },
    [](Step& s) { RasterImage_DrawThickBoxRgb(s.Image(), s.Box(), s.a); },
    [](Step& s) { RasterImage_ClearEdgeColumns(s.Image()); },
    [](Step& s) { RasterImage_FillOutsideBox(s.Image(), s.Box(), static_cast<uint8_t>(s.a)); },
    [](Step& s) { RasterImage_AndMask(s.Image(), s.Other()); },
    [](Step& s) { RasterImage_InkBounds(s.Image(), &s.a, &s.b, &s.c, &s.d); },
    CountInk,

    SaveAndLoad,
    DumpText,
    SaveLayout,

    [](Step& s) { RasterImage_Scale(s.Image(), s.a); },
    [](Step& s) { RasterImage_EnlargePercent(s.Image(), s.a); },
    [](Step& s) { RasterImage_ReducePercent(s.Image(), s.a); },
    [](Step& s) { s.Keep(RasterImage_ReduceHalfAny(s.Image())); },
    [](Step& s) { RasterImage_EnlargeTenths(s.Image(), s.a); },
    Resample,
    EnlargeMatrix,
    [](Step& s) { s.Keep(RasterImage_RotateQuarter(s.Image(), s.a, s.Flag())); },
    [](Step& s) { s.Keep(RasterImage_RotateQuarterBits1(s.Image(), s.a, s.Flag())); },
    [](Step& s) { s.Keep(RasterImage_RotateQuarterGray8(s.Image(), s.a, s.Flag())); },
    [](Step& s) { s.Keep(RasterImage_RotateQuarterRgb24(s.Image(), s.a, s.Flag())); },
    ReverseRows,
    [](Step& s) { s.Keep(RasterImage_Mirror(s.Image(), s.Box())); },
    [](Step& s) { s.KeepCopy(RasterImage_MirrorCopy); },
    [](Step& s) { s.KeepCopy(RasterImage_FlipCopy); },
    [](Step& s) { s.KeepCopy(RasterImage_HalfTurnCopy); },
    [](Step& s) { RasterImage_Rotate(s.Compact(), s.real, s.Flag()); },
    [](Step& s) { RasterImage_RotateRadians(s.Compact(), s.real); },
    [](Step& s) { RasterImage_RotateHundredths(s.Compact(), s.a); },
    [](Step& s) { RasterImage_RotateHundredthsCentred(s.Compact(), s.a); },
};

/// Unless its rows were released, an image has all the rows that it claims. The address sanitizer checks their length.
void RequireValid(const RasterImage& image)
{
    if (!image.rows)
        return;
    Require(RowsFitKind(&image), "the rows fit the kind");
    std::vector<uint8_t> row(RasterImage_RowBytes(&image));
    for (int y = 0; y < image.height; ++y)
        std::copy_n(image.rows[y], row.size(), row.begin());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input input(data, size);
    Records records;
    records.first = records.Take(input);
    records.second = records.Take(input);
    for (int count = 0; count < kMaxSteps && !input.IsEmpty(); ++count) {
        const auto operation = kOperations[input.TakeInRange(0, std::size(kOperations) - 1)];
        Step step(records, input);
        operation(step);
        for (ImagePtr* image : {&records.first, &records.second}) {
            RequireValid(**image);
            if ((*image)->width * (*image)->height > kMaxPixels)
                *image = records.Take(input);
        }
    }
    return 0;
}
