#pragma once

#include "engine/export/export.h"

#include <string>

namespace engine::writers {

/// A PNG file of 8-bit RGB. A failure throws ComError, or std::bad_alloc when memory runs out.
std::string EncodePng(const ColourPixels& pixels);

} // namespace engine::writers
