#pragma once

#include "vectorizer/path_point_list.h"

#include <atomic>
#include <cstdint>

namespace Depixelize {

/// The outlines of a bitmap of at most 32,767 pixels a side: one byte a pixel, not zero for ink, rows back to back.
/// The result is never null; the caller frees it with FreePathPointList. Throws std::bad_alloc. Any number of calls
/// may run at once.
///
/// `reserved` is not read. With `debugSvg` the outlines are also drawn into svg/<g_svgDumpCounter>.svg under the
/// current folder, if it has a folder svg.
PathPointList* VectorizeGlyph(const uint8_t* pixels, uint32_t width, uint32_t height, uint32_t reserved, bool debugSvg);

/// The number of dumps asked for so far, written or not.
extern std::atomic<int32_t> g_svgDumpCounter;

} // namespace Depixelize
