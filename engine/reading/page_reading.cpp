/*
 * Takes a page image to its layout: makes a legible copy, reads it, turns the image if the reading
 * does not look upright, and builds the layout from the findings. A page is turned at most once,
 * and the legible copy is made anew after that, since reading and building both rely on it
 * matching the image. Preprocessing does the turning alone.
 */
#include "engine/reading/page_reading.h"

#include "engine/imaging/tones.h"
#include "engine/reading/layout_builder.h"
#include "engine/reading/line_reading.h"
#include "engine/reading/orientation.h"
#include "engine/reading/recogniser_pool.h"

namespace engine {
namespace {

/// A page image as the recogniser wants it: without colours, and dark on light.
struct Legible {
    explicit Legible(ImageDocument& image) : tones(image.Tones()), ink(Converted(tones, ColourType::BlackWhite))
    {
        // Both are inverted together, so that tones and ink keep showing the same page.
        if (IsMostlyBlack(ink)) {
            tones = Raster(pixInvert(nullptr, tones));
            ink = Raster(pixInvert(nullptr, ink));
        }
    }

    // Must stay declared before `ink`, which the constructor converts from it.
    Raster tones;
    Raster ink;
};

class PageReader {
public:
    PageReader(ImageDocument& image, const PageSettings& settings, ReadingProgress& progress)
        : m_image(image), m_progress(progress), m_mayTurn(settings.setUpright && image.CanBeSetUpright()),
          m_page(image), m_languages(ParseLanguages(settings.languages))
    {}

    /// Tries only once; true when it turned the page.
    bool SetUpright()
    {
        // The permission is used up before the attempt, so a second call returns false whatever
        // the first one found.
        if (!std::exchange(m_mayTurn, false))
            return false;
        Rotation lying = Rotation::None;
        const auto detect = [&](Recogniser& recogniser) {
            lying = DetectRotation(recogniser, m_page.ink, m_image.Dpi(), m_progress);
        };
        RunOnRecognisers(m_languages, {detect}, m_progress, m_progress.percent);
        if (lying == Rotation::None)
            return false;
        m_image.SetUpright(lying);
        m_page = Legible(m_image);
        return true;
    }

    LayoutRecord Read()
    {
        // Most pages are upright, and should not wait for the proof of it.
        if (m_image.MeasuredSkew().linesAreVertical)
            SetUpright();
        Findings findings = Recognise();
        // Findings of a blank page fail this test too, but detection then finds no letters and
        // leaves the page as it is.
        if (!LooksUpright(findings) && SetUpright())
            findings = Recognise();

        PageLayout result = BuildLayout(findings, m_image.Pixels(), m_page.tones, m_page.ink, m_image.Dpi());
        m_image.SetInk(std::move(result.ink));
        return std::move(result.layout);
    }

private:
    Findings Recognise()
    {
        // A page without ink gives no findings, and no line reading is started for it.
        l_int32 isBlank = 0;
        pixZero(m_page.ink, &isBlank);
        return isBlank ? Findings{} : ReadPageByLines(m_page.tones, m_image.Dpi(), m_languages, m_progress);
    }

    ImageDocument& m_image;
    ReadingProgress& m_progress;
    bool m_mayTurn;
    Legible m_page;
    Languages m_languages;
};

} // namespace

void PreprocessPage(ImageDocument& image, const PageSettings& settings, ReadingProgress& progress)
{
    // Asked before the reader is built, because building it already converts the whole image.
    if (settings.setUpright && image.CanBeSetUpright())
        PageReader(image, settings, progress).SetUpright();
}

LayoutRecord ProcessPage(ImageDocument& image, const PageSettings& settings, ReadingProgress& progress)
{
    return PageReader(image, settings, progress).Read();
}

} // namespace engine
