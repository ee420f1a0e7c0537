#pragma once

#include "image_kit/raster/kit_rect.h"

// Finding the slope along which the most scan lines cross a box without meeting ink, in rows of one byte a pixel. The
// caller vouches that the box's far corner lies in the rows.
//
// A slope is answered as its place in the list, from 1: positive when it rises to the right, negative when it falls,
// and 0 for level. `strength`, which may be null, receives 1 more than the bands of text that the winner passed.

namespace kit {

/// No scan line was clear; also for a null argument, an empty box and one with a negative near corner.
inline constexpr int kNoSlope = -100;

inline constexpr int kTileSlopeCount = 7;
inline constexpr int kRegionSlopeCount = 16;

/// A slope is the columns over which a line moves one row. Empty columns count for level, like empty rows.
int Skew_ScoreTile(uint8_t* const* rows, const KitRect* box, int* strength, const int slopes[kTileSlopeCount]);

/// A run is the hundredths of a column over which a line moves one row.
int Skew_ScoreRegion(uint8_t* const* rows, const KitRect* box, int* strength, const int runs[kRegionSlopeCount]);

/// Lets the box's tiles vote with Skew_ScoreTile: up to 6 by 6 of them, or 2 by 2 in mode 1 and 3 by 3 in mode 2.
/// Answers 0 unless one slope clearly wins, and for a box that spans fewer than the 120 pixels of the smallest tile
/// either way.
int Skew_VoteTiles(uint8_t* const* rows, const KitRect* box, const int slopes[kTileSlopeCount], int mode);

} // namespace kit
