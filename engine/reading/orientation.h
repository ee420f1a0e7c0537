#pragma once

#include "engine/reading/recogniser.h"

namespace engine {

/// Whether these are the findings of an upright page: mostly confident, and mostly in level lines. The recogniser reads
/// some text that lies on its side, so confidence alone proves nothing.
bool LooksUpright(const Findings& findings);

/// How a straightened page lies, found by reading a small sample of it each way up. None unless one way is clearly
/// better. `ink` is the page, black on white.
Rotation DetectRotation(Recogniser& recogniser, const Raster& ink, int dpi, ReadingProgress& progress);

} // namespace engine
