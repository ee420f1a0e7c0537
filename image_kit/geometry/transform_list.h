#pragma once

#include "image_kit/raster/raster_image.h"

#include <array>
#include <cstdint>

namespace kit {

// A code of 0 or more is the angle for RasterImage_RotateQuarter. Negative codes other than these do nothing.
inline constexpr int32_t kRotateByValue = -2;
inline constexpr int32_t kRotateByHundredths = -3;
inline constexpr int32_t kScaleByPercent = -4;
inline constexpr int32_t kRotateByRadians = -6;

struct TransformList {
    int32_t lastIndex; ///< Of the last code to apply; negative for none.
    std::array<int32_t, 13> codes;
    double angleValue; ///< Hundredths of a radian for Bits1 and Rgb24 without flags, else hundred-thousandths.
    int32_t angleHundredths;
    double angleRadians;
    int32_t percent;
};

/// Applies the codes in order and in place, and answers 1; one that cannot be applied is passed over. Answers 0, and
/// applies none, for a null argument or a `lastIndex` beyond the codes.
int RasterImage_ApplyTransforms(RasterImage* image, const TransformList* list);

} // namespace kit
