#include "engine/imaging/raster_store.h"

#include <zlib.h>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

Bytef* BytesOf(const Raster& raster)
{
    return reinterpret_cast<Bytef*>(raster.Row(0));
}

uLong ByteCount(const Raster& raster)
{
    return sizeof(l_uint32) * pixGetWpl(raster) * raster.Height();
}

} // namespace

RasterStore::RasterStore(const std::filesystem::path& folder)
{
    std::string name = folder / "ocrPagesXXXXXX";
    m_file = mkostemp(name.data(), O_CLOEXEC);
    if (m_file < 0)
        throw ComError{E_FAIL, L"No file can be made in the temporary folder."};
    unlink(name.c_str());
}

RasterStore::~RasterStore()
{
    close(m_file);
}

RasterStore::Entry RasterStore::Put(const Raster& raster)
{
    uLongf size = compressBound(ByteCount(raster));
    const auto packed = std::make_unique_for_overwrite<Bytef[]>(size);
    if (compress2(packed.get(), &size, BytesOf(raster), ByteCount(raster), Z_BEST_SPEED) != Z_OK)
        throw std::bad_alloc();
    if (pwrite(m_file, packed.get(), size, m_end) != static_cast<ssize_t>(size))
        throw ComError{E_FAIL, L"A page image cannot be written to the temporary folder."};
    const int64_t offset = std::exchange(m_end, m_end + static_cast<int64_t>(size));
    return {offset, size, raster.Width(), raster.Height(), raster.Type()};
}

Raster RasterStore::Get(const Entry& entry) const
{
    std::vector<Bytef> packed(entry.size);
    Raster raster = Raster::Create(entry.width, entry.height, entry.type);
    uLongf size = ByteCount(raster);
    if (pread(m_file, packed.data(), entry.size, entry.offset) != std::ssize(packed) ||
        uncompress(BytesOf(raster), &size, packed.data(), entry.size) != Z_OK)
        throw ComError{E_FAIL, L"A page image cannot be read back from the temporary folder."};
    return raster;
}

} // namespace engine
