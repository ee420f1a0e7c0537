/*
 * Serves a raster through IImage, as a bitmap handle or as a BMP or PNG file, with a caller's
 * changes applied on the way. Both outputs go through Modified, which clips, paints and then
 * scales a copy, so one view can be rendered again and again with different changes. A file is
 * converted to the colour type of its format only after that.
 */
#include "engine/imaging/image_view.h"

#include "engine/imaging/bitmap_rows.h"
#include "engine/imaging/tones.h"
#include "engine/objects/region.h"
#include "platform/paths.h"
#include "platform/whole_file.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Raster Scaled(const Raster& raster, double scale)
{
    // Written this way round, the test refuses NaN too.
    if (!(scale > 0))
        throw ComError{E_INVALIDARG, L"The scale of an image must be above 0."};
    const auto scaled = [&](int side) {
        // A tiny scale still leaves one pixel. A huge one stops at 32768, which fits an int and is
        // one more than CheckRasterSize lets through, so it is refused there.
        return static_cast<int>(std::clamp(std::round(side * scale), 1.0, kMaxRasterSide + 1.0));
    };
    const int width = scaled(raster.Width());
    const int height = scaled(raster.Height());
    CheckRasterSize(width, height);
    // Sampling bits would drop thin strokes.
    const Raster tones = raster.Type() == ColourType::BlackWhite ? Converted(raster, ColourType::Gray) : raster;
    return Converted(Raster(pixScaleToSize(tones, width, height)), raster.Type());
}

struct Encoding {
    ColourType type;
    int format;
};

Encoding EncodingOf(ImageFileFormat format)
{
    switch (format) {
    case IFF_BmpBwUncompressed:
        return {ColourType::BlackWhite, IFF_BMP};
    case IFF_BmpGrayUncompressed:
        return {ColourType::Gray, IFF_BMP};
    case IFF_BmpColorUncompressed:
        return {ColourType::Colour, IFF_BMP};
    case IFF_PngBwPng:
        return {ColourType::BlackWhite, IFF_PNG};
    case IFF_PngGrayPng:
        return {ColourType::Gray, IFF_PNG};
    case IFF_PngColorPng:
        return {ColourType::Colour, IFF_PNG};
    }
    throw ComError{E_INVALIDARG, L"There is no image format " + std::to_wstring(format) + L"."};
}

class ImageView final : public ComObject<IImage> {
public:
    ImageView(Raster raster, int dpi) : m_raster(std::move(raster)), m_dpi(dpi) {}

    HRESULT get_Width(LONG* width) override { return Answer(width, m_raster.Width()); }
    HRESULT get_Height(LONG* height) override { return Answer(height, m_raster.Height()); }

    HRESULT renderToHandle(IImageModification* modification, IImageHandle** handle) override
    {
        return Answer(
            handle, [&] { return MakeImageHandle(MemoryBitmapOf(Modified(m_raster, ModificationOf(modification)))); });
    }

    HRESULT WriteToFile(BSTR path, ImageFileFormat format, IImageModification* modification, IUnknown*) override
    {
        return Call([&] {
            const Encoding encoding = EncodingOf(format);
            const Modification changes = ModificationOf(modification);
            const Raster raster = Converted(Modified(m_raster, changes), encoding.type);
            // The resolution scales with the pixels, so that the printed size stays: 300 dpi at a
            // scale of 0.5 become 150.
            const auto dpi = static_cast<int>(std::lround(m_dpi * changes.scale));
            pixSetResolution(raster, dpi, dpi);

            l_uint8* bytes = nullptr;
            size_t size = 0;
            const bool failed = pixWriteMem(&bytes, &size, raster, encoding.format);
            // Owns the buffer before the failure is looked at, so that it is freed on each way
            // out, a failing file write included.
            const std::unique_ptr<l_uint8, decltype(&lept_free)> owner(bytes, lept_free);
            if (failed)
                throw std::bad_alloc();
            platform::WriteWholeFile(platform::NativePath(&Required(path)),
                                     {reinterpret_cast<const char*>(bytes), size});
        });
    }

private:
    // Its pixels may be shared with the page it came from, so they are only read here.
    Raster m_raster;
    int m_dpi;
};

} // namespace

Raster Modified(const Raster& raster, const Modification& changes)
{
    // Clipping comes first, so that a glyph costs no more than its own pixels.
    const RECT clip = Intersection(changes.clip.value_or(raster.Bounds()), raster.Bounds());
    if (IsEmpty(clip))
        throw ComError{E_INVALIDARG, L"The clip region holds no pixel of the image."};
    Raster piece = raster.Clipped(clip);
    // Paint is given in the coordinates of the whole image. With a clip from (90, 0) to (100, 50),
    // paint from (95, 10) to (130, 20) is cut at 100 and lands at (5, 10) to (10, 20) of the
    // piece. Later rectangles cover earlier ones.
    for (const PaintedRect& paint : changes.paint)
        if (const RECT inside = Intersection(paint.rect, clip); !IsEmpty(inside))
            piece.Fill(Moved(inside, -clip.left, -clip.top), paint.colour);
    return changes.scale == 1.0 ? piece : Scaled(piece, changes.scale);
}

InterfacePtr<IImage> MakeImageView(Raster raster, int dpi)
{
    return Make<ImageView>(std::move(raster), dpi);
}

} // namespace engine
