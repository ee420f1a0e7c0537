#pragma once

// What all of the engine's interfaces have in common.
//
// - Every call answers an HRESULT and throws nothing. A failure leaves error information that says what was wrong on
//   the calling thread (platform::SetErrorDescription), and leaves its out-parameters as they were.
// - An object handed out carries one reference, which the caller releases; a BSTR handed out is the caller's to free.
//   Where an engine has no such object it hands out null and answers S_OK.
// - An object handed in was made by the same engine, the two callback interfaces excepted.
// - All calls come from one thread at a time. Callbacks arrive on that thread, inside the call that causes them.
// - Rectangles are in pixels, y growing downward; their right and bottom edges lie outside them.
// - Colours are COLORREF values, 0x00BBGGRR.
// - An argument named `reserved` is null. A property described as a hint may be ignored.

#include "platform/win32.h"

#include <cstdint>

namespace engine_api {

inline constexpr COLORREF kBlack = 0x000000;
inline constexpr COLORREF kWhite = 0xFFFFFF;
inline constexpr COLORREF kNoColour = 0xFFFFFFFF;

constexpr VARIANT_BOOL ToVariantBool(bool value)
{
    return value ? VARIANT_TRUE : VARIANT_FALSE;
}

/// A list of objects, indexed from 0.
template <class Element>
struct ICollection : IUnknown {
    virtual HRESULT get_Count(LONG* count) = 0;
    virtual HRESULT get_Element(LONG index, Element** element) = 0;
};

/// A list of integers, indexed from 0 and empty at first.
struct IIntsCollection : IUnknown {
    virtual HRESULT get_Count(LONG* count) = 0;
    virtual HRESULT get_Element(LONG index, LONG* value) = 0;
    /// Appends a value.
    virtual HRESULT Add(LONG value) = 0;
};

struct IRectangle : IUnknown {
    virtual HRESULT get_Left(LONG* left) = 0;
    virtual HRESULT get_Top(LONG* top) = 0;
    virtual HRESULT get_Right(LONG* right) = 0;
    virtual HRESULT get_Bottom(LONG* bottom) = 0;
};

/// A set of pixels. The region of a word, character or block is a copy: changing it does not change the page.
struct IRegion : IUnknown {
    /// Adds a rectangle; an empty one adds nothing.
    virtual HRESULT AddRect(LONG left, LONG top, LONG right, LONG bottom) = 0;
    /// Takes a symbol's rectangle out of the region, so that the symbol survives when the region is painted.
    virtual HRESULT applySymbolRect(LONG left, LONG top, LONG right, LONG bottom) = 0;
    /// Tells whether the whole rectangle lies inside the region.
    virtual HRESULT testRect(LONG left, LONG top, LONG right, LONG bottom, VARIANT_BOOL* inside) = 0;
    /// Makes the region empty.
    virtual HRESULT clearRects() = 0;
    /// The smallest rectangle around the region; all zero for an empty one.
    virtual HRESULT get_BoundingRectangle(IRectangle** rectangle) = 0;
};

} // namespace engine_api
