#include "Src/own/page_image.h"

#include "Src/own/failure_log.h"

#include <cmath>
#include <numbers>

namespace own {

void SetBatchSkewMode(IPrepareImageMode* mode, bool correctSkew)
{
    if (correctSkew) {
        Tell(mode, &IPrepareImageMode::put_CorrectSkewMode, kSkewByAnyText);
        Tell(mode, &IPrepareImageMode::put_AutoOverwriteResolution, VARIANT_TRUE);
    } else {
        Tell(mode, &IPrepareImageMode::put_CorrectSkew, VARIANT_FALSE);
    }
}

double SkewDegrees(double slope)
{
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
    if (!IsKnown(type))
        return;
    Require(image, L"pImage");
    CHECK_HRESULT(ByColourType(type, callTexts.blackWhite, callTexts.gray, callTexts.colour),
                  image->WriteToFile(platform::Bstr(path).Get(), format, modification, nullptr));
}

} // namespace own
