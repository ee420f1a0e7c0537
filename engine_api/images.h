#pragma once

#include "engine_api/basics.h"

namespace engine_api {

/// How a bitmap holds its pixels. Its rows are always top row first.
enum class ColourType : LONG {
    /// Eight pixels a byte, most significant bit first; a clear bit is black.
    BlackWhite = 0,
    /// One byte a pixel; 0 is black.
    Gray = 1,
    /// Three bytes a pixel: blue, green, red.
    Colour = 2,
};

constexpr int BitsPerPixel(ColourType type)
{
    return type == ColourType::BlackWhite ? 1 : type == ColourType::Gray ? 8 : 24;
}

constexpr int64_t MinimumPitch(ColourType type, int64_t width)
{
    return (width * BitsPerPixel(type) + 7) / 8;
}

/// Whether rows of `pitch` bytes can hold a bitmap of this size.
constexpr bool IsPossibleBitmap(ColourType type, int64_t width, int64_t height, int64_t pitch)
{
    return width > 0 && height > 0 && pitch >= MinimumPitch(type, width);
}

/// How the page lay in the host's bitmap, or how text lies on the page.
enum class Rotation : LONG {
    Unknown = -1,
    None = 0,
    CounterClockwise = 1,
    Clockwise = 2,
    UpsideDown = 3,
};

enum class CoordinateSpace : LONG {
    /// The bitmap as the host handed it in.
    HostBitmap = 0,
    /// The page image, straightened and set upright. The layout is in this space.
    PageImage = 1,
};

enum ImageFileFormat : LONG {
    IFF_BmpBwUncompressed = 1,
    IFF_BmpGrayUncompressed = 2,
    IFF_BmpColorUncompressed = 3,
    IFF_PngBwPng = 12,
    IFF_PngGrayPng = 13,
    IFF_PngColorPng = 14,
};

enum CorrectSkewMode : LONG {
    CSM_CorrectSkewByHorizontalText = 0x10,
    CSM_CorrectSkewByVerticalText = 0x20,
};

/// How a bitmap or file becomes a page image. A new mode corrects skew. Without a known resolution, it is 300 dpi.
struct IPrepareImageMode : IUnknown {
    /// Whether the page image is straightened, by up to 15 degrees either way, and may be set upright.
    virtual HRESULT put_CorrectSkew(VARIANT_BOOL correct) = 0;
    /// The CorrectSkewMode bits of the text lines that may be used to measure the skew.
    virtual HRESULT put_CorrectSkewMode(LONG mode) = 0;
    /// Hint: the engine may replace a resolution that is missing or implausible.
    virtual HRESULT put_AutoOverwriteResolution(VARIANT_BOOL overwrite) = 0;
    /// Whether the two resolutions below are used in place of the source's own.
    virtual HRESULT put_OverwriteResolution(VARIANT_BOOL overwrite) = 0;
    virtual HRESULT put_XResolutionToOverwrite(LONG dpi) = 0;
    virtual HRESULT put_YResolutionToOverwrite(LONG dpi) = 0;
    /// The colour of the corners that straightening uncovers; white at first.
    virtual HRESULT put_dumpPrepareValue(COLORREF colour) = 0;
    /// Hint: how many reduced copies of the image are worth making.
    virtual HRESULT put_ReducedCopies(LONG count) = 0;
    /// Hint: the image's colours will not be asked for.
    virtual HRESULT put_ColoursUnused(VARIANT_BOOL unused) = 0;
    /// Hint: how much care the image deserves, from 1 (the least) upward.
    virtual HRESULT put_Effort(LONG effort) = 0;
    /// Hint: only the skew value will be asked for.
    virtual HRESULT put_MeasureOnly(VARIANT_BOOL measureOnly) = 0;
};

/// Changes to an image: it is painted, then clipped, then scaled. Regions are copied as they are when added.
struct IImageModification : IUnknown {
    /// The image is cut to the rectangle around all clip regions, as far as that lies inside it.
    virtual HRESULT AddClipRegion(IRegion* region) = 0;
    /// The region is filled with a colour; kNoColour stands for white.
    virtual HRESULT AddPaintRegion(IRegion* region, COLORREF colour) = 0;
    virtual HRESULT clearClipRegions() = 0;
    virtual HRESULT clearPaintRegions() = 0;
    /// The factor for both sides; 1 at first.
    virtual HRESULT setScale(double scale) = 0;
};

/// A rendered piece of an image.
struct IImageHandle : IUnknown {
    /// Lends the piece as a memory bitmap (platform::CreateMemoryBitmap) of the image's colour type.
    virtual HRESULT getBitmap(HBITMAP* bitmap) = 0;
    /// Ends the loan: the engine forgets the bitmap, which is now the caller's to delete.
    virtual HRESULT returnBitmap(HBITMAP* bitmap) = 0;
    /// Frees the piece. The handle itself is still to be released.
    virtual HRESULT closeHandle() = 0;
};

/// The page image in one colour type, as it was when this object was handed out.
struct IImage : IUnknown {
    virtual HRESULT get_Width(LONG* width) = 0;
    virtual HRESULT get_Height(LONG* height) = 0;
    /// Renders a modified copy. A glyph bitmap is the black-and-white image clipped to a character's rectangle.
    virtual HRESULT renderToHandle(IImageModification* modification, IImageHandle** handle) = 0;
    /// Writes a modified copy; `modification` may be null.
    virtual HRESULT WriteToFile(BSTR path, ImageFileFormat format, IImageModification* modification,
                                IUnknown* reserved) = 0;
};

struct ICoordinateConverter : IUnknown {
    /// Moves a point from one space to the other, in place.
    virtual HRESULT ConvertPoint(CoordinateSpace source, CoordinateSpace target, LONG* x, LONG* y) = 0;
};

/// One page's image. It keeps its own copy of the pixels, and stays usable after the document has let go of it.
struct IImageDocument : IUnknown {
    /// The colour type of the source.
    virtual HRESULT get_ImageColorType(ColourType* type) = 0;
    virtual HRESULT get_BlackWhiteImage(IImage** image) = 0;
    virtual HRESULT get_GrayImage(IImage** image) = 0;
    virtual HRESULT get_ColorImage(IImage** image) = 0;
    /// The slope of the source's text lines with y downward: negative for a page turned counter-clockwise. It is known
    /// as soon as the image is open, and 0 without skew correction.
    virtual HRESULT get_skewValue(double* slope) = 0;
    /// The turn that processing undid to set the page upright.
    virtual HRESULT get_PageRotation(Rotation* rotation) = 0;
    virtual HRESULT get_coordConverter(ICoordinateConverter** converter) = 0;
    /// Finds the background colour inside a rectangle. `inverted` is 1 for light text on a dark ground, else 0;
    /// `textColour` receives the colour of the text where the engine knows it.
    virtual HRESULT sampleColour(LONG left, LONG top, LONG right, LONG bottom, LONG inverted, LONG* textColour,
                                 COLORREF* background) = 0;
    /// Paints the modification's paint regions into the page image, for good.
    virtual HRESULT applyModification(IImageModification* modification) = 0;
};

} // namespace engine_api
