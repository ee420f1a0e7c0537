/*
 * Reads the text of one host bitmap, measures its skew, or writes a preprocessed copy of it. Both
 * ways of reading run inside RecognizeOrDestroy, which checks the call, takes the exclusive part
 * and drops the engine after a failure. Inside it the old document and words go, the bitmap
 * becomes m_pImageDoc and joins m_pFrDoc, and ProcessAndRead then configures, processes and fills
 * m_current in that order. Measuring and preprocessing use image documents of their own and leave
 * m_current alone.
 */
#include "Src/own/document_events.h"
#include "Src/own/failure_log.h"
#include "Src/own/manager.h"
#include "Src/own/page_image.h"
#include "Src/own/page_reader.h"

namespace own {
namespace {

ColourType getColorType(const ZQImage& image)
{
    // The host's number is cast before it is checked, and one that IsKnown rejects counts as
    // colour. The pitch check and the opening both come through here, so they judge the bitmap by
    // the same type.
    const auto type = static_cast<ColourType>(image.format);
    return IsKnown(type) ? type : ColourType::Colour;
}

/// Throws for a bitmap that the engine could not read without leaving the host's buffer.
void RequireReadable(const ZQImage* image)
{
    Require(image, L"image");
    Require(image->RawDataPtr, L"image->RawDataPtr");
    if (image->pitch < MinimumPitch(getColorType(*image), image->w))
        throw std::wstring(L"image->pitch is too small for the image's width");
}

// Hands back the result instead of throwing, since OpenPageImage treats a refusal as an ordinary
// outcome while the other callers pass it to CHECK_HRESULT.
HRESULT OpenBitmap(const ZQImage& image, IPrepareImageMode* mode, IImageDocument** imageDoc)
{
    return pEngine->OpenBitmapBits(getColorType(image), static_cast<LONG>(image.w), static_cast<LONG>(image.h),
                                   static_cast<LONG>(image.pitch), 0, 0, reinterpret_cast<DWORD_PTR>(image.RawDataPtr),
                                   mode, imageDoc);
}

void WritePreprocessedImage(IImageDocument* imageDoc, const wchar_t* path)
{
    // The type comes from the engine's document, not from the host's image, and an unknown one
    // throws here instead of falling back to colour, because it chooses the file format.
    const ColourType type = ReadColourType(imageDoc);
    if (!IsKnown(type))
        throw L"the engine reports the unknown colour type " + std::to_wstring(static_cast<LONG>(type));
    WriteImageFile(TakeImage(imageDoc, type), type, BmpFormat(type), nullptr, path,
                   {L"pImage->WriteToFile(wsFile, IFF_BmpBwUncompressed, nullptr)",
                    L"pImage->WriteToFile(wsFile, IFF_BmpGrayUncompressed, nullptr)",
                    L"pImage->WriteToFile(wsFile, IFF_BmpColorUncompressed, nullptr)"});
}

} // namespace

/// A bad argument, or a call that comes while another operation runs, keeps the manager. Any other failure leaves the
/// engine in a state that nobody knows, so it goes.
template <class Recognition>
bool FreMgr::RecognizeOrDestroy(const wchar_t* operation, const ZQImage* image, Recognition recognition)
{
    // Held to the end, since DestroyInstance comes after the exclusive part.
    const OperationRunning running;
    // Guarded turns a throw from RequireReadable into false, so a bad image returns before
    // Exclusive and never reaches DestroyInstance.
    if (!CanReadPages() || RefusesAtUnload(operation, running) || Refuses(operation) ||
        !Guarded([&] { RequireReadable(image); }))
        return false;
    // Kept apart from the result of Exclusive: a recognition that returns false without throwing,
    // as after a refused image, does not count as a failure and leaves the engine in place.
    bool recognized = false;
    if (!Exclusive(operation, [&] { recognized = recognition(); }))
        DestroyInstance();
    return recognized;
}

bool FreMgr::RecognizePage(const ZQImage* image, uint32_t /*page*/, bool withSeparators)
{
    constexpr const wchar_t* kOperation = L"RecognizePage";
    return RecognizeOrDestroy(kOperation, image, [&] {
        // Asked before ForgetLastPage, so a stop here keeps the last page's words; RecognizeImage
        // forgets first, and a stop there leaves none.
        if (!GoesOn(kOperation, Stage::Preparing))
            return false;
        ForgetLastPage();
        if (!OpenPageImage(kOperation, *image))
            return false;
        m_pFrDoc->AddImageDocument(m_pImageDoc);
        m_current.angle = ReadSkewDegrees(m_pImageDoc);
        return ProcessAndRead(kOperation, withSeparators);
    });
}

bool FreMgr::RecognizeImage(const ZQImage* image)
{
    constexpr const wchar_t* kOperation = L"RecognizeImage";
    return RecognizeOrDestroy(kOperation, image, [&] {
        ForgetLastPage();
        if (!GoesOn(kOperation, Stage::Preparing) || !OpenPageImage(kOperation, *image))
            return false;
        m_current.angle = ReadSkewDegrees(m_pImageDoc);
        m_pFrDoc->AddImageDocument(m_pImageDoc);
        return ProcessAndRead(kOperation, false);
    });
}

void FreMgr::ForgetLastPage()
{
    ClearDocument();
    m_current.words.clear();
}

bool FreMgr::OpenPageImage(const wchar_t* operation, const ZQImage& image)
{
    const HRESULT opened = OpenBitmap(image, MakePrepareMode({.correctSkew = m_correctSkew}), &m_pImageDoc);
    // From here on the current page is this image's, not a batch page's.
    m_current.docIndex = kNoBatchPage;
    // The pointer decides, not the result code: a success without a document still counts as a
    // refusal and is logged with a text of its own.
    if (m_pImageDoc)
        return true;
    // The engine refuses an image that it cannot hold, such as one of no pixels or one too large; the manager stays.
    const std::wstring cause = FAILED(opened) ? DescribeFailure(opened) : L"it gave no image document";
    WriteExceptionLog((operation + std::wstring(L": the engine did not open the image: ") + cause).c_str());
    return false;
}

bool FreMgr::ProcessAndRead(const wchar_t* operation, bool withSeparators)
{
    // The configured parameters are put back before processing starts, so the changes count even
    // if the getter hands out a copy.
    const auto pageParams = Take(m_pDocProcessParams, &IDocumentProcessingParams::get_PageProcessingParams);
    ConfigurePageProcessingParams(pageParams);
    m_pDocProcessParams->put_PageProcessingParams(pageParams);

    if (!GoesOn(operation, Stage::Preparing))
        return false;
    RunProcessWithEvents(*this, *this);
    // A stop at this point leaves the page without words, since ForgetLastPage emptied them and
    // the reading has not begun.
    if (!GoesOn(operation, Stage::Finished))
        return false;
    ReadCurrentPage(nullptr, withSeparators);
    return true;
}

void FreMgr::ReadCurrentPage(IPage* page, bool withSeparators)
{
    ReadPageResult({*this, *this, *this}, page, withSeparators);
    m_current.height = m_pageImageHeight;
    m_current.width = m_pageImageWidth;
}

double FreMgr::DetectSkewAngle(const ZQImage* image)
{
    // The 0.0 given without an engine or an image document looks the same to the caller as a
    // straight page.
    if (!pEngine)
        return 0.0;
    return Exclusive(L"DetectSkewAngle", 0.0, [&] {
        RequireReadable(image);
        InterfacePtr<IImageDocument> imageDoc;
        CHECK_HRESULT(L"pEngine->OpenBitmapBits(getColorType(pZQImage), pZQImage->w, pZQImage->h, pZQImage->pitch, "
                      L"0, 0, (DWORD_PTR)pZQImage->RawDataPtr, pPrepareImageMode,&pImageDoc)",
                      OpenBitmap(*image, MakePrepareMode({.measureOnly = true}), &imageDoc));
        return imageDoc ? ReadSkewDegrees(imageDoc) : 0.0;
    });
}

bool FreMgr::PreprocessImage(const ZQImage* image, const wchar_t* outPath)
{
    if (!HasDocument())
        return false;
    return Exclusive(L"PreprocessImage", false, [&] {
        RequireReadable(image);
        Require(outPath, L"outPath");
        InterfacePtr<IImageDocument> imageDoc;
        CHECK_HRESULT(L"pEngine->OpenBitmapBits(getColorType(pImg), pImg->w, pImg->h, pImg->pitch, 0, 0, "
                      L"(DWORD_PTR)pImg->RawDataPtr, pPrepareImgMode, &pImageDoc)",
                      OpenBitmap(*image, MakePrepareMode({.correctSkew = m_correctSkew}, Refusals::Throw), &imageDoc));
        if (!imageDoc)
            return false;
        // A document of its own, so that the image does not stay behind, and what the manager's document holds is
        // neither preprocessed again nor lost.
        InterfacePtr<IDocument> document;
        CHECK_HRESULT(L"pEngine->CreateDocument(&pPreprocessDoc)", pEngine->CreateDocument(&document));
        Require(document, L"pPreprocessDoc");
        CHECK_HRESULT(L"m_pFrDoc->AddImageDocument(pImageDoc)", document->AddImageDocument(imageDoc));

        const auto pageParams = Take(m_pDocProcessParams, &IDocumentProcessingParams::get_PageProcessingParams);
        const auto preprocessing = Take(pageParams, &IPageProcessingParams::get_PagePreprocessingParams);
        if (m_correctSkew)
            Tell(preprocessing, &IPagePreprocessingParams::put_preprocessFlag, VARIANT_TRUE);
        CHECK_HRESULT(L"m_pFrDoc->Preprocess(ptrPagepreProcessingParams)",
                      document->Preprocess(preprocessing, nullptr, nullptr, nullptr));

        // Must follow Preprocess: the picture is taken from the image document that was added to
        // the temporary one, not from a result of the call.
        WritePreprocessedImage(imageDoc, outPath);
        return true;
    });
}

} // namespace own
