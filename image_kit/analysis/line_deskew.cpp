/*
 * Levels a page's text lines in successive passes, one for each step table. Each pass scores the
 * slopes of its table on an unpacked copy of the line shapes and turns that copy by the best step,
 * so the next pass measures what skew is left. Only after the last pass does the result go back
 * into the image.
 */
#include "image_kit/analysis/line_deskew.h"

#include "image_kit/analysis/line_shapes.h"
#include "image_kit/analysis/skew_scoring.h"
#include "image_kit/geometry/angle_tables.h"
#include "image_kit/geometry/bit_packing.h"
#include "image_kit/geometry/fixed_rotation.h"
#include "image_kit/geometry/ink_box.h"

#include <algorithm>

namespace kit {
namespace {

int ChooseStep(const RasterImage& shapes, const AngleTable& table)
{
    // Entry 0 is left out of the scoring, so the remaining entries must fill `runs` exactly.
    static_assert(AngleTable::kLastIndex == kRegionSlopeCount);
    int runs[kRegionSlopeCount];
    std::ranges::transform(table.entries.begin() + 1, table.entries.end(), runs, &TableAngle::run);
    const KitRect box = InkBoxOrWhole(shapes);
    const int index = Skew_ScoreRegion(shapes.rows, &box, nullptr, runs);
    return index == kNoSlope ? 0 : index;
}

} // namespace

int RasterImage_DeskewLines(RasterImage* image, int* coarseIndex, int* fineIndex)
{
    // A page without text is not a failure: the passes then work on what MakeLineShapes left in
    // the image.
    const ImagePtr shapes = MakeLineShapes(image) != LineShapes::Failed ? UnpackedCopy(image) : nullptr;
    if (!shapes)
        return 0;

    int* const chosen[] = {coarseIndex, fineIndex};
    int sineSum = 0;
    for (size_t pass = 0; pass < DeskewStepTable.size(); ++pass) {
        const int index = ChooseStep(*shapes, DeskewStepTable[pass]);
        const TableAngle step = DeskewStepTable[pass][index];
        // Added before the test for 0, so the sine of entry 0 counts in the answer although
        // nothing is turned.
        sineSum += step.sine;
        if (index == 0)
            continue;
        if (chosen[pass])
            *chosen[pass] = index;
        if (RotateAndGrow(shapes.get(), step.sine, step.cosine) == RotationOutcome::Failed)
            return 0;
    }

    if (!ReplaceWithPacked(image, *shapes))
        return 0;
    // The turned copy may have grown, so the bounds are set anew from the final size.
    image->left = 0;
    image->top = 0;
    image->right = static_cast<int16_t>(image->width - 1);
    image->bottom = static_cast<int16_t>(image->height - 1);
    return sineSum;
}

} // namespace kit
