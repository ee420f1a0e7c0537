/*
 * Runs a list of coded steps on one image, in order and in place. Apply sends each code to a turn,
 * rotation or scaling function, and the parameters come from the list itself, so two steps with
 * the same code share one value.
 */
#include "image_kit/geometry/transform_list.h"

#include "image_kit/geometry/angle_rotation.h"
#include "image_kit/geometry/angle_tables.h"
#include "image_kit/geometry/fixed_rotation.h"
#include "image_kit/geometry/quarter_turns.h"
#include "image_kit/geometry/scaling.h"

#include <cmath>

namespace kit {
namespace {

void RotateByValue(RasterImage* image, double value)
{
    constexpr double kValuePerRadian = 100'000;
    // The same number is read as hundredths for these two kinds, and as 1/100000 radian for the
    // others, where 100,000 is one radian.
    if (image->kind == Bits1 || image->kind == Rgb24) {
        RasterImage_RotateHundredths(image, WholeHundredths(value));
    } else if (std::isfinite(value)) {
        const double radians = value / kValuePerRadian;
        RasterImage_RotateFixed(image, static_cast<int>(std::sin(radians) * kUnitSine),
                                static_cast<int>(std::cos(radians) * kUnitSine));
    }
}

void Apply(RasterImage* image, int32_t code, const TransformList& list)
{
    // A code of 0 or more is the angle itself, such as 90. An unknown negative code does nothing.
    if (code >= 0)
        RasterImage_RotateQuarter(image, code, /*inPlace=*/1);
    else if (code == kRotateByValue)
        RotateByValue(image, list.angleValue);
    else if (code == kRotateByHundredths)
        RasterImage_RotateHundredths(image, list.angleHundredths);
    else if (code == kScaleByPercent)
        RasterImage_Scale(image, list.percent);
    else if (code == kRotateByRadians)
        RasterImage_RotateRadians(image, list.angleRadians);
}

} // namespace

int RasterImage_ApplyTransforms(RasterImage* image, const TransformList* list)
{
    // `lastIndex` is an index, not a count: 0 runs one step, and -1 runs none and still answers 1.
    if (!image || !list || list->lastIndex >= std::ssize(list->codes))
        return 0;
    // The answers of the steps are dropped, so later steps run whatever became of earlier ones.
    for (int i = 0; i <= list->lastIndex; ++i)
        Apply(image, list->codes[i], *list);
    return 1;
}

} // namespace kit
