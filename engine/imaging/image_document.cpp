/*
 * Carries one page from its source to the finished page image and hands out views of it. Load
 * fills m_source, MeasuredSkew finds the slope on it, and Pixels makes m_pixels from both, or
 * reads from m_store once the page is stowed. Replace takes in new pixels, and Move also extends
 * m_hostToPage. Skew and rotation outlive Unload, so a page read again comes out in the same
 * position.
 */
#include "engine/imaging/image_document.h"

#include "engine/imaging/evenly_lit.h"
#include "engine/imaging/image_view.h"
#include "engine/imaging/tones.h"

namespace engine {

int ResolutionFor(const PrepareSettings& settings, int own)
{
    constexpr int kLowestDpi = 70;
    constexpr int kHighestDpi = 2400;
    const int dpi = settings.overwriteResolution ? settings.yResolution : own;
    // A resolution outside the range, the 0 of an unknown one included, becomes 300: 72 stays 72,
    // while 0 and 2401 give 300.
    return dpi >= kLowestDpi && dpi <= kHighestDpi ? dpi : kDefaultDpi;
}

ImageDocument::ImageDocument(SourceImage image, const PrepareSettings& settings)
    : m_settings(settings), m_dpi(image.dpi), m_source(std::move(image.raster))
{}

ImageDocument::ImageDocument(std::function<SourceImage()> load, const PrepareSettings& settings)
    : m_settings(settings), m_load(std::move(load))
{}

void ImageDocument::Load()
{
    if (m_source || m_pixels || m_store)
        return;
    SourceImage image = m_load();
    m_source = std::move(image.raster);
    m_dpi = image.dpi;
}

void ImageDocument::Unload()
{
    // m_load is empty for a page handed over as pixels and for one that has been painted; neither
    // could be read again as it is, so they stay.
    if (m_load)
        m_source = m_pixels = m_ink = m_measuredTones = {};
}

void ImageDocument::Stow(std::shared_ptr<RasterStore> store)
{
    // Pixels must run before m_store is set, for afterwards it reads from the store instead.
    m_stored = store->Put(Pixels());
    m_store = std::move(store);
    m_pixels = m_ink = m_measuredTones = {};
}

Raster ImageDocument::Pixels()
{
    if (m_store)
        return m_store->Get(m_stored);
    if (!m_pixels) {
        // MeasuredSkew loads only while the skew is unknown; after Unload it is known, and this
        // call is what brings the source back.
        Load();
        const MovedRaster straight = Straightened(m_source, MeasuredSkew().slope, m_settings.cornerColour);
        m_hostBounds = m_source.Bounds();
        // Assigned, not appended, so that remaking the page after Unload starts the map afresh;
        // Move then adds the turn.
        m_hostToPage = straight.fromSource;
        Move(engine::SetUpright(straight.raster, m_lying));
        m_source = {};
    }
    return m_pixels;
}

Raster ImageDocument::Tones()
{
    const Raster page = Pixels();
    const bool isLevel = MeasuredSkew().slope == 0;
    // Taken out even when the page is skewed: these tones show the source before it was
    // straightened, so they serve a level page only.
    const Raster measured = std::exchange(m_measuredTones, {});
    if (isLevel)
        return measured ? measured : EvenlyLit(page);
    const Raster tones = page.Type() == ColourType::Colour ? Converted(page, ColourType::Gray) : page;
    const SourceArea source(m_hostToPage, m_hostBounds);
    return EvenlyLit(CornersHidden({tones, m_hostToPage}, m_hostBounds),
                     [&](const RECT& rect) { return source.Contains(rect); });
}

const Skew& ImageDocument::MeasuredSkew()
{
    if (!m_skew) {
        Load();
        m_skew = Skew{};
        if (m_settings.correctSkew) {
            m_measuredTones = EvenlyLit(m_source);
            m_skew = MeasureSkew(m_measuredTones, m_settings.correctSkewMode);
        }
    }
    return *m_skew;
}

void ImageDocument::SetUpright(Rotation lying)
{
    m_measuredTones = {};
    Move(engine::SetUpright(Pixels(), lying));
    // Set last, since Pixels above may only now make the image and would then turn it by m_lying
    // as well.
    m_lying = lying;
}

void ImageDocument::SetInk(Raster ink)
{
    if (m_pixels && m_pixels.Type() != ColourType::BlackWhite)
        m_ink = std::move(ink);
}

void ImageDocument::Replace(Raster pixels)
{
    const RECT bounds = pixels.Bounds();
    if (m_store)
        m_stored = m_store->Put(pixels);
    else
        m_pixels = std::move(pixels);
    m_bounds = bounds;
    m_ink = {};
}

void ImageDocument::Move(MovedRaster moved)
{
    Replace(std::move(moved.raster));
    m_hostToPage = m_hostToPage.Then(moved.fromSource);
}

InterfacePtr<IImage> ImageDocument::ViewAs(ColourType type)
{
    Raster raster = type == ColourType::BlackWhite && m_ink ? m_ink : Converted(Pixels(), type);
    return MakeImageView(std::move(raster), m_dpi);
}

HRESULT ImageDocument::get_ImageColorType(ColourType* type)
{
    // A stowed page answers from its entry, without being read back and unpacked.
    return Answer(type, [&] { return m_store ? m_stored.type : Pixels().Type(); });
}

HRESULT ImageDocument::get_BlackWhiteImage(IImage** image)
{
    return Answer(image, [&] { return ViewAs(ColourType::BlackWhite); });
}

HRESULT ImageDocument::get_GrayImage(IImage** image)
{
    return Answer(image, [&] { return ViewAs(ColourType::Gray); });
}

HRESULT ImageDocument::get_ColorImage(IImage** image)
{
    return Answer(image, [&] { return ViewAs(ColourType::Colour); });
}

HRESULT ImageDocument::get_skewValue(double* slope)
{
    return Answer(slope, [&] { return MeasuredSkew().slope; });
}

HRESULT ImageDocument::get_PageRotation(Rotation* rotation)
{
    return Answer(rotation, m_lying);
}

HRESULT ImageDocument::get_coordConverter(ICoordinateConverter** converter)
{
    return Answer(converter, [&] {
        // The map is known once the page image has been made.
        if (!m_store)
            Pixels();
        return MakeCoordinateConverter(m_hostToPage);
    });
}

HRESULT ImageDocument::sampleColour(LONG left, LONG top, LONG right, LONG bottom, LONG /*inverted*/,
                                    LONG* /*textColour*/, COLORREF* background)
{
    return Answer(background, [&] { return GroundColour(Pixels(), {left, top, right, bottom}); });
}

HRESULT ImageDocument::applyModification(IImageModification* modification)
{
    return Call([&] {
        // Only the paint is taken: a clip or a scale would change the page's size, and
        // m_hostToPage would no longer fit it.
        const Modification painting{ModificationOf(modification).paint, std::nullopt};
        if (painting.paint.empty())
            return;
        m_measuredTones = {};
        if (m_pixels && m_pixels.IsOnlyHolder()) {
            // Nothing else sees these pixels, so a page's worth of painting need not copy the page first.
            for (const PaintedRect& paint : painting.paint)
                m_pixels.Fill(paint.rect, paint.colour);
            m_ink = {};
        } else {
            // Reached when pixels are shared, stowed or not made yet. Modified paints a copy, so
            // views handed out earlier keep what they show.
            Replace(Modified(Pixels(), painting));
        }
        m_load = nullptr;
    });
}

} // namespace engine
