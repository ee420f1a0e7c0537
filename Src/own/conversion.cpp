/*
 * Converts an image or PDF file into a document file by way of the engine document. ConvertFile
 * checks the arguments, has OpenConversionSource load and process the pages, flags them and
 * exports them in the format that kExportCalls gives for the host's code. The engine document is
 * shared with recognition, so a conversion empties it before and after its work.
 */
#include "Src/own/document_events.h"
#include "Src/own/failure_log.h"
#include "Src/own/manager.h"
#include "Src/own/paths.h"
#include "Src/own/scope_exit.h"

namespace own {
namespace {

// Dots per inch, used for both axes.
constexpr LONG kConversionResolution = 300;

// One row of the export table. `takesRtfParams` decides whether Export gets the RTF settings or
// null, and `callText` is the text that CHECK_HRESULT is given for the call.
struct ExportCall {
    FileExportFormat format;
    bool takesRtfParams;
    const wchar_t* callText;
};

// Shared by the host's codes 3 and 4, which therefore produce the same output.
constexpr ExportCall kRtfExport = {FEF_RTF, true, L"m_pFrDoc->Export(const_cast<wchar_t*>(dest), FEF_RTF, rtfParams)"};

/// By the host's format code.
constexpr ExportCall kExportCalls[] = {
    {FEF_HTMLUnicodeDefaults, false, L"m_pFrDoc->Export(const_cast<wchar_t*>(dest), FEF_HTMLUnicodeDefaults, nullptr)"},
    {FEF_XLS, false, L"m_pFrDoc->Export(const_cast<wchar_t*>(dest), FEF_XLS, nullptr)"},
    {FEF_XLSX, false, L"m_pFrDoc->Export(const_cast<wchar_t*>(dest), FEF_XLSX, nullptr)"},
    kRtfExport,
    kRtfExport,
    {FEF_DOCX, true, L"m_pFrDoc->Export(const_cast<wchar_t*>(dest), FEF_DOCX, rtfParams)"},
    {FEF_PPTX, false, L"m_pFrDoc->Export(const_cast<wchar_t*>(dest), FEF_PPTX, nullptr)"},
};

// Null stands for every page and is returned for a count of 0. The indices are passed on in the
// host's order, repeats included.
InterfacePtr<IIntsCollection> MakePageIndices(const uint32_t* pages, size_t count)
{
    auto indices = Take(pEngine, &IEngine::CreateIntsCollection);
    if (count == 0)
        return {};
    // To the engine, no list would mean every page.
    Require(indices, L"pInxCollection");
    for (size_t index = 0; index < count; ++index)
        indices->Add(static_cast<LONG>(pages[index]));
    return indices;
}

// Makes the engine take each page as 300 dpi, whatever resolution the file states.
InterfacePtr<IPrepareImageMode> MakeConversionMode()
{
    auto mode = Take(pEngine, &IEngine::CreatePrepareImageMode);
    Require(mode, L"pim");
    CHECK_HRESULT(L"pim->put_OverwriteResolution(VARIANT_TRUE)", mode->put_OverwriteResolution(VARIANT_TRUE));
    CHECK_HRESULT(L"pim->put_XResolutionToOverwrite(300)", mode->put_XResolutionToOverwrite(kConversionResolution));
    CHECK_HRESULT(L"pim->put_YResolutionToOverwrite(300)", mode->put_YResolutionToOverwrite(kConversionResolution));
    return mode;
}

// Must run between processing and export, when the document holds the pages to be written.
// `previous` only receives the old flag and is not used.
void FlagPagesForExport(IDocument* document)
{
    const auto pages = Take(document, &IDocument::get_Pages);
    const LONG count = Read(pages, &IFRPages::GetCount);
    for (LONG index = 0; index < count; ++index) {
        InterfacePtr<IPage> page;
        pages->get_Element(index, &page);
        VARIANT_BOOL previous = VARIANT_FALSE;
        Tell(page, &IPage::setPageFlag, VARIANT_TRUE, &previous);
    }
}

// The mode decides between flowing text (editable) and an exact copy of the page's layout. Ruled
// lines are not filtered out in either mode.
InterfacePtr<IRtfExportParams> MakeRtfParams(bool editable)
{
    auto params = Take(pEngine, &IEngine::CreateRtfExportParams);
    Require(params, L"rtfParams");
    CHECK_HRESULT(L"rtfParams->put_FilterSeparators(VARIANT_FALSE)", params->put_FilterSeparators(VARIANT_FALSE));
    // The text is chosen by the same condition as the value, so that a failure names the call
    // really made.
    CHECK_HRESULT(editable ? L"rtfParams->put_PageSynthesisMode(PSM_RTFEditableCopy)"
                           : L"rtfParams->put_PageSynthesisMode( PSM_RTFExactCopy)",
                  params->put_PageSynthesisMode(editable ? PSM_RTFEditableCopy : PSM_RTFExactCopy));
    return params;
}

} // namespace

bool FreMgr::ConvertFile(uint32_t format, const uint32_t* pages, size_t pageCount, const wchar_t* src,
                         const wchar_t* dest, const wchar_t* password)
{
    // Without an engine document there is nothing to load into, so the answer is false before any
    // argument is looked at.
    if (!HasDocument())
        return false;
    return Exclusive(L"ConvertFile", false, [&] {
        // The code is the index into the table, so this test must precede the lookup below. With
        // seven rows, 6 is the last code accepted and 7 throws.
        if (format >= std::size(kExportCalls))
            throw L"unknown conversion format " + std::to_wstring(format);
        // These checks come before ClearDocument, so a refused call leaves the engine document,
        // and the batch images in it, as they were.
        Require(src && dest, L"src or dest");
        Require(pages || pageCount == 0, L"pages");
        if (IsSameFile(src, dest))
            throw std::wstring(L"the destination of a conversion is its source file");

        // The source must not outlive the operation: the engine may hold it open, and needs it no longer.
        const ScopeExit emptyDocument([this] { ClearDocument(); });
        // The clean-up above is already armed, so a source that opened but failed in processing is
        // dropped too.
        if (!OpenConversionSource(pages, pageCount, src, password))
            return false;
        FlagPagesForExport(m_pFrDoc);
        // Made for every format, though just the RTF and DOCX rows pass it on.
        const auto rtfParams = MakeRtfParams(m_editableRtf);
        const ExportCall& call = kExportCalls[format];
        CHECK_HRESULT(call.callText,
                      m_pFrDoc->Export(dest, call.format, call.takesRtfParams ? rtfParams.Get() : nullptr));
        return true;
    });
}

/// Leaves the source's pages, processed, in the engine document. False after a failure, which is logged.
bool FreMgr::OpenConversionSource(const uint32_t* pages, size_t pageCnt, const wchar_t* src, const wchar_t* pwd)
{
    // This inner Guarded turns an exception into false, so ConvertFile returns false rather than
    // seeing a throw.
    return Guarded([&] {
        ClearDocument();
        CHECK_HRESULT(L"pEngine->LoadPredefinedProfile(const_cast<wchar_t*>(L\"DocumentConversion_Accuracy\"))",
                      pEngine->LoadPredefinedProfile(L"DocumentConversion_Accuracy"));
        // A null list is meant for a count of 0 alone; MakePageIndices throws if a wanted list
        // cannot be made.
        const auto pageIndices = MakePageIndices(pages, pageCnt);
        CHECK_HRESULT(L"m_pFrDoc->AddImageFileWithPassword(const_cast<wchar_t*>(src), const_cast<wchar_t*>(pwd), pim, "
                      L"0 < pageCnt ? pInxCollection : nullptr)",
                      m_pFrDoc->AddImageFileWithPassword(src, pwd, MakeConversionMode(), pageIndices));
        // Settings must be in place before Process runs. They follow the profile, so that loading
        // it does not come after them.
        ConfigureConversion();
        RunProcessWithEvents(*this, *this);
    });
}

} // namespace own
