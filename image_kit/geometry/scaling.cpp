/*
 * Scales images by a percentage, building the result beside the source and handing it to
 * ReplaceContents. Enlarged interpolates gray and colour, and sends other kinds and one-pixel-wide
 * or one-pixel-high results to SampleNearest. Reduced adds up source rows and then averages boxes
 * of columns. Both describe the lines of an axis by small records, Blend or Span, computed once
 * for the columns and again for each row.
 */
#include "image_kit/geometry/scaling.h"

#include "image_kit/base/memory.h"
#include "image_kit/geometry/nearest_sampling.h"
#include "image_kit/raster/pixels.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

namespace kit {
namespace {

// Limits a box to 20 x 20 pixels. The table in Average and the 16-bit sums in SumRows depend on
// this.
constexpr int kMinPercent = 5;
constexpr int kFullSize = 100;
// Limits an enlarged block to 10 x 10, on which the bias in BlendRows depends.
constexpr int kMaxPercent = 1000;

ImagePtr CreateScaled(const RasterImage& source, int percent, RasterKind kind, int fill)
{
    return CreateImage(source.width * percent / kFullSize, source.height * percent / kFullSize, kind, fill,
                       source.context);
}

/// The source line in whose block line `index` of an enlargement lies.
int EnlargedFrom(int index, int percent)
{
    return (kFullSize * (index + 1) - 1) / percent;
}

/// The two source lines that a line of an enlargement lies between.
struct Blend {
    int first;
    int second;
    // 0 at the start of a block and always below 1.
    float shareOfSecond;
};

Blend BlendAt(int index, int sourceSize, int percent)
{
    const int first = EnlargedFrom(index, percent);
    if (first == sourceSize - 1)
        return {first, first, 0};
    const int start = first * percent / kFullSize;
    const int end = (first + 1) * percent / kFullSize;
    return {first, first + 1, static_cast<float>(index - start) / static_cast<float>(end - start)};
}

template <int Channels>
void WidenRow(const uint8_t* row, const Blend* columns, int width, float* widened)
{
    // The values stay fractional here, so that rounding happens only once, in BlendRows.
    for (int x = 0; x < width; ++x) {
        const Blend blend = columns[x];
        for (int channel = 0; channel < Channels; ++channel) {
            const int first = row[Channels * blend.first + channel];
            const int second = row[Channels * blend.second + channel];
            *widened++ = static_cast<float>(first) + static_cast<float>(second - first) * blend.shareOfSecond;
        }
    }
}

void BlendRows(const float* upper, const float* lower, float shareOfLower, int count, uint8_t* row)
{
    // A block is at most 10 x 10, so the true value is whole or at least 0.01 short of the next whole number. The bias
    // is below that and far above the rounding error, which makes the truncation exact.
    constexpr float kBias = 0.005f;
    // A 7 that was computed as 6.9999 becomes 7.0049 and is stored as 7, while 7.99 becomes 7.995
    // and is stored as 7 as well.
    for (int i = 0; i < count; ++i)
        row[i] = static_cast<uint8_t>(upper[i] + (lower[i] - upper[i]) * shareOfLower + kBias);
}

/// Fills all of `result` but its last `margin` rows and columns.
template <int Channels>
ImagePtr Interpolate(const RasterImage& source, ImagePtr result, int margin, int percent)
{
    // Both sides of `result` must exceed `margin`; Enlarged sees to that by sending one-pixel
    // lines elsewhere.
    const int width = result->width - margin;
    const int count = Channels * width;
    const Block<Blend> columns = AllocBlock<Blend>(width);
    const Block<float> widened = AllocBlock<float>(2 * count);
    if (!columns || !widened)
        return nullptr;
    for (int x = 0; x < width; ++x)
        columns[x] = BlendAt(x, source.width, percent);

    float* upper = widened.get();
    float* lower = upper + count;
    // Row 0 starts out as `lower`, because the first pass of the loop swaps the buffers and makes
    // it `upper`.
    WidenRow<Channels>(source.rows[0], columns.get(), width, lower);
    for (int y = 0, upperRow = -1; y < result->height - margin; ++y) {
        const Blend rows = BlendAt(y, source.height, percent);
        // `rows.first` grows by at most 1 from line to line, so the old lower row is always the
        // new upper one and only one row has to be widened.
        if (std::exchange(upperRow, rows.first) != rows.first) {
            std::swap(upper, lower);
            WidenRow<Channels>(source.rows[rows.second], columns.get(), width, lower);
        }
        BlendRows(upper, lower, rows.shareOfSecond, count, result->rows[y]);
    }
    return result;
}

ImagePtr Enlarged(const RasterImage& source, int percent)
{
    RasterKind kind = LayoutKind(source);
    // The layout alone does not tell Binary8 from Gray8. Without this step such images would be
    // interpolated and gain values between their two.
    if (kind == Gray8 && RasterImage_IsBinary8(&source))
        kind = Binary8;
    const int fill = kind == Bits1 ? 0 : kind == Rgb24 ? kWhite : kNoFill;
    ImagePtr result = CreateScaled(source, percent, kind, fill);
    if (!HasPixels(result.get()))
        return result;

    const bool isLine = result->width == 1 || result->height == 1;
    // The kinds with a fill keep it as an edge. A one-pixel line has no room for that, as the
    // margin would leave nothing to draw.
    const int margin = isLine || fill == kNoFill ? 0 : 1;
    if (!isLine && kind == Rgb24)
        return Interpolate<RgbPixels::kBytes>(source, std::move(result), margin, percent);
    if (!isLine && kind == Gray8)
        return Interpolate<1>(source, std::move(result), margin, percent);
    const auto lineOf = [percent](int index) { return EnlargedFrom(index, percent); };
    return SampleNearest(source, std::move(result), margin, lineOf, lineOf);
}

/// The source lines that a line of a reduction averages.
struct Span {
    int start;
    int length;
};

/// The span is centred on the line's place in the source. That would leave the first one empty above 50 percent.
Span SpanAt(int index, int percent)
{
    // At 40 percent the starts are 0, 1, 3, 6, so the lengths are 1, 2, 3. At 80 percent the first
    // two starts are both 0, and the minimum length of 1 applies. The last span ends inside the
    // source because the result's side was rounded down.
    const auto startOf = [percent](int line) { return std::max(kFullSize * line - kFullSize / 2, 0) / percent; };
    return {startOf(index), std::max(startOf(index + 1) - startOf(index), 1)};
}

/// `sum / count` for the pixels of a box, without the cost of a division.
uint8_t Average(uint32_t sum, int count)
{
    constexpr int kMaxSpan = kFullSize / kMinPercent;
    constexpr int kShift = 32;
    // The 1 added makes up for the rounded reciprocal: 765 / 3 gives 255, but would give 254
    // without it. The excess stays harmless because a sum is at most 400 * 255 = 102,000, far
    // below 2^32 / 400.
    static constexpr auto kReciprocals = [] {
        std::array<uint64_t, kMaxSpan * kMaxSpan + 1> table{};
        for (size_t n = 1; n < table.size(); ++n)
            table[n] = (uint64_t{1} << kShift) / n + 1;
        return table;
    }();
    return static_cast<uint8_t>(sum * kReciprocals[count] >> kShift);
}

void SumRows(const RasterImage& source, Span rows, uint16_t* sums)
{
    const int count = RasterImage_RowBytes(&source);
    // Copying the first row overwrites the sums of the previous box, so they need no clearing. 20
    // rows of 255 make 5,100, which fits 16 bits.
    std::copy_n(source.rows[rows.start], count, sums);
    for (int y = rows.start + 1; y < rows.start + rows.length; ++y)
        std::transform(sums, sums + count, source.rows[y], sums, std::plus<uint16_t>());
}

template <int Channels>
void AverageColumns(const uint16_t* sums, int rowCount, const Span* columns, int width, uint8_t* row)
{
    for (int x = 0; x < width; ++x) {
        const Span span = columns[x];
        const uint16_t* sum = sums + Channels * span.start;
        // The channels of a pixel lie side by side and are added separately. A total can reach
        // 102,000, too much for 16 bits.
        std::array<uint32_t, Channels> totals{};
        for (int i = 0; i < span.length; ++i) {
            for (uint32_t& total : totals)
                total += *sum++;
        }
        for (const uint32_t total : totals)
            *row++ = Average(total, span.length * rowCount);
    }
}

/// Overwrites a row and a column with those next to them.
template <class Pixels>
void RepeatLines(RasterImage& image, int column, int row, int towardsNeighbour)
{
    // The column goes first, so the row copied afterwards already contains it and the corner gets
    // the value of its diagonal neighbour.
    for (int y = 0; y < image.height; ++y)
        Pixels::Set(image.rows[y], column, Pixels::Get(image.rows[y], column + towardsNeighbour));
    std::copy_n(image.rows[row + towardsNeighbour], Pixels::RowBytes(image.width), image.rows[row]);
}

void ReplaceBorder(RasterImage& result, int percent)
{
    const int shorterSide = std::min(result.width, result.height);
    // Below 3 lines the neighbour of an outer line would be an outer line itself. Rgb24 has only
    // its top row and left column replaced, and only above 50 percent, where SpanAt has to stretch
    // an empty first span.
    if (result.kind == Gray8 && shorterSide >= 3) {
        RepeatLines<BytePixels>(result, 0, 0, 1);
        RepeatLines<BytePixels>(result, result.width - 1, result.height - 1, -1);
    } else if (result.kind == Rgb24 && shorterSide >= 2 && percent > kFullSize / 2) {
        RepeatLines<RgbPixels>(result, 0, 0, 1);
    }
}

ImagePtr Reduced(const RasterImage& source, int percent)
{
    ImagePtr result = CreateScaled(source, percent, LayoutKind(source), kNoFill);
    if (!HasPixels(result.get()))
        return result;
    const Block<Span> columns = AllocBlock<Span>(result->width);
    // One sum for each byte of a source row, not of a result row, since the columns are averaged
    // afterwards.
    const Block<uint16_t> sums = AllocBlock<uint16_t>(RasterImage_RowBytes(&source));
    if (!columns || !sums)
        return nullptr;
    for (int x = 0; x < result->width; ++x)
        columns[x] = SpanAt(x, percent);

    const auto averageColumns = result->kind == Rgb24 ? AverageColumns<RgbPixels::kBytes> : AverageColumns<1>;
    for (int y = 0; y < result->height; ++y) {
        const Span rows = SpanAt(y, percent);
        SumRows(source, rows, sums.get());
        averageColumns(sums.get(), rows.length, columns.get(), result->width, result->rows[y]);
    }
    ReplaceBorder(*result, percent);
    return result;
}

} // namespace

int RasterImage_Scale(RasterImage* image, int percent)
{
    if (image && image->kind == Bits1)
        return 1;
    // Exactly 100 goes to the enlargement, which answers 1 without work. A null image is refused
    // by either function.
    return percent < kFullSize ? RasterImage_ReducePercent(image, percent) : RasterImage_EnlargePercent(image, percent);
}

int RasterImage_EnlargePercent(RasterImage* image, int percent)
{
    if (!image || image->kind == Bits1)
        return 0;
    if (percent <= kFullSize || percent > kMaxPercent)
        return 1;
    // The layout check must come first, because Enlarged reads the rows without checking them.
    return RowsFitKind(image) && ReplaceContents(image, Enlarged(*image, percent));
}

int RasterImage_ReducePercent(RasterImage* image, int percent)
{
    if (!image || image->kind == Bits1)
        return 0;
    if (percent < kMinPercent || percent >= kFullSize)
        return 1;
    // A Bits1 image with flags gets past the exact comparison above and is stopped here.
    return RowsFitKind(image) && !RasterImage_IsBits1(image) && ReplaceContents(image, Reduced(*image, percent));
}

} // namespace kit
