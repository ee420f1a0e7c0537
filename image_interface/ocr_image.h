#pragma once

// Images over the caller's pixels, their outlines, and BMP files.
//
// An object, and all holders of one path, belong to one thread at a time; separate ones may be used side by side.
// The order of the virtual functions and of the holder's fields is part of the library's binary interface.

#include "platform/export.h"

#include <cstddef>
#include <cstdint>

namespace framework::core::ocr {

enum PathOperator : uint32_t {
    /// A flag on the last point of a closed figure.
    CloseFigure = 1,
    /// The end of a straight segment. Outlines have none.
    LineTo = 2,
    /// Three for each segment: its start, its quadratic control point and its end.
    BezierTo = 4,
    /// The first point of a figure.
    MoveTo = 6,
};

/// Closed figures, one after another. A figure of m segments is a MoveTo and 3m BezierTo points, the last of which
/// repeats the first and carries CloseFigure.
///
/// Pixel (x, y) is the square from (x, y) to (x + 1, y + 1). With y growing downward, outer boundaries run
/// counter-clockwise; holes run clockwise and come after the figure around them.
class QUILLORN_OCR_API IOCR_PathData {
public:
    IOCR_PathData();
    IOCR_PathData(const IOCR_PathData& other);
    IOCR_PathData& operator=(const IOCR_PathData& other);

    /// Destroys the object. The last holder does this.
    virtual void Release() = 0;
    virtual uint32_t GetCount() = 0;
    /// These answer 0 for an index outside 0 to GetCount() - 1.
    virtual PathOperator GetOperator(int i) = 0;
    virtual float GetX(int i) = 0;
    virtual float GetY(int i) = 0;

protected:
    virtual ~IOCR_PathData();
};

template <class T>
struct COCR_ReleaseDeleter {
    void operator()(T* object) const { object->Release(); }
};

/// Shares an object among its copies, with a count that is not atomic. The library provides it for IOCR_PathData.
template <class T, class Deleter>
class COCR_SharedPtr {
public:
    /// Takes over `object`, and disposes of it even when this throws std::bad_alloc. Null gives an empty holder. A host
    /// built with Microsoft's compiler, whom no exception can reach, gets an empty holder in place of std::bad_alloc.
    explicit COCR_SharedPtr(T* object = nullptr);
    COCR_SharedPtr(const COCR_SharedPtr& other) noexcept;
    ~COCR_SharedPtr();

    COCR_SharedPtr& operator=(const COCR_SharedPtr& other) noexcept
    {
        if (this != &other) {
            if (other.m_count)
                ++*other.m_count;
            release();
            m_ptr = other.m_ptr;
            m_count = other.m_count;
        }
        return *this;
    }

    T* get() const noexcept { return m_ptr; }
    T* operator->() const noexcept { return m_ptr; }
    T& operator*() const noexcept { return *m_ptr; }
    explicit operator bool() const noexcept { return m_ptr != nullptr; }

private:
    void release() noexcept;

    T* m_ptr;
    uint64_t* m_count;
};

using PathHolder = COCR_SharedPtr<IOCR_PathData, COCR_ReleaseDeleter<IOCR_PathData>>;

// The count is made and freed inside the library, whose allocator need not be the host's.
template <>
QUILLORN_OCR_API PathHolder::COCR_SharedPtr(IOCR_PathData* object);
template <>
QUILLORN_OCR_API PathHolder::COCR_SharedPtr(const PathHolder& other) noexcept;
template <>
QUILLORN_OCR_API PathHolder::~COCR_SharedPtr();
template <>
QUILLORN_OCR_API void PathHolder::release() noexcept;

class QUILLORN_OCR_API IOCR_Image {
public:
    IOCR_Image();
    IOCR_Image(const IOCR_Image& other);
    IOCR_Image& operator=(const IOCR_Image& other);

    /// A new image, to be ended with Release. Never null; throws std::bad_alloc. A host built with Microsoft's
    /// compiler, whom no exception can reach, gets null in place of std::bad_alloc.
    ///
    ///     channels  bits   a row of `data`
    ///     1         1      eight pixels a byte, most significant bit first; a set bit is ink
    ///     1         other  a byte of gray for each pixel
    ///     3         any    red, green and blue bytes; with `swapRB`, blue, green and red
    ///
    /// `data` must hold `height` rows, each padded to a multiple of 4 bytes if `rowsAligned4`; `size` is not read.
    /// Three channels are copied. One channel is read in place, so `data` must then outlive the image.
    /// The image has no pixels for null data, any other channel count, or a side outside 1 to 32,767.
    static IOCR_Image* Create(unsigned char* data, size_t size, size_t width, size_t height, size_t channels,
                              size_t bits, bool rowsAligned4, bool swapRB);

    /// Destroys the object.
    virtual void Release() = 0;

    /// The outlines of a 1-bit image as it is now, without specks and holes of one or two pixels. The path may outlive
    /// the image. Any other image gives an empty holder. Running out of memory shows as std::bad_alloc, an empty holder
    /// or a path of no points; on Windows, where hosts of either compiler share this function, never as an exception.
    ///
    /// This is meant for glyphs: on dithered pictures the time grows with the cube of the side.
#if QUILLORN_OCR_SPELLED_OUT_ABI
    /// Makes the holder in `result`, which is raw storage or an empty holder, and answers `result`.
    virtual PathHolder* GetPathData(PathHolder* result) = 0;
    PathHolder GetPathData()
    {
        PathHolder path;
        GetPathData(&path);
        return path;
    }
#else
    virtual PathHolder GetPathData() = 0;
#endif

protected:
    virtual ~IOCR_Image();
};

/// Writes an image made by IOCR_Image::Create as an uncompressed BMP file. False for a null argument, an image without
/// pixels, or a file that could not be written.
QUILLORN_OCR_API bool ZQOCR_SaveBMP(IOCR_Image* image, const char* path);

} // namespace framework::core::ocr
