#pragma once

#include "engine_api/images.h"

#include <istream>
#include <memory>

namespace own {

/// A page as the host leaves it in a batch folder: height, width and pitch as little-endian 32-bit integers, the rows,
/// and a byte that is not 0 for black and white.
struct RawImageDump {
    int32_t height = 0;
    int32_t width = 0;
    int32_t pitch = 0;
    std::unique_ptr<char[]> pixels;
    engine_api::ColourType type = engine_api::ColourType::Colour;
};

/// Reads a whole file. Throws std::runtime_error with the cause, before allocating, when the header does not fit it.
RawImageDump ReadRawImageDump(std::istream& file);

} // namespace own
