#pragma once

// Comparing and searching zero-terminated byte strings. "NoCase" folds the ASCII letters only, to upper case.

namespace kit {

/// What every comparison of the kit answers when an argument is null.
inline constexpr int kNotComparable = -1;

/// The difference of the first bytes that differ, as unsigned values; 0 when none does within `n` characters.
int Str_Compare(const char* a, const char* b);
int Str_CompareN(const char* a, const char* b, int n);
int Str_CompareNoCase(const char* a, const char* b);
int Str_CompareNoCaseN(const char* a, const char* b, int n);

/// The first occurrence, which for an empty needle is the haystack. Null for none, null, or an empty haystack.
const char* Str_Find(const char* haystack, const char* needle);
const char* Str_FindNoCase(const char* haystack, const char* needle);

} // namespace kit
