#pragma once

#include "image_interface/ocr_image.h"
#include "tests/support/rendered_text.h"

#include <cstdint>
#include <span>
#include <vector>

namespace test {

/// A point of a path, as the library's interfaces give it; `op` is a PathOperator.
struct OutlinePoint {
    uint32_t op;
    float x;
    float y;

    friend bool operator==(const OutlinePoint&, const OutlinePoint&) = default;
};

std::vector<OutlinePoint> ReadPoints(framework::core::ocr::IOCR_PathData& path);

/// Black where the figures wind around a pixel's centre, so a hole that runs the wrong way is filled in.
GrayBitmap FillOutlines(std::span<const OutlinePoint> points, int width, int height);

/// The ink that two bitmaps of one size share, over the ink that either has; 1 when both are blank.
double IntersectionOverUnion(const GrayBitmap& a, const GrayBitmap& b);

} // namespace test
