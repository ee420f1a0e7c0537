// The image interface under the names and in the shapes of Microsoft's x64 C++ interface, for the hosts of
// Microsoft's compiler; microsoft_exports.def gives each function its decorated name. Where GCC's shape is the same
// (integers, pointers, bool and float pass alike) these pass the call on. Constructors answer the object, and no
// exception leaves: Microsoft's runtime could not catch GCC's.

#include "image_interface/ocr_image.h"

#include <new>

using namespace framework::core::ocr;

extern "C" {

IOCR_Image* QuillornMs_ImageCreate(unsigned char* data, size_t size, size_t width, size_t height, size_t channels,
                                   size_t bits, bool rowsAligned4, bool swapRB) noexcept
{
    try {
        return IOCR_Image::Create(data, size, width, height, channels, bits, rowsAligned4, swapRB);
    } catch (...) {
        return nullptr;
    }
}

bool QuillornMs_SaveBmp(IOCR_Image* image, const char* path) noexcept
{
    return ZQOCR_SaveBMP(image, path);
}

PathHolder* QuillornMs_HolderTake(PathHolder* self, IOCR_PathData* object) noexcept
{
    try {
        return new (self) PathHolder(object);
    } catch (...) {
        // The holder has disposed of the object already.
        return new (self) PathHolder();
    }
}

PathHolder* QuillornMs_HolderCopy(PathHolder* self, const PathHolder* other) noexcept
{
    return new (self) PathHolder(*other);
}

void QuillornMs_HolderDestroy(PathHolder* self) noexcept
{
    self->~PathHolder();
}

// The holder's destructor is its release and nothing more, and leaves the fields as they are, as release does: the
// host's inline assignment then writes them anew.
void QuillornMs_HolderRelease(PathHolder* self) noexcept
{
    self->~PathHolder();
}

// The interface classes hold nothing, and the constructor of a host's class that derives from one sets its own table
// once the one here has returned, so the special members have nothing to do but answer as Microsoft's do.
void* QuillornMs_InterfaceConstruct(void* self) noexcept
{
    return self;
}

void* QuillornMs_InterfaceCopy(void* self, const void* /*other*/) noexcept
{
    return self;
}

void QuillornMs_InterfaceDestroy(void* /*self*/) noexcept {}

} // extern "C"
