/*
 * Prepares how the engine opens an image, and reads or writes the opened image by its colour type.
 * MakePrepareMode turns settings into an engine mode. The small readers give skew, colour type and
 * size, and WriteImageFile writes in the format that BmpFormat or PngFormat gives for the same
 * colour type.
 */
#include "Src/own/page_image.h"

#include "Src/own/engine_objects.h"
#include "Src/own/failure_log.h"

#include <cmath>
#include <numbers>

namespace own {

InterfacePtr<IPrepareImageMode> MakePrepareMode(const PrepareSettings& settings, Refusals refusals)
{
    constexpr LONG kSkewByAnyText = CSM_CorrectSkewByHorizontalText | CSM_CorrectSkewByVerticalText;
    constexpr LONG kNoReducedCopies = 0;
    constexpr LONG kLeastEffort = 1;

    auto mode = Take(pEngine, &IEngine::CreatePrepareImageMode);
    const bool strict = refusals == Refusals::Throw;
    if (strict)
        Require(mode, L"pPrepareImgMode");
    if (!mode)
        return mode;
    // The engine call is an argument, so it is made in either case; strict decides whether its
    // failure throws or is passed over and the next setting tried.
    const auto set = [strict](const wchar_t* callText, HRESULT result) {
        if (strict)
            CHECK_HRESULT(callText, result);
    };

    if (settings.cornerColour)
        set(L"pPrepareImgMode->put_dumpPrepareValue(colour)", mode->put_dumpPrepareValue(*settings.cornerColour));
    if (settings.correctSkew)
        set(L"pPrepareImgMode->put_CorrectSkewMode(CSM_CorrectSkewByHorizontalText | CSM_CorrectSkewByVerticalText)",
            mode->put_CorrectSkewMode(kSkewByAnyText));
    else
        set(L"pPrepareImgMode->put_CorrectSkew(VARIANT_FALSE)", mode->put_CorrectSkew(VARIANT_FALSE));
    if (settings.measureOnly) {
        set(L"pPrepareImgMode->put_ReducedCopies(0)", mode->put_ReducedCopies(kNoReducedCopies));
        set(L"pPrepareImgMode->put_ColoursUnused(VARIANT_TRUE)", mode->put_ColoursUnused(VARIANT_TRUE));
        set(L"pPrepareImgMode->put_Effort(1)", mode->put_Effort(kLeastEffort));
        set(L"pPrepareImgMode->put_MeasureOnly(VARIANT_TRUE)", mode->put_MeasureOnly(VARIANT_TRUE));
    }
    if (settings.autoOverwriteResolution)
        set(L"pPrepareImgMode->put_AutoOverwriteResolution(VARIANT_TRUE)",
            mode->put_AutoOverwriteResolution(VARIANT_TRUE));
    return mode;
}

double SkewDegrees(double slope)
{
    // A slope of 1 is an angle of 45 degrees and gives -45. The sign is turned because the answer
    // counts counter-clockwise.
    return -std::atan2(slope, 1.0) / std::numbers::pi * 180.0;
}

double ReadSkewDegrees(IImageDocument* imageDoc)
{
    return SkewDegrees(Read(imageDoc, &IImageDocument::get_skewValue));
}

ColourType ReadColourType(IImageDocument* imageDoc)
{
    return Read(imageDoc, &IImageDocument::get_ImageColorType, ColourType::Colour);
}

InterfacePtr<IImage> TakeImage(IImageDocument* imageDoc, ColourType type)
{
    // ImageGetter falls back to gray, so this check is what keeps an unknown type from yielding
    // the gray image.
    return IsKnown(type) ? Take(imageDoc, ImageGetter(type)) : InterfacePtr<IImage>();
}

ImageFileFormat BmpFormat(ColourType type)
{
    return ByColourType(type, IFF_BmpBwUncompressed, IFF_BmpGrayUncompressed, IFF_BmpColorUncompressed);
}

ImageFileFormat PngFormat(ColourType type)
{
    return ByColourType(type, IFF_PngBwPng, IFF_PngGrayPng, IFF_PngColorPng);
}

void NotePageImageSize(IImage* image, Results& results)
{
    results.m_pageImageWidth = static_cast<uint32_t>(Read(image, &IImage::get_Width));
    results.m_pageImageHeight = static_cast<uint32_t>(Read(image, &IImage::get_Height));
}

void WriteImageFile(IImage* image, ColourType type, ImageFileFormat format, IImageModification* modification,
                    const wchar_t* path, const CallTexts& callTexts)
{
    // Tested ahead of the image: TakeImage answers null for an unknown type, and Require would
    // then throw instead of passing it over.
    if (!IsKnown(type))
        return;
    Require(image, L"pImage");
    // callTexts just names the call in the error; the call itself is the same for the three types.
    CHECK_HRESULT(ByColourType(type, callTexts.blackWhite, callTexts.gray, callTexts.colour),
                  image->WriteToFile(platform::Bstr(path).Get(), format, modification, nullptr));
}

} // namespace own
