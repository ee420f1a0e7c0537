#pragma once

// Each function reads a file that stands at its start, and throws when the file is damaged. What is transparent comes
// out white. PNG and JPEG do not go through Leptonica, which lets their libraries write to the console.

#include "engine/imaging/raster.h"

#include <cstdio>

namespace engine {

Raster DecodePng(std::FILE* file);
Raster DecodeJpeg(std::FILE* file);
Raster DecodeBmp(std::FILE* file);
Raster DecodeTiffPage(std::FILE* file, int page);
/// At least 1.
int CountTiffPages(std::FILE* file);

} // namespace engine
