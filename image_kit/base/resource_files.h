#pragma once

#include <cstdint>

// Reading resources from files. A backslash separates the parts of a path on every system. The bytes answered are
// followed by three zeros and belong to the caller (Mem_Free); `*size` receives the length of the file. On failure the
// answer is null and `*size` is 0, or untouched when the file did not open. `size` may be null.

namespace kit {

struct KitContext;

/// The header and the directory of a package; fails for any other file, and for an empty or incomplete directory.
uint8_t* ReadPackageFile(const char* path, uint32_t* size, KitContext* ctx);
uint8_t* ReadPackageFileNoContext(const char* path, uint32_t* size);

/// All of a file; fails for an empty one and one of 4 GiB or more.
uint8_t* ReadFileAt(const char* path, uint32_t* size);
/// The same, but a path that has no backslash, or one behind a dot, starts at the folder of the running program; with
/// that folder it must stay below 256 characters. Where '/' is the system's separator, it counts as a backslash.
uint8_t* ReadWholeFile(const char* path, uint32_t* size);

/// A new string (Mem_Free) that names this existing file whatever the current folder; null on failure.
char* DuplicateAbsolutePath(const char* path);

} // namespace kit
