#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// The layout of a resource package, an HdPackage. Its numbers are big-endian.
//
//   header             "HD\0\0", 8 bytes unread, u32 length of the directory
//   HdDirectoryRecord  u16 length of the record, 4 bytes unread, a name; back to back, they form the directory
//   HdEntry            u32 length of the entry, a name, and the data from byte 32 on, or from byte 40 when byte 31 is
//                      not zero; the entries follow the directory, each padded to a multiple of 4 bytes
//
// A package is foreign input. A length that is too small or leads outside the bytes given ends the search, and a name
// without a terminator ends with its record or entry header. Names match in either ASCII case.

namespace kit {

struct HandleRecord;

inline constexpr uint16_t kPackageHeaderSize = 16;

/// The length of the directory; none unless `bytes` start with a package header whose directory is below 64 KiB.
std::optional<uint16_t> PackageDirectorySize(std::span<const uint8_t> bytes);

/// When the kPackageHeaderSize bytes at `bytes` are such a header, makes them the handle's `buffer`, sets its
/// `headerSize` and `directorySize` and answers 1. Otherwise, and for null, answers 0.
int Package_Check(uint8_t* bytes, HandleRecord* handle);

/// Whether a record has exactly this name.
bool DirectoryLists(std::span<const uint8_t> directory, const char* name);

/// The data of the first entry whose name begins with `name`.
std::optional<std::span<const uint8_t>> FindEntryData(std::span<const uint8_t> entries, const char* name);

} // namespace kit
