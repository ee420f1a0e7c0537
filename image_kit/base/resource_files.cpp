#include "image_kit/base/resource_files.h"

#include "image_kit/base/file.h"
#include "image_kit/base/memory.h"
#include "image_kit/base/package_format.h"
#include "image_kit/base/paths.h"
#include "image_kit/base/runtime.h"
#include "image_kit/base/strings.h"
#include "platform/paths.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace kit {
namespace {

constexpr char kSystemSeparator = platform::kPathSeparator;
constexpr size_t kProgramPathCapacity = 256;
constexpr size_t kTrailingZeros = 5;

using PathBuffer = std::array<char, kPathCapacity>;

/// Empty for null and for a path that is too long to open.
PathBuffer WithSystemSeparators(const char* path)
{
    PathBuffer native{};
    if (const size_t length = Str_Length(path); length < native.size())
        std::replace_copy(path, path + length, native.begin(), '\\', kSystemSeparator);
    return native;
}

bool StartsAtProgramFolder(const PathBuffer& native)
{
    constexpr char kDotAndSeparator[] = {'.', kSystemSeparator, '\0'};
    return !std::strchr(native.data(), kSystemSeparator) || std::strstr(native.data(), kDotAndSeparator);
}

Block<uint8_t> ReadFirstBytes(const FilePtr& file, size_t count)
{
    Block<uint8_t> bytes(static_cast<uint8_t*>(Sys_Malloc(count + kTrailingZeros)));
    if (!bytes || File_Seek(file.get(), 0, SEEK_SET) != 0 || File_Read(bytes.get(), 1, count, file.get()) != count)
        return nullptr;
    std::fill_n(&bytes[count], kTrailingZeros, 0);
    return bytes;
}

/// Hands the caller what `read(file, length)` makes of a file that is neither empty nor too long.
template <class Read>
uint8_t* ReadFromFile(const char* path, uint32_t* size, Read read)
{
    const FilePtr file(File_Open(WithSystemSeparators(path).data(), "rb"));
    if (!file)
        return nullptr;
    const uint64_t length = FileLength(file);
    Block<uint8_t> bytes = length > 0 && length <= UINT32_MAX ? read(file, length) : nullptr;
    if (size)
        *size = bytes ? static_cast<uint32_t>(length) : 0;
    return bytes.release();
}

Block<uint8_t> ReadHeaderAndDirectory(const FilePtr& file, size_t /*length*/)
{
    const Block<uint8_t> header = ReadFirstBytes(file, kPackageHeaderSize);
    if (!header)
        return nullptr;
    const size_t directorySize = PackageDirectorySize({header.get(), kPackageHeaderSize}).value_or(0);
    if (directorySize == 0)
        return nullptr;
    Block<uint8_t> bytes = ReadFirstBytes(file, kPackageHeaderSize + directorySize);
    // The header says how much was read, so it has to be the one that was measured, even if the file is changing.
    if (bytes)
        std::copy_n(header.get(), kPackageHeaderSize, bytes.get());
    return bytes;
}

} // namespace

uint8_t* ReadPackageFile(const char* path, uint32_t* size, KitContext* /*ctx*/)
{
    return ReadFromFile(path, size, ReadHeaderAndDirectory);
}

uint8_t* ReadPackageFileNoContext(const char* path, uint32_t* size)
{
    return ReadPackageFile(path, size, nullptr);
}

uint8_t* ReadFileAt(const char* path, uint32_t* size)
{
    return ReadFromFile(path, size, ReadFirstBytes);
}

uint8_t* ReadWholeFile(const char* path, uint32_t* size)
{
    if (Str_Length(path) == 0)
        return nullptr;
    if (!StartsAtProgramFolder(WithSystemSeparators(path)))
        return ReadFileAt(path, size);

    std::array<char, kProgramPathCapacity> resolved{};
    if (!platform::GetProgramPath(resolved))
        return nullptr;
    const size_t folderLength = Path_FileName(resolved.data()) - resolved.data();
    if (folderLength + Str_Length(path) >= resolved.size())
        return nullptr;
    Str_Copy(&resolved[folderLength], path);
    return ReadFileAt(resolved.data(), size);
}

char* DuplicateAbsolutePath(const char* path)
{
    PathBuffer absolute{};
    const bool found = platform::GetAbsolutePath(WithSystemSeparators(path).data(), absolute);
    return found ? Str_Duplicate(absolute.data()) : nullptr;
}

} // namespace kit
