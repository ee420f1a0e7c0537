#include "image_kit/base/package_format.h"

#include "image_kit/base/byte_blocks.h"
#include "image_kit/base/file.h"
#include "image_kit/base/string_search.h"
#include "image_kit/base/strings.h"

#include <algorithm>

namespace kit {
namespace {

using Bytes = std::span<const uint8_t>;

constexpr uint32_t kMagic = 0x4844'0000;
constexpr size_t kDirectorySizeOffset = 12;
constexpr size_t kRecordNameOffset = 6;
constexpr size_t kEntryNameOffset = 4;
constexpr size_t kShortEntryHeader = 32;
constexpr size_t kLongEntryHeader = 40;
constexpr size_t kEntryAlignment = 4;

/// 0 when the bytes end before the number does.
template <class T>
T NumberAt(Bytes bytes, size_t offset)
{
    return offset + sizeof(T) <= bytes.size() ? static_cast<T>(Bytes_ReadInt(&bytes[offset], sizeof(T), 0)) : 0;
}

bool NameBeginsWith(Bytes field, const char* name, size_t length)
{
    return length <= field.size() &&
           Str_CompareNoCaseN(reinterpret_cast<const char*>(field.data()), name, static_cast<int>(length)) == 0;
}

bool NameIs(Bytes field, const char* name, size_t length)
{
    return NameBeginsWith(field, name, length) && NumberAt<uint8_t>(field, length) == 0;
}

} // namespace

std::optional<uint16_t> PackageDirectorySize(Bytes bytes)
{
    const auto size = NumberAt<uint32_t>(bytes, kDirectorySizeOffset);
    if (bytes.size() < kPackageHeaderSize || NumberAt<uint32_t>(bytes, 0) != kMagic || size > UINT16_MAX)
        return std::nullopt;
    return static_cast<uint16_t>(size);
}

int Package_Check(uint8_t* bytes, HandleRecord* handle)
{
    if (!bytes || !handle)
        return 0;
    const auto directorySize = PackageDirectorySize({bytes, kPackageHeaderSize});
    if (!directorySize)
        return 0;
    handle->buffer = bytes;
    handle->headerSize = kPackageHeaderSize;
    handle->directorySize = *directorySize;
    return 1;
}

bool DirectoryLists(Bytes directory, const char* name)
{
    const size_t nameLength = Str_Length(name);
    for (;;) {
        const size_t length = NumberAt<uint16_t>(directory, 0);
        if (length <= kRecordNameOffset || length > directory.size())
            return false;
        if (NameIs(directory.first(length).subspan(kRecordNameOffset), name, nameLength))
            return true;
        directory = directory.subspan(length);
    }
}

std::optional<Bytes> FindEntryData(Bytes entries, const char* name)
{
    const size_t nameLength = Str_Length(name);
    for (;;) {
        const size_t length = NumberAt<uint32_t>(entries, 0);
        const size_t header = NumberAt<uint8_t>(entries, kShortEntryHeader - 1) ? kLongEntryHeader : kShortEntryHeader;
        if (length < header || length > entries.size())
            return std::nullopt;
        if (NameBeginsWith(entries.first(header).subspan(kEntryNameOffset), name, nameLength))
            return entries.first(length).subspan(header);
        const size_t padded = (length + kEntryAlignment - 1) / kEntryAlignment * kEntryAlignment;
        entries = entries.subspan(std::min(padded, entries.size()));
    }
}

} // namespace kit
