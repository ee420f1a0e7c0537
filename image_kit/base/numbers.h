#pragma once

#include <cstdint>

// Integers from text, powers and logarithms. An integer result that does not fit keeps its low 32 bits.

namespace kit {

/// The digits behind any blanks and tabs and an optional '-'; 0 for null or none.
int Str_ToInt(const char* text);
/// At most `count` characters, each taken for a digit without a check; 0 for null.
int Str_ToIntN(const char* text, int count);

/// A negative exponent answers `base`.
uint32_t Int_Power(uint32_t base, int exponent);
/// How often `x` can be divided by 2.7182818 without falling below 1; infinity for infinity.
double Math_FloorLn(double x);

} // namespace kit
