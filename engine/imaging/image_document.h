#pragma once

#include "engine/imaging/raster_store.h"
#include "engine/imaging/straightening.h"
#include "engine/objects/parameter_objects.h"

#include <functional>
#include <optional>

namespace engine {

inline constexpr int kDefaultDpi = 300;

/// The resolution that an image is taken to have; `own` is 0 when its source does not say.
int ResolutionFor(const PrepareSettings& settings, int own);

struct SourceImage {
    Raster raster;
    int dpi = kDefaultDpi;
};

/// A page's image. Each piece of work is put off until its result is asked for, so that it falls to the thread that
/// processes the page; while that runs, no other thread may use the object.
class ImageDocument final : public ComObject<IImageDocument> {
public:
    ImageDocument(SourceImage image, const PrepareSettings& settings);
    /// A page of a file, which `load` reads whenever it is needed.
    ImageDocument(std::function<SourceImage()> load, const PrepareSettings& settings);

    /// Reads the page from its file, unless it is at hand.
    void Load();
    /// Frees the pixels if they can be read from their file again.
    void Unload();
    /// Moves the pixels to a store, for good. They stay in memory if this throws.
    void Stow(std::shared_ptr<RasterStore> store);

    /// The page image: straightened, set upright and painted.
    Raster Pixels();
    /// The page image as it is read: without colours, with the light evened out where it varies, and without corners,
    /// whose contrast with dark paper can outdo that of the ink.
    Raster Tones();
    const Skew& MeasuredSkew();
    /// These two hold from the first call of Pixels on.
    RECT Bounds() const { return m_bounds; }
    /// The pixels of the page as it came or, once it is straightened, as it is; what the memory for reading it grows
    /// with. 0 before it is loaded.
    int64_t Area() const;
    int Dpi() const { return m_dpi; }

    /// Whether the page may be turned and has not been yet.
    bool CanBeSetUpright() const { return m_settings.correctSkew && m_lying == Rotation::None; }
    void SetUpright(Rotation lying);
    /// Gives a gray or colour page a better black-and-white image than one threshold does.
    void SetInk(Raster ink);

    HRESULT get_ImageColorType(ColourType* type) override;
    HRESULT get_BlackWhiteImage(IImage** image) override;
    HRESULT get_GrayImage(IImage** image) override;
    HRESULT get_ColorImage(IImage** image) override;
    HRESULT get_skewValue(double* slope) override;
    HRESULT get_PageRotation(Rotation* rotation) override;
    HRESULT get_coordConverter(ICoordinateConverter** converter) override;
    HRESULT sampleColour(LONG left, LONG top, LONG right, LONG bottom, LONG inverted, LONG* textColour,
                         COLORREF* background) override;
    HRESULT applyModification(IImageModification* modification) override;

private:
    void Replace(Raster pixels);
    void Move(MovedRaster moved);
    InterfacePtr<IImage> ViewAs(ColourType type);

    PrepareSettings m_settings;
    std::function<SourceImage()> m_load;
    int m_dpi = kDefaultDpi;

    // At most one of the three holds the page: as it came, as the page image, or stowed.
    Raster m_source;
    Raster m_pixels;
    std::shared_ptr<RasterStore> m_store;
    RasterStore::Entry m_stored;

    Raster m_ink;
    std::optional<Skew> m_skew;
    /// The page as Tones gives it, from the measurement of the skew, until the pixels change or Tones takes it. A page
    /// whose skew is 0 is not turned, and these are its tones.
    Raster m_measuredTones;
    Rotation m_lying = Rotation::None;
    AffineMap m_hostToPage;
    RECT m_hostBounds = {};
    RECT m_bounds = {};
};

} // namespace engine
