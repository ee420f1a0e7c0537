// A ZIP file: each member as a local header and its deflated bytes, then the central directory that lists them, then
// the record that finds the directory. Every number is stored with its least significant byte first.

#include "engine/export/containers.h"
#include "engine/export/encoding.h"
#include "engine/export/little_endian.h"
#include "platform/com_error.h"
#include "platform/local_time.h"

#include <zlib.h>

#include <algorithm>
#include <memory>

namespace engine::writers {
namespace {

constexpr uint32_t kLocalHeader = 0x04034B50;
constexpr uint32_t kDirectoryEntry = 0x02014B50;
constexpr uint32_t kDirectoryEnd = 0x06054B50;

/// 2.0, which brought deflate and folders.
constexpr uint16_t kVersion = 20;
constexpr uint16_t kDeflated = 8;
constexpr uint16_t kUtf8Names = 0x0800;

// Without ZIP64, a count must fit 16 bits and a size or an offset 32 bits, less the value that calls for ZIP64.
constexpr size_t kMostMembers = 0xFFFF;
constexpr uint64_t kLargest = 0xFFFFFFFE;

void CheckFits(uint64_t value, uint64_t largest = kLargest)
{
    if (value > largest)
        throw platform::ComError{E_FAIL, L"The document is too large for a ZIP file."};
}

/// The time and the date in MS-DOS's form, which counts seconds in twos and years from 1980.
std::string ModificationTime()
{
    const std::tm now = platform::LocalTime();
    const int year = std::clamp(now.tm_year + 1900, 1980, 2107);
    const int time = now.tm_hour << 11 | now.tm_min << 5 | std::min(now.tm_sec, 59) / 2;
    const int date = (year - 1980) << 9 | (now.tm_mon + 1) << 5 | now.tm_mday;
    return Concat(U16(time), U16(date));
}

/// Raw deflate, as ZIP has a header and a check sum of its own. The bytes must fit 32 bits.
std::string Deflated(std::string_view bytes)
{
    constexpr int kRawDeflate = -MAX_WBITS;
    constexpr int kMemoryLevel = 8;
    z_stream stream{};
    if (const int result =
            deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawDeflate, kMemoryLevel, Z_DEFAULT_STRATEGY);
        result != Z_OK) {
        if (result == Z_MEM_ERROR)
            throw std::bad_alloc();
        throw platform::ComError{E_FAIL, L"zlib cannot deflate."};
    }
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> ender(&stream, deflateEnd);

    std::string packed(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
    CheckFits(packed.size());
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    // The bound leaves room for all of it in one call.
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw platform::ComError{E_FAIL, L"zlib cannot deflate."};
    packed.resize(stream.total_out);
    return packed;
}

uint32_t CheckSum(std::string_view bytes)
{
    return static_cast<uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

} // namespace

std::string PackZip(std::span<const Member> members)
{
    CheckFits(members.size(), kMostMembers);
    const std::string time = ModificationTime();

    std::string file;
    std::string directory;
    for (const Member& member : members) {
        CheckFits(member.bytes.size());
        CheckFits(member.name.size(), UINT16_MAX);
        const bool isAscii =
            std::ranges::all_of(member.name, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        const std::string packed = Deflated(member.bytes);

        // From the version needed on, the local header and the directory entry tell the same.
        const std::string description =
            Concat(U16(kVersion), U16(isAscii ? 0 : kUtf8Names), U16(kDeflated), time, U32(CheckSum(member.bytes)),
                   U32(packed.size()), U32(member.bytes.size()), U16(member.name.size()), U16(0));
        constexpr uint16_t kNoComment = 0;
        constexpr uint16_t kFirstDisk = 0;
        constexpr uint16_t kNoAttributes = 0;
        Append(directory, U32(kDirectoryEntry), U16(kVersion), description, U16(kNoComment), U16(kFirstDisk),
               U16(kNoAttributes), U32(kNoAttributes), U32(file.size()), member.name);
        Append(file, U32(kLocalHeader), description, member.name, packed);
        CheckFits(file.size());
    }
    CheckFits(directory.size());
    return Concat(file, directory, U32(kDirectoryEnd), U16(0), U16(0), U16(members.size()), U16(members.size()),
                  U32(directory.size()), U32(file.size()), U16(0));
}

} // namespace engine::writers
