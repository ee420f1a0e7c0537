#pragma once

namespace kit {

/// Formats a trace line as printf does and drops it: a place for a debugger to look. Answers 1.
[[gnu::format(printf, 1, 2)]] int DebugPrintf(const char* format, ...);

/// Appends `text` and CR LF, whole also between threads. Does nothing for null or a file that cannot be opened.
void AppendLineToFile(const char* path, const char* text);

} // namespace kit
