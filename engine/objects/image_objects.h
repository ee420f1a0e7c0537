#pragma once

#include "engine/objects/com_object.h"
#include "engine_api/images.h"

#include <optional>

namespace engine {

struct PaintedRect {
    RECT rect = {};
    /// Never kNoColour.
    COLORREF colour = kWhite;
};

struct Modification {
    std::vector<PaintedRect> paint;
    /// Around all clip regions; it may be empty, or reach outside the image.
    std::optional<RECT> clip;
    double scale = 1.0;
};

InterfacePtr<IImageModification> MakeImageModification();
/// No change for null.
Modification ModificationOf(IImageModification* modification);

/// Takes over a memory bitmap; a null one counts as exhausted memory.
InterfacePtr<IImageHandle> MakeImageHandle(HBITMAP bitmap);

/// Takes (x, y) to (xx * x + xy * y + dx, yx * x + yy * y + dy).
struct AffineMap {
    double xx = 1.0, xy = 0.0, dx = 0.0;
    double yx = 0.0, yy = 1.0, dy = 0.0;

    /// This map followed by `next`.
    AffineMap Then(const AffineMap& next) const;
    AffineMap Inverse() const;
};

InterfacePtr<ICoordinateConverter> MakeCoordinateConverter(const AffineMap& hostToPage);

} // namespace engine
