/*
 * Gives the public classes their compiled bodies, counts the holders of a path and hands image
 * calls to the internal code. Holders of one path share a pointer and a count on the heap; copying
 * raises the count, and the release that brings it to 0 ends both. An empty holder has a null
 * count, which copying and releasing skip.
 */
#include "image_interface/ocr_image.h"

#include "image_interface/internal/image.h"
#include "image_kit/io/bmp_writer.h"

#include <memory>

namespace framework::core::ocr {

IOCR_PathData::IOCR_PathData() = default;
IOCR_PathData::IOCR_PathData(const IOCR_PathData& /*other*/) = default;
IOCR_PathData& IOCR_PathData::operator=(const IOCR_PathData& /*other*/) = default;
IOCR_PathData::~IOCR_PathData() = default;

template <>
PathHolder::COCR_SharedPtr(IOCR_PathData* object)
{
    // Owns the object while the count is allocated, so it is released if that throws.
    std::unique_ptr<IOCR_PathData, COCR_ReleaseDeleter<IOCR_PathData>> owned(object);
    m_count = owned ? new uint64_t(1) : nullptr;
    m_ptr = owned.release();
}

template <>
PathHolder::COCR_SharedPtr(const PathHolder& other) noexcept : m_ptr(other.m_ptr), m_count(other.m_count)
{
    if (m_count)
        ++*m_count;
}

template <>
PathHolder::~COCR_SharedPtr()
{
    release();
}

template <>
void PathHolder::release() noexcept
{
    // Both fields keep their old values, so the caller must overwrite them or be the destructor.
    if (m_count && --*m_count == 0) {
        COCR_ReleaseDeleter<IOCR_PathData>()(m_ptr);
        delete m_count;
    }
}

IOCR_Image::IOCR_Image() = default;
IOCR_Image::IOCR_Image(const IOCR_Image& /*other*/) = default;
IOCR_Image& IOCR_Image::operator=(const IOCR_Image& /*other*/) = default;
IOCR_Image::~IOCR_Image() = default;

IOCR_Image* IOCR_Image::Create(unsigned char* data, size_t /*size*/, size_t width, size_t height, size_t channels,
                               size_t bits, bool rowsAligned4, bool swapRB)
{
    return MakeImage(data, {width, height, channels, bits}, rowsAligned4, swapRB);
}

bool ZQOCR_SaveBMP(IOCR_Image* image, const char* path)
{
    const kit::RasterImage* raster = image ? RasterOf(*image) : nullptr;
    return raster && path && kit::RasterImage_SaveBmp(raster, path) > 0;
}

} // namespace framework::core::ocr
