/*
 * Turns a page into solid shapes of its text lines. The mean character height is measured first,
 * because it sets how far gaps are filled and ink is smeared; the smeared picture is then labelled
 * and its long components are drawn afresh. If smearing leaves only pieces that are short for the
 * text's width, the page with its gaps filled is labelled instead.
 */
#include "image_kit/analysis/line_shapes.h"

#include "image_kit/analysis/component_editing.h"
#include "image_kit/analysis/line_stats.h"
#include "image_kit/analysis/smearing.h"
#include "image_kit/geometry/bit_packing.h"
#include "image_kit/geometry/ink_box.h"

#include <algorithm>

namespace kit {
namespace {

/// Closes the cracks within a character.
constexpr int kCrackLimit = 3;
/// A line that begins at this row or lower is never taken for the top one.
constexpr int kFarthestTopRow = 9999;

LineShapes WhyNot(const Labelling& labelling)
{
    return labelling.outOfMemory ? LineShapes::Failed : LineShapes::NoText;
}

int WidestOf(const ComponentList& list)
{
    // Needs at least one record. A list from LabelImage has one, as it is made only when there is
    // ink.
    return std::ranges::max(list.Records(), {}, &ComponentRecord::width).width;
}

int RowOfLeftEnd(const ComponentRecord& line)
{
    // The search cannot miss, since minX was taken from these very pixels.
    return std::ranges::find(line.Pixels(), line.minX, &ComponentPixel::x)->y;
}

/// Draws the long lines afresh, the top and the bottom one moved outward to give the scan lines room between them.
void RedrawLongLines(const ComponentList& list, RasterImage& canvas)
{
    // With a widest component of 500, those narrower than 200 are dropped.
    const int leastWidth = 2 * WidestOf(list) / 5;
    const ComponentRecord* top = nullptr;
    const ComponentRecord* bottom = nullptr;
    for (int topRow = kFarthestTopRow, bottomRow = 0; const ComponentRecord& line : list.Records()) {
        if (line.width < leastWidth)
            continue;
        const int row = RowOfLeftEnd(line);
        top = row < topRow ? &line : top;
        bottom = row > bottomRow ? &line : bottom;
        topRow = std::min(topRow, row);
        bottomRow = std::max(bottomRow, row);
    }

    // The records hold their own pixel coordinates, so the canvas they were found in can be
    // cleared before they are drawn.
    for (int y = 0; y < canvas.height; ++y)
        std::fill_n(canvas.rows[y], canvas.width, 0);
    for (const ComponentRecord& line : list.Records()) {
        int rise = 0;
        if (&line == top)
            rise = std::min(line.minY - 1, line.height / 2);
        else if (&line == bottom)
            rise = -std::min(canvas.height - line.maxY, line.height / 2);
        if (line.width >= leastWidth)
            Component_PlotShifted(canvas.rows, canvas.height, canvas.width, &line, rise);
    }
}

LineShapes ShapeLines(RasterImage& page, int characterHeight, int textWidth)
{
    // A character height of 40 gives a smear of 5 along columns and 60 along rows.
    const int columnSmear = characterHeight / 8;
    Rows_FillShortGaps(page.rows, characterHeight, page.height, page.width);
    if (page.width < ShortestKeptRun(columnSmear))
        return LineShapes::NoText;
    const ImagePtr wide(RasterImage_SmearRows(3 * characterHeight / 2, &page));
    const ImagePtr shapes(RasterImage_SmearColumns(columnSmear, wide.get()));
    if (!shapes)
        return LineShapes::Failed;

    Labelling lines = LabelImage(*shapes, kFourNeighbours);
    // For text 900 wide, a widest component below 300 counts as broken up.
    if (lines.list && WidestOf(*lines.list) < textWidth / 3) {
        // Smearing broke the lines up, so the text with its gaps filled serves better.
        shapes->kind = page.kind;
        RasterImage_SwapContents(shapes.get(), &page);
        // The first list describes the smeared picture, so the swapped contents need a labelling
        // of their own.
        lines = LabelImage(*shapes, kFourNeighbours);
    }
    if (!lines.list)
        return WhyNot(lines);
    RedrawLongLines(*lines.list, *shapes);
    return ReplaceWithPacked(&page, *shapes) ? LineShapes::Made : LineShapes::Failed;
}

} // namespace

LineShapes MakeLineShapes(RasterImage* image)
{
    if (!ReplaceContents(image, UnpackedCopy(image)))
        return LineShapes::Failed;
    // Taken before the gaps are filled and passed on, as ShapeLines judges its components against
    // the width of the text.
    const int textWidth = InkBoxOrWhole(*image).Width();
    Rows_FillShortGaps(image->rows, kCrackLimit, image->height, image->width);

    const Labelling characters = LabelImage(*image, kFourNeighbours);
    // Must start as zeros: without a list Components_LineStats leaves it untouched, and the mean
    // height of 0 then leads to WhyNot.
    TextLineStats stats{};
    Components_LineStats(characters.list.get(), &stats);
    return stats.meanHeight == 0 ? WhyNot(characters) : ShapeLines(*image, stats.meanHeight, textWidth);
}

int RasterImage_NormalizeLines(RasterImage* image)
{
    return MakeLineShapes(image) == LineShapes::Made;
}

} // namespace kit
