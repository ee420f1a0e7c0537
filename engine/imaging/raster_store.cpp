#include "engine/imaging/raster_store.h"

#include <zlib.h>

namespace engine {
namespace {

Bytef* BytesOf(const Raster& raster)
{
    return reinterpret_cast<Bytef*>(raster.Row(0));
}

/// The largest area keeps a colour image below 4 GB, which zlib's counts hold on Windows too.
uLong ByteCount(const Raster& raster)
{
    return static_cast<uLong>(sizeof(l_uint32) * pixGetWpl(raster) * raster.Height());
}

} // namespace

RasterStore::RasterStore(const std::filesystem::path& folder) : m_file(folder) {}

RasterStore::Entry RasterStore::Put(const Raster& raster)
{
    uLongf size = compressBound(ByteCount(raster));
    const auto packed = std::make_unique_for_overwrite<Bytef[]>(size);
    if (compress2(packed.get(), &size, BytesOf(raster), ByteCount(raster), Z_BEST_SPEED) != Z_OK)
        throw std::bad_alloc();
    if (!m_file.Write(m_end, std::as_bytes(std::span(packed.get(), size))))
        throw ComError{E_FAIL, L"A page image cannot be written to the temporary folder."};
    const int64_t offset = std::exchange(m_end, m_end + static_cast<int64_t>(size));
    return {offset, size, raster.Width(), raster.Height(), raster.Type()};
}

Raster RasterStore::Get(const Entry& entry) const
{
    std::vector<Bytef> packed(entry.size);
    Raster raster = Raster::Create(entry.width, entry.height, entry.type);
    uLongf size = ByteCount(raster);
    if (!m_file.Read(entry.offset, std::as_writable_bytes(std::span(packed))) ||
        uncompress(BytesOf(raster), &size, packed.data(), static_cast<uLong>(entry.size)) != Z_OK)
        throw ComError{E_FAIL, L"A page image cannot be read back from the temporary folder."};
    return raster;
}

} // namespace engine
