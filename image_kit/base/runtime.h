#pragma once

#include <cstddef>
#include <cstdio>

// The kit's doors to the C runtime. Callers see to it that paths, buffers and streams are not null.

namespace kit {

/// Room for the longest path that the kit opens, terminator included.
inline constexpr size_t kPathCapacity = 1024;

/// A block that is not cleared; null for size 0 or on failure, which is not logged.
void* Sys_Malloc(size_t size);
/// Ignores null.
void Sys_Free(void* block);

/// Null when the file cannot be opened or the path does not fit kPathCapacity.
std::FILE* Sys_FileOpen(const char* path, const char* mode);
/// Always closes. Answers 1, or 0 when buffered data could not be written.
int Sys_FileClose(std::FILE* stream);
size_t Sys_FileRead(void* buffer, size_t size, size_t count, std::FILE* stream);
size_t Sys_FileWrite(const void* buffer, size_t size, size_t count, std::FILE* stream);
int Sys_FileSeek(std::FILE* stream, long offset, int origin);
long Sys_FileTell(std::FILE* stream);

} // namespace kit
