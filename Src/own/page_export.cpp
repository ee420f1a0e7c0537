/*
 * Writes parts of a page image to files for the host. ClipPageImage writes one rectangle of the
 * current page. SavePageImages takes a page apart: its pictures go to PNG files, and what is left,
 * with the pictures painted white, becomes a BMP background. The image document comes from
 * CurrentPageImage, or from StoredPageImage for a stored page, and nothing is written when that is
 * null. Erasing changes the image document itself, so the pictures have to be written before the
 * background.
 */
#include "Src/own/failure_log.h"
#include "Src/own/manager.h"
#include "Src/own/page_image.h"
#include "Src/own/paths.h"
#include "Src/own/rectangles.h"

#include <algorithm>
#include <cmath>

namespace own {
namespace {

// A scale or an actual resolution below this counts as none.
constexpr double kNegligible = 1e-6;
/// The frame of each picture that stays in the background, so that no seam shows between the two.
constexpr int kPictureOverlap = 5;

// The writes of the clipped page image, and of the pictures and background.
constexpr CallTexts kClipWrites = {L"pImage->WriteToFile(wsFile, IFF_BmpBwUncompressed, pImgModify)",
                                   L"pImage->WriteToFile(wsFile, IFF_BmpGrayUncompressed, pImgModify)",
                                   L"pImage->WriteToFile(wsFile, IFF_BmpColorUncompressed, pImgModify)"};
constexpr CallTexts kPartWrites = {
    L"pImage->WriteToFile(wsFile, bPng ? IFF_PngBwPng : IFF_BmpBwUncompressed, pImgModify)",
    L"pImage->WriteToFile(wsFile, bPng ? IFF_PngGrayPng : IFF_BmpGrayUncompressed, pImgModify)",
    L"pImage->WriteToFile(wsFile, bPng ? IFF_PngColorPng : IFF_BmpColorUncompressed, pImgModify)"};

// An unknown colour type gets the gray image here, but WriteImageFile then writes no file for it.
InterfacePtr<IImage> TakeImageToClip(IImageDocument& imageDoc, ColourType type)
{
    InterfacePtr<IImage> image;
    CHECK_HRESULT(ByColourType(type, L"m_pImageDoc->get_BlackWhiteImage(&pImage)",
                               L"m_pImageDoc->get_GrayImage(&pImage)", L"m_pImageDoc->get_ColorImage(&pImage)"),
                  (imageDoc.*ImageGetter(type))(&image));
    return image;
}

/// Which of the saved images a page's parameters scale.
struct Scaling {
    bool pictures = true;
    bool background = false;
};

/// Sets `scale` where the page's wanted and actual resolution call for it.
Scaling ApplyPageParams(const Options& options, uint32_t page, double& scale)
{
    constexpr float kNoneWanted = -1.0f;
    constexpr float kBackgroundResolution = 150.0f;

    // Without a pair for the page, or with the parameters switched off, the host's scale stays and
    // applies to the pictures alone.
    const auto found = options.m_pageParams.find(static_cast<int32_t>(page));
    if (!options.m_usePageParams || found == options.m_pageParams.end())
        return {};
    const auto [wanted, actual] = found->second;
    const float limit = options.m_pageParamLimit;
    // Guards the divisions below; without an actual resolution the scale stays as the host passed
    // it.
    if (std::abs(actual) < kNegligible)
        return {};

    // A wanted -1 asks for the automatic choice, which scales the background and leaves the
    // pictures at full size. With a limit of 600, an actual 1200 gives 600 / 1200 = 0.5 and an
    // actual 300 gives 150 / 300 = 0.5, while an actual 100 leaves the scale as passed.
    const bool isAutomatic = std::abs(wanted - kNoneWanted) < kNegligible;
    // With a limit of 600 and an actual 200, a wanted 300 gives 1.5; a wanted 900 is cut to 600
    // and gives 3.
    if (!isAutomatic)
        scale = (wanted > limit ? limit : wanted) / actual;
    else if (actual > limit)
        scale = limit / actual;
    else if (actual > kBackgroundResolution)
        scale = kBackgroundResolution / actual;
    // The background is scaled by a usable scale even when no branch above changed the one that
    // the host passed.
    return {.pictures = !isAutomatic, .background = std::abs(scale) >= kNegligible};
}

/// Takes one page image apart into pictures and background.
class PageImageWriter {
public:
    // The colour type is read once, so the pictures and the background agree on it. colourType is
    // the host's variable, held by reference, and must outlive the writer.
    PageImageWriter(IImageDocument& imageDoc, uint32_t& colourType)
        : m_imageDoc(imageDoc), m_type(ReadColourType(&imageDoc)), m_reportedType(colourType)
    {}

