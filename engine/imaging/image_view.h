#pragma once

#include "engine/imaging/raster.h"
#include "engine/objects/image_objects.h"

namespace engine {

/// The image with the changes made; the image itself stays as it is. Throws when nothing of it is left.
Raster Modified(const Raster& raster, const Modification& changes);

/// `dpi` goes into the files that are written.
InterfacePtr<IImage> MakeImageView(Raster raster, int dpi);

} // namespace engine
