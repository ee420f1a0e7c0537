#pragma once

#include "engine_api/layout.h"
#include "engine_api/parameters.h"

namespace engine_api {

struct IDocument;

struct IPage : IUnknown {
    /// Without blocks until the page has been processed.
    virtual HRESULT get_layout(ILayout** layout) = 0;
    virtual HRESULT get_ImageDocument(IImageDocument** image) = 0;
    /// Finishes a page of the batch processor, so that its layout can be read.
    virtual HRESULT Synthesize(IUnknown* reserved) = 0;
    /// Hint: the page is about to be exported. `previous` receives what the flag was.
    virtual HRESULT setPageFlag(VARIANT_BOOL flag, VARIANT_BOOL* previous) = 0;
};

/// The pages that the document held when this list was handed out, indexed from 0.
struct IFRPages : IUnknown {
    virtual HRESULT GetCount(LONG* count) = 0;
    virtual HRESULT get_Element(LONG index, IPage** page) = 0;
};

/// What the engine is doing to a page.
enum class PageStage : LONG {
    Analysis = 0,
    Recognition = 1,
    Opening = 2,
    Synthesis = 3,
    Finished = 4,
    Preprocessing = 5,
};

inline constexpr IID IID_IFRDocumentEvents = {
    0x12001040, 0x0000, 0x1056, {0x97, 0x6E, 0x00, 0x80, 0x48, 0xD5, 0x3A, 0xE3}};

/// Implemented by the library, and called during IDocument::Process. After a cancel Process answers E_ABORT.
struct IFRDocumentEvents : IUnknown {
    /// The share of the whole document that is done. Setting `cancel` cancels.
    virtual HRESULT ReportProgress(IDocument* sender, LONG percent, VARIANT_BOOL* cancel) = 0;
    virtual HRESULT ReportWarning(IDocument* sender, LONG number, BSTR warning) = 0;
    /// A page has reached a stage. S_FALSE cancels.
    virtual HRESULT ReportPageStage(IDocument* sender, LONG pageIndex, PageStage stage) = 0;
};

enum FileExportFormat : LONG {
    FEF_RTF = 0,
    FEF_HTMLUnicodeDefaults = 2,
    FEF_XLS = 3,
    FEF_DOCX = 8,
    FEF_XLSX = 9,
    FEF_PPTX = 10,
};

/// A list of pages. To send events, its class also derives from IConnectionPointContainer, which the library finds by
/// dynamic_cast, and offers a connection point for IID_IFRDocumentEvents.
struct IDocument : IUnknown {
    /// Hint: with 1, pages that are not in use may be kept in the temporary folder.
    virtual HRESULT put_PageStorage(LONG storage) = 0;
    virtual HRESULT get_Pages(IFRPages** pages) = 0;
    /// Lets go of every page.
    virtual HRESULT clearDocument() = 0;
    /// Appends a page with this image.
    virtual HRESULT AddImageDocument(IImageDocument* image) = 0;
    /// Appends the pages of a file: those listed, counted from 0 and in the order given, or all for a null list.
    /// `password` may be null, and never appears in error information.
    virtual HRESULT AddImageFileWithPassword(const wchar_t* path, const wchar_t* password, IPrepareImageMode* mode,
                                             IIntsCollection* pageIndices) = 0;
    /// Appends a page of the batch processor. Its image stays available, however many pages follow.
    virtual HRESULT addProcessedPage(IPage* page) = 0;
    /// Sets the pages upright where the parameters ask for it, without reading them.
    virtual HRESULT Preprocess(IPagePreprocessingParams* params, IUnknown* reserved1, IUnknown* reserved2,
                               IUnknown* reserved3) = 0;
    /// Preprocesses, analyses and reads every page.
    virtual HRESULT Process(IDocumentProcessingParams* params) = 0;
    /// Writes the processed pages; `params` may be null. A failure leaves an existing file as it was, and no new one.
    virtual HRESULT Export(const wchar_t* path, FileExportFormat format, IRtfExportParams* params) = 0;
};

inline constexpr IID IID_IImageSource = {0x12001052, 0x0000, 0x1056, {0x97, 0x6E, 0x00, 0x80, 0x48, 0xD5, 0x3A, 0xE3}};

/// Implemented by the library, and called during IBatchProcessor's calls.
struct IImageSource : IUnknown {
    /// Always null: images are not offered by name.
    virtual HRESULT NextFileStub(BSTR* path) = 0;
    /// True once a request has found no further file.
    virtual HRESULT IsFolderExhausted(VARIANT_BOOL* exhausted) = 0;
    /// Opens the next image into `*image`, which the engine presets to null. Success without an image means that a file
    /// was passed over or that the folder is exhausted; a failure fails the batch.
    virtual HRESULT OpenNextImageDump(IImageDocument** image) = 0;
};

/// Processes a stream of images. It may ask for images ahead of the pages that it has handed back, and it stops working
/// when it is released.
struct IBatchProcessor : IUnknown {
    /// `mode` is for images that are offered by name.
    virtual HRESULT Start(IImageSource* source, IUnknown* reserved1, IPrepareImageMode* mode,
                          IPageProcessingParams* params, IUnknown* reserved2) = 0;
    /// One page for each image, in the order of the images; null after the last.
    virtual HRESULT GetNextProcessedPage(IPage** page) = 0;
};

} // namespace engine_api
