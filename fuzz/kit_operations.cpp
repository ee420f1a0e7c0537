// Sequences of the image kit's operations, with any arguments, on two records of any kind, flags and row storage.

#include "fuzz/fuzz_target.h"
#include "fuzz/kit_steps.h"
#include "image_kit/analysis/component_editing.h"
#include "image_kit/analysis/components.h"
#include "image_kit/analysis/line_deskew.h"
#include "image_kit/analysis/line_shapes.h"
#include "image_kit/analysis/line_stats.h"
#include "image_kit/analysis/reductions.h"
#include "image_kit/analysis/skew_detection.h"
#include "image_kit/analysis/skew_scoring.h"
#include "image_kit/analysis/smearing.h"
#include "image_kit/base/matrix.h"
#include "image_kit/geometry/angle_rotation.h"
#include "image_kit/geometry/angle_tables.h"
#include "image_kit/geometry/bit_packing.h"
#include "image_kit/geometry/fixed_rotation.h"
#include "image_kit/geometry/ink_box.h"
#include "image_kit/geometry/mirror.h"
#include "image_kit/geometry/quarter_turns.h"
#include "image_kit/geometry/resampling.h"
#include "image_kit/geometry/scaling.h"
#include "image_kit/geometry/shear.h"
#include "image_kit/geometry/transform_list.h"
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
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace kit;
using namespace fuzz;

// These bound the time that an input takes. An image that outgrows them is replaced.
constexpr int kMaxSteps = 12;
// A record above this after a step is replaced. The largest ordinary picture, 350 by 200, has
// exactly 70,000 pixels and stays.
constexpr int64_t kMaxPixels = 70'000;
// Limits the estimated result in Resample and RotateBySines before the kit is called, since
// replacing an image afterwards would not save the time spent on it.
constexpr int64_t kMaxResultPixels = 2'000'000;

// The folder is made on first use and shared by every later input in the process, so files of
// earlier steps can still be in it.
const test::TempFolder& Folder()
{
    static const test::TempFolder folder;
    return folder;
}

std::string BmpPath()
{
    return (Folder() / "image.bmp").string();
}

// The file is loaded only after a successful save, because BmpPath() may still hold a picture from
// an earlier step. If either call fails, `loaded` stays null and Keep leaves the records as they
// are.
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
    // The dump is given a bare name, so the working folder changes for the call. It has to change
    // back, or later relative paths would be resolved in the temporary folder.
    std::filesystem::current_path(Folder().Path());
    RasterImage_DumpText(s.Image(), "dump", s.Flag());
    std::filesystem::current_path(previous);
}

void SaveLayout(Step& s)
{
    // Keeps the low 16 bits, so any argument gives a coordinate: -1 becomes 65,535 and 65,541
    // becomes 5.
    const auto low = [](int value) { return static_cast<uint16_t>(value); };
    const LayoutNode leaf = {low(s.rect.left), low(s.rect.top), low(s.b), low(s.c), 0, nullptr};
    // The list of children ends with a null pointer. The nodes live on the stack, which is enough
    // because they are used only by the two calls below.
    const LayoutNode* const children[] = {&leaf, nullptr};
    const LayoutNode root = {0, 0, 0, 0, 2, children};
    LayoutNode_Draw(s.Image(), &root, s.Flag());
    RasterImage_SaveLayoutBmp(s.Image(), &root, BmpPath().c_str(), s.a);
}

void CopyToBuffer(Step& s)
{
    const RasterImage& image = *s.records.first;
    // Sized from the record itself, so there is a buffer even when s.Image() is null. It holds the
    // whole image, whatever box is copied.
    std::vector<uint8_t> buffer(RasterImage_RowBytes(&image) * std::max<int>(image.height, 0));
    RasterImage_CopyToBuffer(s.Image(), s.Box(), buffer.data());
    // The remainder keeps its sign, so this runs from -3 to 3. A negative count makes the product
    // below negative and passes the test, so FromPixels meets bad counts as well. For a 10 by 10
    // image, 3 channels need 300 bytes, and a smaller buffer skips the call.
    const int channels = s.a % 4;
    if (image.width * image.height * channels <= std::ssize(buffer))
        s.Keep(RasterImage_FromPixels(buffer.data(), image.width, image.height, channels));
}