    /// Answers the pictures with their paths. A negligible scale is none.
    std::vector<PictureInfo> SavePictures(std::vector<PictureInfo> pictures, const std::wstring& folder, double scale)
    {
        const auto image = TakeImage(&m_imageDoc, m_type);
        const auto modification = Take(pEngine, &IEngine::CreateImageModification);
        const auto region = Take(pEngine, &IEngine::CreateRegion);
        // Without these, each picture's file would hold the whole page.
        Require(modification && region, L"pImgModify or pRegion");
        for (PictureInfo& picture : pictures) {
            // One modification and one region serve all pictures. Without the clearing, the second
            // file would also take in the area of the first.
            modification->clearClipRegions();
            region->clearRects();
            AddRect(region, picture.rect);
            modification->AddClipRegion(region);
            // SavePageImages passes 0.0 for pictures that keep their size, which ends here as no
            // scaling.
            if (std::abs(scale) > kNegligible)
                modification->setScale(scale);
            picture.path = MakeUniqueTempPath(L".png", folder);
            Write(image, modification, picture.path.c_str(), true);
        }
        return pictures;
    }

    // The white areas are the picture rectangles less 5 on each side: edges at 100 and 300 are
    // painted from 105 to 295.
    static InterfacePtr<IImageModification> MakeEraser(const std::vector<PictureInfo>& pictures)
    {
        const auto region = Take(pEngine, &IEngine::CreateRegion);
        for (const PictureInfo& picture : pictures)
            AddRect(region, Grown(picture.rect, -kPictureOverlap, -kPictureOverlap));
        auto eraser = Take(pEngine, &IEngine::CreateImageModification);
        Require(eraser, L"pEraseModify");
        eraser->clearPaintRegions();
        CHECK_HRESULT(L"pEraseModify->AddPaintRegion(pEraseRegion, 16777215)", eraser->AddPaintRegion(region, kWhite));
        return eraser;
    }

    void SaveBackground(IImageModification* eraser, IImageModification* scaling, const wchar_t* path)
    {
        // This alters the image document, so the image is taken again afterwards; one taken
        // earlier need not show the erased pictures.
        m_imageDoc.applyModification(eraser);
        Write(TakeImage(&m_imageDoc, m_type), scaling, path, false);
    }

private:
    void Write(IImage* image, IImageModification* modification, const wchar_t* path, bool bPng)
    {
        const ImageFileFormat format = bPng ? PngFormat(m_type) : BmpFormat(m_type);
        WriteImageFile(image, m_type, format, modification, path, kPartWrites);
        // Reached when WriteImageFile has not thrown, so a failed first write leaves the host's
        // value alone.
        m_reportedType = static_cast<uint32_t>(m_type);
    }

