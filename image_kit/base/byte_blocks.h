#pragma once

#include <cstddef>
#include <cstdint>

// Copying, searching and comparing runs of bytes, and integers stored as bytes.

namespace kit {

/// Mem_Move.
void* Mem_Copy(void* dest, const void* source, size_t count);
/// Copies up to and including the first `stop` and answers the place behind it in `dest`; null when `count` bytes were
/// copied without one. The ranges may overlap. With a null pointer and a count, answers `dest` and copies nothing.
void* Mem_CopyUntil(void* dest, const void* source, uint8_t stop, uint32_t count);

/// The first byte that equals `value` as a signed number, or null.
const void* Mem_FindByte(const void* block, int value, size_t count);
/// The difference of the first bytes that differ, as unsigned values, or 0; kNotComparable for null.
int Mem_Compare(const void* a, const void* b, size_t count);
/// Whether the `count` bytes that *end* at `block` are all zero; 0 for null.
int Mem_AllZeroDownward(const void* block, size_t count);

/// The low 32 bits of a number of `count` bytes; 0 for null.
uint32_t Bytes_ReadInt(const uint8_t* source, int count, int littleEndian);
/// Writes the low `count` bytes of `value` and answers what is left of it, shifted down. Null takes no bytes.
uint32_t Bytes_WriteInt(uint8_t* dest, int count, uint32_t value, int littleEndian);

} // namespace kit
