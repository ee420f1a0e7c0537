// An OLE2 compound file of version 3: a header, then sectors of 512 bytes that the file allocation table (FAT) links
// into chains. The directory names the streams and where their chains begin. A stream shorter than the cutoff lives
// instead in the mini stream, in sectors of 64 bytes that a table of their own links, and the mini stream is the root
// entry's chain. The header lists the first 109 sectors of the FAT, and further DIFAT sectors list the rest.

#include "engine/export/containers.h"
#include "engine/export/encoding.h"
#include "engine/export/little_endian.h"
#include "platform/com_error.h"

#include <algorithm>
#include <vector>

namespace engine::writers {
namespace {

constexpr size_t kSectorSize = 512;
constexpr size_t kMiniSectorSize = 64;
constexpr size_t kMiniStreamCutoff = 4096;
constexpr size_t kIdsPerSector = kSectorSize / sizeof(uint32_t);
constexpr size_t kFatIdsInHeader = 109;
/// The last id of a DIFAT sector leads to the next one.
constexpr size_t kFatIdsPerDifatSector = kIdsPerSector - 1;

// Sector ids with a meaning of their own.
constexpr uint32_t kDifatSector = 0xFFFFFFFC;
constexpr uint32_t kFatSector = 0xFFFFFFFD;
constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr uint32_t kFreeSector = 0xFFFFFFFF;
constexpr uint32_t kLargestSector = 0xFFFFFFFA;
constexpr uint32_t kNoEntry = 0xFFFFFFFF;

/// A stream of version 3 holds at most 2 GiB.
constexpr size_t kLargestStream = 0x80000000;
constexpr size_t kLongestName = 31;

enum class EntryType : uint8_t { Unused = 0, Stream = 2, Root = 5 };
constexpr uint8_t kBlack = 1;

[[noreturn]] void TooLarge()
{
    throw platform::ComError{E_FAIL, L"The document is too large for a compound file."};
}

/// Sectors of one size, and for each the one that follows it in its chain.
struct Chains {
    size_t sectorSize;
    std::string bytes = {};
    std::vector<uint32_t> next = {};

