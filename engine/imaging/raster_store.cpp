/*
 * Keeps rasters compressed in one temporary file. Put cuts a raster into bands, packs them side by
 * side and writes them one after another from m_end on; the Entry it answers is what Get needs to
 * find and unpack them. Both sides derive the bands from the raster's size and type alone, so band
 * number n means the same rows when writing and reading.
 */
#include "engine/imaging/raster_store.h"

#include "platform/thread_pool.h"

#include <zlib.h>

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

/// Small enough for a page to make a few bands, large enough for zlib to find what repeats.
constexpr size_t kBandBytes = size_t{4} << 20;

/// Rows of a raster, as bytes.
struct Band {
    Bytef* bytes = nullptr;
    /// The largest area keeps a colour image below 4 GB, which zlib's counts hold on Windows too.
    uLong size = 0;
};

// The bands point into the raster's own pixels, for Pack to read and Unpack to write, so the
// raster must outlive them.
std::vector<Band> BandsOf(const Raster& raster)
{
    const size_t rowBytes = sizeof(l_uint32) * pixGetWpl(raster);
    // A row larger than a band still gets a band of its own. A colour page of 2480 x 3508 has rows
    // of 9920 bytes, so 422 rows fit: eight full bands and a ninth of 132 rows.
    const int rowsPerBand = static_cast<int>(std::max<size_t>(1, kBandBytes / rowBytes));
    std::vector<Band> bands;
    for (int top = 0; top < raster.Height(); top += rowsPerBand) {
        const int rows = std::min(rowsPerBand, raster.Height() - top);
        bands.push_back({reinterpret_cast<Bytef*>(raster.Row(top)), static_cast<uLong>(rowBytes * rows)});
    }
    return bands;
}

struct Packed {
    std::unique_ptr<Bytef[]> bytes;
    uLongf size = 0;
};

Packed Pack(const Band& band)
{
    // The size goes in as the room available, here zlib's worst case, and compress2 replaces it
    // with the bytes used. With that much room, running out of memory is the failure left.
    Packed packed{nullptr, compressBound(band.size)};
    packed.bytes = std::make_unique_for_overwrite<Bytef[]>(packed.size);
    if (compress2(packed.bytes.get(), &packed.size, band.bytes, band.size, Z_BEST_SPEED) != Z_OK)
        throw std::bad_alloc();
    return packed;
}

bool Unpack(const Bytef* packed, size_t packedSize, const Band& band)
{
    uLongf size = band.size;
    // A band that unpacks without error but comes out short counts as damaged too.
    return uncompress(band.bytes, &size, packed, static_cast<uLong>(packedSize)) == Z_OK && size == band.size;
}

/// Runs the work for every band side by side, and answers the results in band order once all of it has ended.
template <class Work>
auto ForEachBand(const std::vector<Band>& bands, Work work)
{
    using Result = decltype(work(size_t{}));
    std::vector<Result> results;
    results.reserve(bands.size());
    // One band needs no helper.
    if (bands.size() == 1) {
        results.push_back(work(0));
        return results;
    }
    platform::ThreadPool workers;
    platform::TaskBatch<Result> running(workers);
    for (size_t index = 0; index < bands.size(); ++index)
        running.Submit([&work, index] { return work(index); });
    return running.Results();
}

} // namespace

RasterStore::RasterStore(const std::filesystem::path& folder) : m_file(folder) {}

RasterStore::Entry RasterStore::Put(const Raster& raster)
{
    const std::vector<Band> bands = BandsOf(raster);
    const std::vector<Packed> packed = ForEachBand(bands, [&](size_t index) { return Pack(bands[index]); });

    Entry entry{m_end, {}, raster.Width(), raster.Height(), raster.Type()};
    int64_t end = m_end;
    for (const Packed& band : packed) {
        if (!m_file.Write(end, std::as_bytes(std::span(band.bytes.get(), band.size))))
            throw ComError{E_FAIL, L"A page image cannot be written to the temporary folder."};
        entry.bandSizes.push_back(band.size);
        end += static_cast<int64_t>(band.size);
    }
    // Moves on only after every band is written, so that the next Put writes over what a failed
    // one left behind.
    m_end = end;
    return entry;
}

Raster RasterStore::Get(const Entry& entry) const
{
    Raster raster = Raster::Create(entry.width, entry.height, entry.type);
    const std::vector<Band> bands = BandsOf(raster);
    std::vector<Bytef> packed(std::reduce(entry.bandSizes.begin(), entry.bandSizes.end(), size_t{0}));
    std::vector<size_t> starts(entry.bandSizes.size());
    // Each band starts where those before it end: sizes 5, 3 and 4 give starts 0, 5 and 8.
    std::exclusive_scan(entry.bandSizes.begin(), entry.bandSizes.end(), starts.begin(), size_t{0});

    bool isWhole =
        bands.size() == entry.bandSizes.size() && m_file.Read(entry.offset, std::as_writable_bytes(std::span(packed)));
    if (isWhole) {
        // Answers char because a std::vector<bool> would pack the results into bits.
        const std::vector<char> unpacked = ForEachBand(bands, [&](size_t index) -> char {
            return Unpack(packed.data() + starts[index], entry.bandSizes[index], bands[index]);
        });
        isWhole = std::ranges::all_of(unpacked, [](char done) { return done != 0; });
    }
    if (!isWhole)
        throw ComError{E_FAIL, L"A page image cannot be read back from the temporary folder."};
    return raster;
}

} // namespace engine