void CropView(Step& s)
{
    if (ImagePtr view{RasterImage_CropView(s.Image(), s.Box(), 1)}) {
        // The view can go on using the rows of its source, so the source moves to the lenders
        // before the view takes its place. Assigning the view directly would free the source.
        s.records.Lend(std::move(s.records.first));
        s.records.first = std::move(view);
    }
}

void CountInk(Step& s)
{
    // The caller provides the counts, so their number stays within reason.
    const int count = s.d % 1000;
    // A negative count gives an empty buffer but still goes to the kit as it is: d = 1234 gives
    // 234 counts, d = -5 gives none and passes -5.
    std::vector<uint16_t> counts(std::max(count, 0));
    RasterImage_CountRowInk(s.Image(), s.a, s.b, s.c, count, counts.data());
    RasterImage_CountColumnInk(s.Image(), s.a, s.b, count, s.c, counts.data());
}

void Resample(Step& s)
{
    // Estimates the result: 200 pixels with a = 500 become 400. The product is formed in 64 bits,
    // and the divisor is at least 1, so zero and negative arguments do not break the division.
    const int64_t width = s.records.first->width * int64_t{1000} / std::max(s.a, 1);
    const int64_t height = s.records.first->height * int64_t{1000} / std::max(s.b, 1);
    // Medium results run; so do those with a side beyond kMaxImageSide, which the kit is counted
    // on to refuse before the work starts. What lies between would only be slow.
    if (width * height <= kMaxResultPixels || std::max(width, height) > kMaxImageSide)
        RasterImage_ResampleThousandths(s.Image(), s.a, s.b);
}

void EnlargeMatrix(Step& s)
{
    const int cols = s.a % 20;
    const int rows = s.b % 20;
    int32_t** matrix = Matrix_AllocInt(cols, rows);
    // The address is passed because the matrix may be replaced, and what is freed is whatever the
    // pointer holds afterwards. Old sizes run from -19 to 19 and new ones from -1999 to 1999, so
    // negative sizes and shrinking occur too.
    Matrix_EnlargeInt(&matrix, cols, rows, s.c % 2000, s.d % 2000);
    Matrix_FreeInt(matrix);
}

void ReverseRows(Step& s)
{
    // The call below dereferences s.Image(), so it relies on this check to turn a null image away.
    if (RowsFitKind(s.Image()))
        Matrix_ReverseRowsScratch(s.Image()->rows, RasterImage_RowBytes(s.Image()), s.Image()->height);
}

void ApplyTransforms(Step& s)
{
    // Two codes reach every pair; a longer list could grow the image without bound.
    const int lastIndex = s.d >= 2 && s.d <= 12 ? 1 : s.d;
    // Negative first codes are mostly folded to -6 to -1, while multiples of 7 and positive codes
    // pass unchanged: a = -9 gives -2, a = 9 stays 9. The second code runs from 0 to -7. With d =
    // 5 the last index is 1, whereas d = -3 stays -3.
    const TransformList list = {lastIndex, {s.a % 7 < 0 ? s.a % 7 : s.a, -(s.shape % 8)}, s.real, s.b, s.real,
                                s.c % 300};
    RasterImage_ApplyTransforms(s.Compact(), &list);
}

/// Sines and cosines beyond 1 magnify, so those that would take long without being refused are left out.
template <class Rotate>
void RotateBySines(Step& s, Rotate rotate)
{
    // Multiplying by 1.0 first moves the values to double, since the absolute value of INT32_MIN
    // does not fit an int.
    const double scale = (std::abs(1.0 * s.a) + std::abs(1.0 * s.b)) / kUnitSine;
    // An upper bound for the side of the result. If |a| + |b| is twice kUnitSine, a 100 by 50
    // image gives 200, hence at most 40,000 pixels, and the rotation runs.
    const double side = scale * std::max(s.records.first->width, s.records.first->height);
    if (side * side <= kMaxResultPixels || side > 4.0 * kMaxImageSide)
        rotate(s.Image(), s.a, s.b);
}

