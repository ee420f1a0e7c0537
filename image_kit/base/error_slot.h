#pragma once

#include <array>
#include <cstdint>

// The process has one error slot: a code and up to 100 characters of detail. Every operation on it is safe between
// threads, and none uses its context argument.

namespace kit {

struct KitContext;

inline constexpr int kErrorNone = 0;
inline constexpr int kErrorNoMemory = 2;
inline constexpr int kErrorMemoryAlloc = 4;
inline constexpr int kErrorWriteFile = 22;
inline constexpr int kErrorImageProcess = 32;

/// Stores an error; 1 when the slot took it. Without `force` only an empty slot does. Even with it, kErrorNoMemory
/// gives way to nothing and kErrorMemoryAlloc only to kErrorNoMemory.
int Error_Set(KitContext* ctx, int code, const char* text, int force);
/// Error_Set after a trace line, which names `file` and `line` when there is a file.
int Error_Report(KitContext* ctx, int code, const char* text, int force, const char* file, int line);
/// Empties the slot. Answers 1.
int Error_Reset();

/// Answers the stored code. A buffer receives as much as fits of a text such as " 22, write file; page.bmp".
int Error_GetText(KitContext* ctx, int reserved, char* buffer, int bufferSize);

struct ErrorName {
    int32_t code;
    char name[16];
};

using ErrorNameTable = std::array<ErrorName, 27>;

/// Copies the whole table of names to `rows`, unless that is null. Answers 1.
int ErrorNameTable_Fill(ErrorName* rows);

} // namespace kit
