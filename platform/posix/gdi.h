#pragma once

#include "platform/posix/types.h"

inline namespace quillorn_posix {

/// 0x00BBGGRR.
using COLORREF = DWORD;
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

constexpr COLORREF RGB(BYTE red, BYTE green, BYTE blue)
{
    return red | green << 8 | blue << 16;
}

// The only objects are the bitmaps of platform::CreateMemoryBitmap.
using HGDIOBJ = void*;
using HBITMAP = struct BitmapHandle*;
using HDC = struct DeviceContext*;

struct BITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    void* bmBits;
};

QUILLORN_EXPORT int GetObjectW(HGDIOBJ object, int size, void* description);
QUILLORN_EXPORT BOOL DeleteObject(HGDIOBJ object);

QUILLORN_EXPORT HDC CreateCompatibleDC(HDC device);
QUILLORN_EXPORT HGDIOBJ SelectObject(HDC context, HGDIOBJ object);
QUILLORN_EXPORT COLORREF GetPixel(HDC context, int x, int y);
QUILLORN_EXPORT BOOL DeleteDC(HDC context);

inline constexpr DWORD TCI_SRCLOCALE = 0x1000;

struct CHARSETINFO {
    UINT ciCharset;
};

/// Knows TCI_SRCLOCALE alone, for which `source` is the locale identifier itself and not its address.
QUILLORN_EXPORT BOOL TranslateCharsetInfo(DWORD* source, CHARSETINFO* info, DWORD sourceKind);

} // namespace quillorn_posix
