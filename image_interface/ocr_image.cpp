#include "image_interface/ocr_image.h"

#include "image_interface/internal/image.h"
#include "image_kit/io/bmp_writer.h"

#include <memory>

namespace framework::core::ocr {

IOCR_PathData::IOCR_PathData() = default;
IOCR_PathData::IOCR_PathData(const IOCR_PathData& /*other*/) = default;
IOCR_PathData& IOCR_PathData::operator=(const IOCR_PathData& /*other*/) = default;
IOCR_PathData::~IOCR_PathData() = default;

template <class T, class Deleter>
COCR_SharedPtr<T, Deleter>::COCR_SharedPtr(T* object)
{
    std::unique_ptr<T, Deleter> owned(object);
    m_count = owned ? new uint64_t(1) : nullptr;
    m_ptr = owned.release();
}

template <class T, class Deleter>
COCR_SharedPtr<T, Deleter>::COCR_SharedPtr(const COCR_SharedPtr& other) noexcept
    : m_ptr(other.m_ptr), m_count(other.m_count)
{
    if (m_count)
        ++*m_count;
}

template <class T, class Deleter>
COCR_SharedPtr<T, Deleter>::~COCR_SharedPtr()
{
    release();
}

template <class T, class Deleter>
void COCR_SharedPtr<T, Deleter>::release() noexcept
{
    if (m_count && --*m_count == 0) {
        Deleter()(m_ptr);
        delete m_count;
    }
}

template class COCR_SharedPtr<IOCR_PathData, COCR_ReleaseDeleter<IOCR_PathData>>;

IOCR_Image::IOCR_Image() = default;
IOCR_Image::IOCR_Image(const IOCR_Image& /*other*/) = default;
IOCR_Image& IOCR_Image::operator=(const IOCR_Image& /*other*/) = default;
IOCR_Image::~IOCR_Image() = default;

IOCR_Image* IOCR_Image::Create(unsigned char* data, size_t /*size*/, size_t width, size_t height, size_t channels,
                               size_t bits, bool rowsAligned4, bool swapRB)
{
    return new COCR_Image(data, {width, height, channels, bits}, rowsAligned4, swapRB);
}

bool ZQOCR_SaveBMP(IOCR_Image* image, const char* path)
{
    const kit::RasterImage* raster = image ? static_cast<COCR_Image*>(image)->Raster() : nullptr;
    return raster && path && kit::RasterImage_SaveBmp(raster, path) > 0;
}

} // namespace framework::core::ocr
