#pragma once

#include "Src/fre_mgr.h"

#include <filesystem>

namespace host {

/// Draws the current page from its glyph outlines, as an SVG file. Throws when that cannot be written.
void DrawOutlines(vek::IFreMgr& manager, const std::filesystem::path& path);

} // namespace host