    IImageDocument& m_imageDoc;
    ColourType m_type;
    uint32_t& m_reportedType;
};

} // namespace

void FreMgr::ClipPageImage(const wchar_t* path, RECT* rect)
{
    if (!pEngine)
        return;
    Exclusive(L"ClipPageImage", [&] {
        const auto imageDoc = CurrentPageImage();
        if (!imageDoc)
            return;
        Require(path && rect, L"path or rect");
        ColourType type = ColourType::Colour;
        CHECK_HRESULT(L"m_pImageDoc->get_ImageColorType(&nType)", imageDoc->get_ImageColorType(&type));
        const auto image = TakeImageToClip(*imageDoc, type);
        // The size is noted before the rectangle is cut to the page image further down.
        NotePageImageSize(image, *this);

        InterfacePtr<IImageModification> clip;
        InterfacePtr<IRegion> region;
        CHECK_HRESULT(L"pEngine->CreateImageModification(&pImgModify)", pEngine->CreateImageModification(&clip));
        CHECK_HRESULT(L"pEngine->CreateRegion(&pRegion)", pEngine->CreateRegion(&region));
        Require(clip && region, L"pImgModify or pRegion");

        // The host's own rect is converted and cut in place, so after the call it holds the
        // clipped part in page image coordinates. On an image 1000 wide, a right edge of 1200
        // becomes 1000.
        ConvertRectCoordinates(Take(imageDoc, &IImageDocument::get_coordConverter), *rect, kToPageImage);
        IntersectRect(*rect, PageImageRect());
        CHECK_HRESULT(L"pRegion->AddRect(rc.left, rc.top, rc.right, rc.bottom)",
                      region->AddRect(rect->left, rect->top, rect->right, rect->bottom));
        CHECK_HRESULT(L"pImgModify->AddClipRegion(pRegion)", clip->AddClipRegion(region));
        WriteImageFile(image, type, BmpFormat(type), clip, path, kClipWrites);
    });
}

void FreMgr::SavePageImages(uint32_t page, bool fromPages, uint32_t* colourType, double* scale,
                            const wchar_t* backgroundPath)
{
    if (!HasDocument())
        return;
    Exclusive(L"SavePageImages", [&] {
        Require(colourType && scale && backgroundPath, L"colourType, scale or backgroundPath");
        PageResult* result = FindPage(fromPages, page);
        const auto imageDoc = fromPages ? StoredPageImage(result) : CurrentPageImage();

        const auto backgroundScaling = Take(pEngine, &IEngine::CreateImageModification);
        // The scale goes straight into the host's variable, so it is set even when the page has no
        // image and the operation ends just below.
        const Scaling scaling = ApplyPageParams(*this, page, *scale);
        if (scaling.background)
            Tell(backgroundScaling, &IImageModification::setScale, *scale);
        if (!imageDoc)
            return;

        PageImageWriter writer(*imageDoc, *colourType);
        auto pictures = writer.SavePictures(result->pictures, m_folder, scaling.pictures ? *scale : 0.0);
        const auto eraser = PageImageWriter::MakeEraser(pictures);
        // SavePictures worked on a copy. The page takes the new list once the picture files are
        // written and the eraser is made, so an exception before this point leaves the old list in
        // place.
        result->pictures = std::move(pictures);
        writer.SaveBackground(eraser, backgroundScaling, backgroundPath);
    });
}

/// The image that the current page was read from. Null when there was none, and, with a log record, when it was a batch
/// page that the engine document no longer holds.
InterfacePtr<IImageDocument> FreMgr::CurrentPageImage() const
{
    // A page that was not read in a batch has its image in m_pImageDoc, not among the pages of the
    // engine document.
    if (m_current.docIndex == kNoBatchPage)
        return m_pImageDoc;
    auto imageDoc = StoredPageImage(&m_current);
    if (!imageDoc)
        WriteExceptionLog(L"the current page came from a batch whose images the engine document no longer holds");
    return imageDoc;
}

/// Null for no page, and for one whose image the engine document no longer holds.
InterfacePtr<IImageDocument> FreMgr::StoredPageImage(const PageResult* page) const
{
    // docIndex counts within the batch's document and means nothing once that document holds
    // something else.
    if (!page || !m_documentHoldsBatch)
        return {};
    const auto pages = Take(m_pFrDoc, &IDocument::get_Pages);
    InterfacePtr<IPage> enginePage;
    // An index past the end leaves enginePage null, and the caller gets a null image.
    if (page->docIndex < Read(pages, &IFRPages::GetCount))
        pages->get_Element(page->docIndex, &enginePage);
    return Take(enginePage, &IPage::get_ImageDocument);
}

} // namespace own
