#pragma once

#include "engine/objects/com_object.h"
#include "engine/objects/layout_records.h"
#include "engine_api/document.h"

namespace engine {

class Page final : public ComObject<IPage> {
public:
    explicit Page(InterfacePtr<IImageDocument> pageImage) : image(std::move(pageImage)) {}

    HRESULT get_layout(ILayout** view) override;
    HRESULT get_ImageDocument(IImageDocument** document) override;
    HRESULT Synthesize(IUnknown* reserved) override;
    HRESULT setPageFlag(VARIANT_BOOL flag, VARIANT_BOOL* previous) override;

    InterfacePtr<IImageDocument> image;
    /// Never null.
    std::shared_ptr<const LayoutRecord> layout = std::make_shared<LayoutRecord>();

private:
    VARIANT_BOOL m_flag = VARIANT_FALSE;
};

/// The document, as far as it is a list of pages with a connection point for one sink.
class DocumentBase : public ComObject<IDocument, IConnectionPointContainer> {
public:
    HRESULT put_PageStorage(LONG storage) final;
    HRESULT get_Pages(IFRPages** pages) final;
    HRESULT clearDocument() override;
    HRESULT AddImageDocument(IImageDocument* image) final;
    HRESULT addProcessedPage(IPage* page) override;

    HRESULT EnumConnectionPoints(IEnumConnectionPoints** points) final;
    HRESULT FindConnectionPoint(REFIID iid, IConnectionPoint** point) final;

protected:
    // Events for the sink, if there is one. The first two throw E_ABORT when it cancels.
    void ReportProgress(LONG percent);
    void ReportPageStage(LONG pageIndex, PageStage stage);
    void ReportWarning(std::wstring_view warning);

    std::vector<InterfacePtr<Page>> m_pages;

private:
    class ConnectionPoint;

    InterfacePtr<IFRDocumentEvents> m_sink;
};

/// The source's next image, or null when it has no more. Throws when the source fails.
InterfacePtr<IImageDocument> NextImage(IImageSource& source);

} // namespace engine
