#pragma once

#include "image_kit/raster/raster_image.h"

// Clockwise rotation in place, in steps of 1/1024 pixel, of images of one byte a pixel; the kind stays. Sines and
// cosines are scaled by 10,000, and what the source does not reach becomes 0.
//
// Every operation answers 0 and leaves the image as it was for null, packed or colour rows, a turned picture without
// pixels or with a side above kMaxImageSide, and when memory runs out. Rows that are replaced are released.

namespace kit {

/// Keeps the image's size and rows: it receives the top left of the turned picture. Answers 1.
int RasterImage_RotateFixed(RasterImage* image, int sine, int cosine);

/// As RasterImage_RotateFixed, and answers 0, unless the turned picture is 2 pixels or more wider or higher. The image
/// then takes its size, and the answer is 1.
int RasterImage_RotateFixedGrow(RasterImage* image, int sine, int cosine);

/// As RasterImage_RotateFixedGrow, but about the exact centre, and bilinear with `interpolate`.
int RasterImage_RotateFixedFit(RasterImage* image, int sine, int cosine, int interpolate);

/// Keeps the image's size and rows, and moves the turned ink to the top left corner. Answers 1; 0 also for an angle
/// that is not finite.
int RasterImage_RotateDegrees(RasterImage* image, float degrees);

/// Turns by an angle of CoarseAngleTable and then one of FineAngleTable, each onto a white canvas that holds the
/// picture. Answers 1; 0 also for an index that the tables lack.
int RasterImage_RotateGrayByTable(RasterImage* image, int coarseIndex, int fineIndex, int bilinear);

/// RasterImage_RotateFixedFit by the two steps of DeskewStepTable, for Bits1. One byte a pixel is taken too, and unless
/// both indices are 0 comes out as Bits1. Answers 1; 0 also for an index that the table lacks.
int RasterImage_DeskewByTable(RasterImage* image, int coarseIndex, int fineIndex);

enum class RotationOutcome { Failed, KeptSize, Grew };

/// RasterImage_RotateFixedGrow, telling a failure from a size that was kept.
RotationOutcome RotateAndGrow(RasterImage* image, int sine, int cosine);

} // namespace kit
