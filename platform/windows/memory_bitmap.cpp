#include "platform/memory_bitmap.h"

platform::MemoryBitmap platform::CreateMemoryBitmap(int width, int height, int bitsPerPixel) noexcept
{
    const size_t pitch = MemoryBitmapPitch(width, height, bitsPerPixel);
    if (pitch == 0)
        return {};

    struct {
        BITMAPINFOHEADER header;
        RGBQUAD palette[256];
    } info{};
    info.header.biSize = sizeof info.header;
    info.header.biWidth = width;
    info.header.biHeight = -height; // top row first
    info.header.biPlanes = 1;
    info.header.biBitCount = static_cast<WORD>(bitsPerPixel);
    info.header.biCompression = BI_RGB;

    const int shades = bitsPerPixel <= 8 ? 1 << bitsPerPixel : 0;
    for (int i = 0; i < shades; ++i) {
        const auto gray = static_cast<BYTE>(i * 255 / (shades - 1));
        info.palette[i] = {gray, gray, gray, 0};
    }

    void* rows = nullptr;
    HBITMAP handle = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &rows, nullptr, 0);
    return {handle, static_cast<uint8_t*>(rows), pitch};
}
