#pragma once

// Each decoder reads a file that stands at its start, and throws when the file is damaged. What is transparent comes
// out white. PNG and JPEG do not go through Leptonica, which lets their libraries write to the console.

#include "engine/imaging/raster.h"

#include <cstdio>

namespace engine {

Raster DecodePng(std::FILE* file);
Raster DecodeJpeg(std::FILE* file);
Raster DecodeBmp(std::FILE* file);

/// `detail` is what the format's library said, if anything.
[[noreturn]] void ThrowDamaged(const std::wstring& format, std::string_view detail = {});

} // namespace engine