/// For the operations on bare rows, whose caller vouches that a size or far corner lies in the rows.
template <void (*Operation)(Step&, RasterImage&)>
void OnByteRows(Step& s)
{
    // Uses the record directly, as s.Image() can be null. The bare-row functions see neither kind
    // nor storage, so images without pixels and 1-bit images must be stopped here.
    RasterImage& image = *s.records.first;
    if (!HasPixels(&image) || RasterImage_IsBits1(&image))
        return;
    // Only the far corner is clamped: in an image 100 pixels wide, a right edge of 500 becomes 99.
    // The left and top edges stay arbitrary, so the box can still be out of order. s.Box() points
    // to this same rectangle, so the operation sees the change.
    s.rect.right = std::min(s.rect.right, static_cast<int16_t>(image.width - 1));
    s.rect.bottom = std::min(s.rect.bottom, static_cast<int16_t>(image.height - 1));
    Operation(s, image);
}

void PackAndUnpack(Step& s, RasterImage& image)
{
    // With separate rows the address sanitizer can notice a write past the end of a packed row,
    // which in a single block would land in the next row.
    const ImagePtr packed = test::WithSeparateRows(*CreateImage(image.width, image.height, Bits1, 0, nullptr));
    RasterImage_PackBits(image.rows, packed->rows, image.width, image.height);
    Rect_ShrinkToInkPacked(packed->rows, s.Box());
    // Writes the unpacked result over the source rows, so this must follow the packing, which
    // reads them.
    RasterImage_UnpackBits(image.rows, packed->rows, image.width, image.height);
}

void ShrinkToInk(Step& s, RasterImage& image)
{
    Rect_ShrinkToInk(image.rows, s.Box());
}

void FillShortGaps(Step& s, RasterImage& image)
{
    // Height goes before width here, the reverse of the packing calls.
    Rows_FillShortGaps(image.rows, s.a, image.height, image.width);
}

void ScoreSlopes(Step& s, RasterImage& image)
{
    std::array<int, kRegionSlopeCount> slopes{};
    // Slopes 0, 1 and 2 come from the arguments and slope 3 from the table, and so on in fours, so
    // arbitrary slopes mix with real ones. The inner array is built for every i, so FineAngleTable
    // must have an entry for each of them.
    for (size_t i = 0; i < slopes.size(); ++i)
        slopes[i] = std::array{s.a, s.b, s.c, FineAngleTable[static_cast<int>(i)].run}[i % 4];
    int strength = 0;
    // The strength is optional, and the flag decides whether the scoring functions get a place for
    // it or null.
    Skew_ScoreTile(image.rows, s.Box(), s.Flag() ? &strength : nullptr, slopes.data());
    Skew_ScoreRegion(image.rows, s.Box(), s.Flag() ? &strength : nullptr, slopes.data());
    Skew_VoteTiles(image.rows, s.Box(), slopes.data(), s.d);
}

void LabelAndEdit(Step& s, RasterImage& image)
{
    constexpr std::array kLabellings = {Components_Label, Components_LabelLarge, Components_LabelByColumns};
    // Bits 2 and 3 of the shape choose the labelling: 4 gives 1, Components_LabelLarge, and 12
    // gives 3, the region variant. Bits 0 and 1 are left for the edits below, and bit 7 is the
    // flag.
    const size_t which = s.shape / 4 % 4;
    const ComponentListPtr list(
        which < kLabellings.size()
            ? kLabellings[which](image.rows, image.width, image.height, s.Flag())
            : Components_LabelRegion(image.rows, s.rect.left, s.rect.right, s.rect.top, s.rect.bottom, s.Flag()));
    TextLineStats stats{};
    // This call and the removal come before the null check, so they meet null and empty lists too.
    Components_LineStats(list.get(), &stats);
    Components_Remove(list.get(), s.a, image.rows);
    // Tested after the removal, which can empty the list; a count of 0 would make the remainder
    // below divide by zero.
    if (!list || list->count == 0)
        return;
    // The cast keeps the index from being negative: b = -1 becomes 4,294,967,295, which picks
    // record 5 out of 10.
    ComponentRecord& record = list->records[static_cast<unsigned>(s.b) % list->count];
    Component_PlotShifted(image.rows, image.height, image.width, &record, s.c);
    if (s.shape & 1)
        Component_Erase(&record, image.rows);
    // Flipping about arbitrary sizes can put the record anywhere, so the edits on bare rows come
    // before it. Afterwards the record is only used with s.Other(), an image that carries its own
    // size.
    Components_Flip180(list.get(), s.shape & 2 ? image.width : s.a, s.shape & 2 ? image.height : s.b);
    Component_EraseScaled(&record, s.Other(), s.d, s.a);
}