    /// Answers the first sector, or kEndOfChain when there are no bytes.
    uint32_t Add(std::string_view chain)
    {
        if (chain.empty())
            return kEndOfChain;
        const size_t first = next.size();
        const size_t count = (chain.size() + sectorSize - 1) / sectorSize;
        if (first + count > kLargestSector)
            TooLarge();
        for (size_t index = first + 1; index < first + count; ++index)
            next.push_back(static_cast<uint32_t>(index));
        next.push_back(kEndOfChain);
        bytes.append(chain);
        bytes.resize(next.size() * sectorSize, '\0');
        return static_cast<uint32_t>(first);
    }
};

/// Whole sectors of ids, filled up with free ones.
std::string Ids(std::span<const uint32_t> ids)
{
    std::string bytes;
    for (const uint32_t id : ids)
        bytes += U32(id);
    bytes.resize((ids.size() + kIdsPerSector - 1) / kIdsPerSector * kSectorSize, '\xFF');
    return bytes;
}

std::string Entry(std::string_view name, EntryType type, uint32_t child, uint32_t start, size_t size)
{
    std::string utf16Name;
    for (const char c : name)
        utf16Name += U16(static_cast<unsigned char>(c));
    const size_t nameSize = name.empty() ? 0 : utf16Name.size() + sizeof(char16_t);
    utf16Name.resize(2 * (kLongestName + 1), '\0');

    constexpr size_t kClassIdSize = 16;
    constexpr uint32_t kNoState = 0;
    constexpr uint64_t kNoTime = 0;
    return Concat(utf16Name, U16(nameSize), U8(static_cast<size_t>(type)), U8(type == EntryType::Unused ? 0 : kBlack),
                  U32(kNoEntry), U32(kNoEntry), U32(child), std::string(kClassIdSize, '\0'), U32(kNoState),
                  U64(kNoTime), U64(kNoTime), U32(start), U64(size));
}

struct AllocationTable {
    std::vector<uint32_t> fat;
    std::vector<uint32_t> fatSectors = {};
    std::string difat = {};
    uint32_t firstDifatSector = kEndOfChain;
};

/// The FAT of `chains`, which counts its own sectors and those of the DIFAT too, as they will follow the chains.
AllocationTable AllocationOf(const Chains& chains)
{
    size_t fatCount = 0;
    size_t difatCount = 0;
    while (fatCount * kIdsPerSector < chains.next.size() + fatCount + difatCount) {
        ++fatCount;
        difatCount = fatCount <= kFatIdsInHeader
                         ? 0
                         : (fatCount - kFatIdsInHeader + kFatIdsPerDifatSector - 1) / kFatIdsPerDifatSector;
    }

    AllocationTable table{chains.next};
    for (size_t index = 0; index < fatCount; ++index)
        table.fatSectors.push_back(static_cast<uint32_t>(table.fat.size() + index));
    table.fat.insert(table.fat.end(), fatCount, kFatSector);
    if (difatCount > 0)
        table.firstDifatSector = static_cast<uint32_t>(table.fat.size());
    table.fat.insert(table.fat.end(), difatCount, kDifatSector);
    if (table.fat.size() > kLargestSector)
        TooLarge();

    for (size_t index = 0; index < difatCount; ++index) {
        const auto listed = std::span(table.fatSectors).subspan(kFatIdsInHeader + index * kFatIdsPerDifatSector);
        std::vector<uint32_t> ids(listed.begin(), listed.begin() + std::min(listed.size(), kFatIdsPerDifatSector));
        ids.resize(kFatIdsPerDifatSector, kFreeSector);
        ids.push_back(index + 1 < difatCount ? table.firstDifatSector + static_cast<uint32_t>(index) + 1 : kEndOfChain);
        table.difat += Ids(ids);
    }
    return table;
}

} // namespace

std::string PackCompoundFile(const Member& stream)
{
    if (stream.bytes.size() > kLargestStream)
        TooLarge();
    if (stream.name.empty() || stream.name.size() > kLongestName)
        throw platform::ComError{E_INVALIDARG, L"A stream of a compound file needs a name of 1 to 31 characters."};

    Chains sectors{kSectorSize};
    Chains miniSectors{kMiniSectorSize};
    const bool isSmall = stream.bytes.size() < kMiniStreamCutoff;
    const uint32_t streamStart = isSmall ? miniSectors.Add(stream.bytes) : sectors.Add(stream.bytes);
    const uint32_t miniStreamStart = sectors.Add(miniSectors.bytes);
    const std::string miniFat = miniSectors.next.empty() ? std::string() : Ids(miniSectors.next);
    const uint32_t miniFatStart = sectors.Add(miniFat);

    constexpr uint32_t kStreamEntry = 1;
    const std::string directory =
        Concat(Entry("Root Entry", EntryType::Root, kStreamEntry, miniStreamStart, miniSectors.bytes.size()),
               Entry(stream.name, EntryType::Stream, kNoEntry, streamStart, stream.bytes.size()),
               Entry("", EntryType::Unused, kNoEntry, 0, 0), Entry("", EntryType::Unused, kNoEntry, 0, 0));
    const uint32_t directoryStart = sectors.Add(directory);

    const AllocationTable table = AllocationOf(sectors);
    std::vector<uint32_t> headerFatIds(table.fatSectors.begin(),
                                       table.fatSectors.begin() + std::min(table.fatSectors.size(), kFatIdsInHeader));
    headerFatIds.resize(kFatIdsInHeader, kFreeSector);

    constexpr std::string_view kSignature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    constexpr uint16_t kMinorVersion = 0x003E;
    constexpr uint16_t kMajorVersion = 3;
    constexpr uint16_t kLittleEndian = 0xFFFE;
    constexpr uint16_t kSectorShift = 9;
    constexpr uint16_t kMiniSectorShift = 6;
    const std::string header =
        Concat(kSignature, std::string(16, '\0'), U16(kMinorVersion), U16(kMajorVersion), U16(kLittleEndian),
               U16(kSectorShift), U16(kMiniSectorShift), std::string(6, '\0'), U32(0), U32(table.fatSectors.size()),
               U32(directoryStart), U32(0), U32(kMiniStreamCutoff), U32(miniFatStart),
               U32(miniFat.size() / kSectorSize), U32(table.firstDifatSector), U32(table.difat.size() / kSectorSize));
    std::string file = header;
    for (const uint32_t id : headerFatIds)
        file += U32(id);
    return Concat(file, sectors.bytes, Ids(table.fat), table.difat);
}

} // namespace engine::writers
