#pragma once

#include <array>
#include <cstdint>

namespace kit {

/// 1000 sin(i / 100), rounded down; the last entry stands for the quarter turn and is 1000.
extern const std::array<int32_t, 158> SineTable1000;

/// Sine and cosine times 1000 of an angle in hundredths of a radian, a quarter turn being exactly 157. An angle outside
/// -628..628 counts as 0. A null output is skipped. Answers 1.
int SinCosLookup(int32_t* sine, int32_t* cosine, int angle);

} // namespace kit
