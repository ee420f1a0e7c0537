#pragma once

// A probe that cannot look at its bitmap says so on the standard error stream and answers false.

#include "platform/win32.h"

namespace own {

/// Finds the first pixel of a colour, row by row. When there is none, x and y become -1.
bool FindColorPixel(HBITMAP bitmap, COLORREF colour, int& x, int& y);

bool IsBlackPixel(HBITMAP bitmap, int x, int y);

} // namespace own
