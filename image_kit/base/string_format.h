#pragma once

// Formatting of one value. Only the first directive is expanded, and "%%" before it gives one '%'; what follows it is
// copied as it stands. `dest` must be large enough and overlap no argument. Both answer the length written, which is 0
// for a null `dest` or `format`.

namespace kit {

/// The directive is %[-][0][width][d]. A minus sign stands before the field and does not count towards its width.
int Str_FormatInt(char* dest, const char* format, int value);

/// The directive is %[-][width][s]. A null `text` counts as empty.
int Str_FormatString(char* dest, const char* format, const char* text);

} // namespace kit
