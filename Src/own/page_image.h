#pragma once

// Opening a page image in the engine, and getting at it there.

#include "Src/own/engine_calls.h"
#include "Src/own/results.h"

#include <optional>

namespace own {

/// What the engine is to do with an image that it opens.
struct PrepareSettings {
    /// Straighten the image by its lines of text, whichever way they run; else leave it as it lies.
    bool correctSkew = true;
    /// Only the skew will be asked for.
    bool measureOnly = false;
    bool autoOverwriteResolution = true;
    /// For the corners that straightening uncovers, in place of the engine's own.
    std::optional<COLORREF> cornerColour = std::nullopt;
};

/// A batch page leaves the resolution alone when its skew is not corrected.
constexpr PrepareSettings BatchPrepareSettings(bool correctSkew)
{
    return {.correctSkew = correctSkew, .autoOverwriteResolution = correctSkew};
}

/// What becomes of a prepare-image mode that the engine does not make, and of a setting that it refuses.
enum class Refusals { PassOver, Throw };

/// Null when the engine makes no mode and refusals are passed over.
InterfacePtr<IPrepareImageMode> MakePrepareMode(const PrepareSettings& settings,
                                                Refusals refusals = Refusals::PassOver);

/// The engine's slope as degrees counter-clockwise.
double SkewDegrees(double slope);
double ReadSkewDegrees(IImageDocument* imageDoc);

/// Colour unless the engine says otherwise.
ColourType ReadColourType(IImageDocument* imageDoc);

constexpr bool IsKnown(ColourType type)
{
    return type == ColourType::BlackWhite || type == ColourType::Gray || type == ColourType::Colour;
}

/// Null for a colour type that is not known.
InterfacePtr<IImage> TakeImage(IImageDocument* imageDoc, ColourType type);

/// For a known colour type.
ImageFileFormat BmpFormat(ColourType type);
ImageFileFormat PngFormat(ColourType type);

/// Makes the image's size the page image size; 0 by 0 without an image.
void NotePageImageSize(IImage* image, Results& results);

/// The texts of one engine call for black-and-white, gray and colour.
struct CallTexts {
    const wchar_t* blackWhite;
    const wchar_t* gray;
    const wchar_t* colour;
};

/// Writes an image of a known colour type in `format`, and throws when the engine fails, with the call text for the
/// type. An image of any other type is not written.
void WriteImageFile(IImage* image, ColourType type, ImageFileFormat format, IImageModification* modification,
                    const wchar_t* path, const CallTexts& callTexts);

/// Of three values for black-and-white, gray and colour, the one for `type`; the gray one for any other.
template <class Value>
Value ByColourType(ColourType type, Value blackWhite, Value gray, Value colour)
{
    return type == ColourType::BlackWhite ? blackWhite : type == ColourType::Colour ? colour : gray;
}

inline auto ImageGetter(ColourType type)
{
    return ByColourType(type, &IImageDocument::get_BlackWhiteImage, &IImageDocument::get_GrayImage,
                        &IImageDocument::get_ColorImage);
}

} // namespace own