template <RasterImage* (*Reduce)(RasterImage*, int, int)>
void ReduceByBlocks(Step& s)
{
    RasterImage* result = Reduce(s.Image(), s.a, s.Flag());
    // With the flag set, a successful reduction has taken over the source, so the old pointer is
    // dropped without being freed; freeing it here could free it twice. On failure the result is
    // null, Keep does nothing, and the record still owns its image.
    if (result && s.Flag()) {
        std::ignore = s.records.first.release();
        s.records.first.reset(result);
    } else {
        s.Keep(result);
    }
}

// An input picks an operation by its position, so inserting, removing or reordering entries
// changes what saved inputs do. Up to 256 entries the choice takes one byte; beyond that it takes
// two, which shifts everything after it.
void (*const kOperations[])(Step&) = {
    [](Step& s) { std::swap(s.records.first, s.records.second); },
    [](Step& s) { Relabel(*s.records.first, static_cast<uint16_t>(s.a)); },
    [](Step& s) { RasterImage_SwapContents(s.Image(), s.Other()); },
    [](Step& s) { RasterImage_ReleaseRows(s.Image()); },
    [](Step& s) { RasterImage_FreeKeepRows(RasterImage_CropView(s.Image(), s.Box(), 1)); },
    [](Step& s) { s.Keep(RasterImage_CreateBlank(s.a % 300, std::abs(s.b % 300), s.c)); },
    [](Step& s) {
        // Gives the record an arbitrary box and resolution, for later operations to meet.
        // Resolutions are cut to 16 bits, so 70,000 becomes 4,464.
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
        // Starts at zero so that the colour passed on is defined even if no pixel is read. The
        // write swaps the coordinates of the read.
        std::array<uint32_t, 3> colour{};
        RasterImage_GetPixel(s.Image(), s.a, s.b, &colour[0], &colour[1], &colour[2]);
        RasterImage_SetPixel(s.Image(), s.b, s.a, colour[0], s.c, s.d);
    },
    CopyToBuffer,
    [](Step& s) { s.Keep(RasterImage_Duplicate(s.Image(), s.Box())); },
    [](Step& s) { s.Keep(RasterImage_DuplicatePackedAsBytes(s.Image(), s.Box())); },
    [](Step& s) {
        // Must be fetched before the release below: s.Other() can return the first record, and
        // would then give null. Source and target can therefore be the same image.
        const RasterImage* source = s.Other();
        RasterImage* target = s.records.first.release();
        RasterImage_ReplaceWithDuplicate(&target, source, s.Box());
        // The kit may have changed the pointer, so ownership resumes with whatever it now holds.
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
    [](Step& s) { s.Keep(RasterImage_RotateQuarter(s.Image(), s.Degrees(), s.Flag())); },
    [](Step& s) { s.Keep(RasterImage_RotateQuarterBits1(s.Image(), s.Degrees(), s.Flag())); },
    [](Step& s) { s.Keep(RasterImage_RotateQuarterGray8(s.Image(), s.Degrees(), s.Flag())); },
    [](Step& s) { s.Keep(RasterImage_RotateQuarterRgb24(s.Image(), s.Degrees(), s.Flag())); },
    ReverseRows,
    [](Step& s) { s.Keep(RasterImage_Mirror(s.Image(), s.Box())); },
    [](Step& s) { s.KeepCopy(RasterImage_MirrorCopy); },
    [](Step& s) { s.KeepCopy(RasterImage_FlipCopy); },
    [](Step& s) { s.KeepCopy(RasterImage_HalfTurnCopy); },
    [](Step& s) { RasterImage_Rotate(s.Compact(), s.real, s.Flag()); },
    [](Step& s) { RasterImage_RotateRadians(s.Compact(), s.real); },
    [](Step& s) { RasterImage_RotateHundredths(s.Compact(), s.a); },
    [](Step& s) { RasterImage_RotateHundredthsCentred(s.Compact(), s.a); },
    ApplyTransforms,
    [](Step& s) { RasterImage_ShearRotate(s.Image(), s.a); },
    [](Step& s) { RasterImage_RotateGrayByTable(s.Compact(), s.a, s.b, s.Flag()); },
    [](Step& s) { RotateBySines(s, RasterImage_RotateFixed); },
    [](Step& s) { RotateBySines(s, RasterImage_RotateFixedGrow); },
    [](Step& s) { RotateBySines(s, [&](auto... arguments) { RasterImage_RotateFixedFit(arguments..., s.Flag()); }); },
    [](Step& s) { RasterImage_RotateDegrees(s.Compact(), static_cast<float>(s.real * 16)); },
    [](Step& s) { RasterImage_DeskewByTable(s.Compact(), s.a, s.b); },
    OnByteRows<PackAndUnpack>,
    OnByteRows<ShrinkToInk>,

    OnByteRows<FillShortGaps>,
    OnByteRows<ScoreSlopes>,
    OnByteRows<LabelAndEdit>,
    ReduceByBlocks<RasterImage_ReduceBinary>,
    ReduceByBlocks<RasterImage_ReduceSample>,
    [](Step& s) { s.Keep(RasterImage_SmearRows(s.a, s.Image())); },
    [](Step& s) { s.Keep(RasterImage_SmearColumns(s.a, s.Image())); },
    [](Step& s) { RasterImage_DetectSkew(s.Image()); },
    [](Step& s) { RasterImage_NormalizeLines(s.Image()); },
    [](Step& s) { RasterImage_DeskewLines(s.Compact(), &s.a, s.Flag() ? &s.b : nullptr); },
};

/// Unless its rows were released, an image has all the rows that it claims. The address sanitizer checks their length.
void RequireValid(const RasterImage& image)
{
    if (!image.rows)
        return;
    // This has to hold before the loop, which reads RasterImage_RowBytes bytes from each row.
    Require(RowsFitKind(&image), "the rows fit the kind");
    // The copies are never looked at; making them touches every byte of every row, which is what
    // lets the sanitizer check the lengths. One buffer serves all rows.
    std::vector<uint8_t> row(RasterImage_RowBytes(&image));
    for (int y = 0; y < image.height; ++y)
        std::copy_n(image.rows[y], row.size(), row.begin());
}

} // namespace

// Builds two records, then runs up to kMaxSteps operations on them until the input is used up. An
// empty input still builds both records, from zeros, but runs no step.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Input input(data, size);
    Records records;
    records.first = records.Take(input);
    records.second = records.Take(input);
    for (int count = 0; count < kMaxSteps && !input.IsEmpty(); ++count) {
        const auto operation = kOperations[input.TakeInRange(0, std::size(kOperations) - 1)];
        // Made anew for each step, because its box is drawn to suit the image that is first at
        // that moment.
        Step step(records, input);
        operation(step);
        // Both records are checked, since a step can swap them or write to the second.
        for (ImagePtr* image : {&records.first, &records.second}) {
            RequireValid(**image);
            // Comes after the validity check, so an oversized result is still examined before it
            // is replaced. The replacement draws on the same input and leaves less for later
            // steps.
            if ((*image)->width * (*image)->height > kMaxPixels)
                *image = records.Take(input);
        }
    }
    return 0;
}
