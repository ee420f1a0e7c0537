/*
 * Looks at single pixels of a GDI bitmap through a memory device context that lasts for one probe.
 * Both probes pass their test as a lambda to a shared helper, which selects the bitmap, reads its
 * size and cleans up on every way out.
 */
#include "Src/own/pixel_probes.h"

#include "Src/own/scope_exit.h"

#include <iostream>

namespace own {
namespace {

bool Complain(const char* message)
{
    std::cerr << message << std::endl;
    return false;
}

/// Answers `probe(context, description)` while the bitmap is selected into a device context.
template <class Probe>
bool WithSelectedBitmap(HBITMAP bitmap, Probe probe)
{
    HDC context = CreateCompatibleDC(nullptr);
    if (!context)
        return Complain("Failed to create compatible DC.");
    const ScopeExit deleteContext([&] { DeleteDC(context); });

    HGDIOBJ previous = SelectObject(context, bitmap);
    if (!previous)
        return Complain("Failed to select bitmap into DC.");
    // Runs before deleteContext, as locals are destroyed in reverse order, so the bitmap is out of
    // the context when that is deleted.
    const ScopeExit selectBack([&] { SelectObject(context, previous); });

    BITMAP description{};
    if (!GetObjectW(bitmap, sizeof description, &description))
        return Complain("Failed to get bitmap information.");
    return probe(context, description);
}

} // namespace

bool FindColorPixel(HBITMAP bitmap, COLORREF colour, int& x, int& y)
{
    return WithSelectedBitmap(bitmap, [&](HDC context, const BITMAP& description) {
        // The caller's x and y are the loop counters, so on a match they already hold the pixel.
        // If the bitmap cannot be selected, they keep their earlier values.
        for (y = 0; y < description.bmHeight; ++y)
            for (x = 0; x < description.bmWidth; ++x)
                if (GetPixel(context, x, y) == colour)
                    return true;
        x = y = -1;
        return false;
    });
}

bool IsBlackPixel(HBITMAP bitmap, int x, int y)
{
    return WithSelectedBitmap(bitmap, [&](HDC context, const BITMAP& description) {
        constexpr COLORREF kColourBits = 0xFFFFFF;
        // The coordinates may come from another bitmap: the paragraph reader finds them in the
        // colour clip and asks about them in the black-and-white one.
        if (x < 0 || y < 0 || x >= description.bmWidth || y >= description.bmHeight)
            return Complain("Coordinates are out of bounds.");
        return (GetPixel(context, x, y) & kColourBits) == 0;
    });
}

} // namespace own
