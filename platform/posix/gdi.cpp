/*
 * Keeps bitmaps in memory behind GDI's handles and reads single pixels from them.
 * CreateMemoryBitmap makes the pixels and enters them in one table for the whole process;
 * SelectObject looks a handle up and lets a device context share the bitmap, from which GetPixel
 * then reads. Ownership is shared, so the pixels last until the handle is deleted and no context
 * has the bitmap selected.
 */
#include "platform/posix/gdi.h"

#include "platform/memory_bitmap.h"
#include "platform/posix/errors.h"

#include <memory>
#include <mutex>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

inline namespace quillorn_posix {
namespace {

// `description.bmBits` points into `bytes`, which must not be resized once that is set.
struct Bitmap {
    BITMAP description{};
    std::vector<BYTE> bytes;
};

/// Handles are serial numbers, so that a deleted one is never taken for a live one.
class BitmapTable {
public:
    /// What a new device context has selected.
    static inline const HGDIOBJ kStockBitmap = reinterpret_cast<HGDIOBJ>(1);

    HBITMAP Add(std::shared_ptr<const Bitmap> bitmap)
    {
        const std::lock_guard lock(m_mutex);
        // Counts on from the stock bitmap's 1, so the first handle is 2.
        auto* handle = reinterpret_cast<HBITMAP>(++m_lastHandle);
        m_bitmaps.emplace(handle, std::move(bitmap));
        return handle;
    }

    // The answer shares ownership, so it stays usable after the lock is released, even if another
    // thread removes the handle.
    std::shared_ptr<const Bitmap> Find(HGDIOBJ handle)
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_bitmaps.find(handle);
        return found == m_bitmaps.end() ? nullptr : found->second;
    }

    bool Remove(HGDIOBJ handle)
    {
        const std::lock_guard lock(m_mutex);
        return m_bitmaps.erase(handle) != 0;
    }

private:
    std::mutex m_mutex;
    std::unordered_map<HGDIOBJ, std::shared_ptr<const Bitmap>> m_bitmaps;
    uintptr_t m_lastHandle = reinterpret_cast<uintptr_t>(kStockBitmap);
};

BitmapTable g_bitmaps;

} // namespace

struct DeviceContext {
    HGDIOBJ selected = BitmapTable::kStockBitmap;
    std::shared_ptr<const Bitmap> bitmap;
};

int GetObjectW(HGDIOBJ object, int size, void* description)
{
    const auto bitmap = g_bitmaps.Find(object);
    if (!bitmap || size < static_cast<int>(sizeof(BITMAP)))
        return 0;
    *static_cast<BITMAP*>(description) = bitmap->description;
    return sizeof(BITMAP);
}

BOOL DeleteObject(HGDIOBJ object)
{
    if (g_bitmaps.Remove(object))
        return true;
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
}

HDC CreateCompatibleDC(HDC /*device*/)
{
    return new (std::nothrow) DeviceContext;
}

HGDIOBJ SelectObject(HDC context, HGDIOBJ object)
{
    auto bitmap = g_bitmaps.Find(object);
    // The stock bitmap is not in the table, yet selecting it is valid: the context lets go of its
    // bitmap, and GetPixel then answers CLR_INVALID.
    if (!bitmap && object != BitmapTable::kStockBitmap)
        return nullptr;
    context->bitmap = std::move(bitmap);
    return std::exchange(context->selected, object);
}

COLORREF GetPixel(HDC context, int x, int y)
{
    if (!context->bitmap)
        return CLR_INVALID;
    const BITMAP& bitmap = context->bitmap->description;
    if (x < 0 || y < 0 || x >= bitmap.bmWidth || y >= bitmap.bmHeight)
        return CLR_INVALID;

    const BYTE* row = static_cast<const BYTE*>(bitmap.bmBits) + static_cast<size_t>(y) * bitmap.bmWidthBytes;
    switch (bitmap.bmBitsPixel) {
    case 1:
        // The leftmost pixel is the highest bit: x = 10 tests 0x20 in byte 1.
        return row[x / 8] & (0x80 >> x % 8) ? RGB(255, 255, 255) : RGB(0, 0, 0);
    case 8:
        return RGB(row[x], row[x], row[x]);
    default:
        // A pixel's bytes lie blue, green, red: x = 2 has its red in byte 8.
        return RGB(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
    }
}

BOOL DeleteDC(HDC context)
{
    delete context;
    return true;
}

} // namespace quillorn_posix

platform::MemoryBitmap platform::CreateMemoryBitmap(int width, int height, int bitsPerPixel) noexcept
try {
    const size_t pitch = MemoryBitmapPitch(width, height, bitsPerPixel);
    if (pitch == 0)
        return {};
    auto bitmap = std::make_shared<Bitmap>();
    // New bytes are zero, which is black in all three formats. The size has to be final before
    // `rows` is taken.
    bitmap->bytes.resize(pitch * height);
    BYTE* rows = bitmap->bytes.data();
    bitmap->description = {0, width, height, static_cast<LONG>(pitch), 1, static_cast<WORD>(bitsPerPixel), rows};
    // Moving the shared_ptr leaves the Bitmap where it is, so `rows` still points to its pixels.
    return {g_bitmaps.Add(std::move(bitmap)), rows, pitch};
} catch (const std::bad_alloc&) {
    return {};
}
