/*
 * Holds a document's pages and passes its progress to at most one event sink. Hosts reach the
 * pages through PageList and set the sink through a ConnectionPoint, which writes it into the
 * document. The Report methods call that sink and turn its wish to cancel into an exception, which
 * unwinds the processing up to the enclosing Call. NextImage stands apart and draws images from a
 * source.
 */
#include "engine/objects/document_base.h"

#include "engine/objects/layout_objects.h"

namespace engine {
namespace {

class PageList final : public ComObject<IFRPages> {
public:
    // Takes the vector by value, so a list that was handed out keeps its pages when the document
    // is cleared or grows.
    explicit PageList(std::vector<InterfacePtr<Page>> pages) : m_pages(std::move(pages)) {}

    HRESULT GetCount(LONG* count) override { return Answer(count, m_pages.size()); }

    HRESULT get_Element(LONG index, IPage** page) override
    {
        return Answer(page, [&] { return ElementAt(m_pages, index); });
    }

private:
    std::vector<InterfacePtr<Page>> m_pages;
};

[[noreturn]] void ThrowCancelled()
{
    throw ComError{E_ABORT, L"The host cancelled the processing."};
}

} // namespace

HRESULT Page::get_layout(ILayout** view)
{
    return Answer(view, [&] { return MakeLayout(layout); });
}

HRESULT Page::get_ImageDocument(IImageDocument** document)
{
    return Answer(document, image);
}

HRESULT Page::Synthesize(IUnknown* /*reserved*/)
{
    // Our pages are complete when they are handed out.
    return Call([] {});
}

HRESULT Page::setPageFlag(VARIANT_BOOL flag, VARIANT_BOOL* previous)
{
    // Answer checks `previous` before it runs the lambda, so a null pointer fails the call and
    // leaves the flag as it was.
    return Answer(previous, [&] { return std::exchange(m_flag, flag); });
}

// Keeps the document alive but has no state of its own: FindConnectionPoint makes a new one each
// time, and a sink set through one can be removed through another.
class DocumentBase::ConnectionPoint final : public ComObject<IConnectionPoint> {
public:
    explicit ConnectionPoint(DocumentBase* document) : m_document(document) {}

    HRESULT GetConnectionInterface(IID* iid) override { return Answer(iid, IID_IFRDocumentEvents); }
    HRESULT GetConnectionPointContainer(IConnectionPointContainer** out) override { return Answer(out, m_document); }
    HRESULT EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }

    HRESULT Advise(IUnknown* sink, DWORD* cookie) override
    {
        return Answer(cookie, [&] {
            if (m_document->m_sink)
                throw ComError{E_FAIL, L"The document already has an event sink."};
            // QueryInterface writes the sink's new reference straight into the member, which must
            // be empty for that; the check above sees to it.
            auto** events = reinterpret_cast<void**>(&m_document->m_sink);
            if (FAILED(Required(sink).QueryInterface(IID_IFRDocumentEvents, events)))
                throw ComError{E_NOINTERFACE, L"The sink does not take document events."};
            return kCookie;
        });
    }

    HRESULT Unadvise(DWORD cookie) override
    {
        // Before anything that can fail: the sink may be gone once this call returns.
        if (cookie == kCookie)
            m_document->m_sink.Reset();
        return Call([&] {
            if (cookie != kCookie)
                throw ComError{E_INVALIDARG, L"No sink has this cookie."};
        });
    }

private:
    // One value is enough, as there is never more than one sink.
    static constexpr DWORD kCookie = 1;

    InterfacePtr<DocumentBase> m_document;
};

HRESULT DocumentBase::put_PageStorage(LONG storage)
{
    return IgnoreHint(storage);
}

HRESULT DocumentBase::get_Pages(IFRPages** pages)
{
    return Answer(pages, [&] { return Make<PageList>(m_pages); });
}

HRESULT DocumentBase::clearDocument()
{
    return Call([&] { m_pages.clear(); });
}

HRESULT DocumentBase::AddImageDocument(IImageDocument* image)
{
    return Call([&] { m_pages.push_back(Make<Page>(&Required(image))); });
}

HRESULT DocumentBase::addProcessedPage(IPage* page)
{
    // Adds the same page object, not a copy. Own refuses null and pages of another implementation,
    // as the document relies on the fields of Page.
    return Call([&] { m_pages.emplace_back(&Own<Page>(page)); });
}

HRESULT DocumentBase::EnumConnectionPoints(IEnumConnectionPoints** /*points*/)
{
    return E_NOTIMPL;
}

HRESULT DocumentBase::FindConnectionPoint(REFIID iid, IConnectionPoint** point)
{
    return Answer(point, [&] {
        if (iid != IID_IFRDocumentEvents)
            throw ComError{E_NOINTERFACE, L"The document sends no such events."};
        return Make<ConnectionPoint>(this);
    });
}

void DocumentBase::ReportProgress(LONG percent)
{
    VARIANT_BOOL cancel = VARIANT_FALSE;
    // The sink cancels through `cancel` alone; its HRESULT is not looked at.
    if (m_sink)
        m_sink->ReportProgress(this, percent, &cancel);
    if (cancel)
        ThrowCancelled();
}

void DocumentBase::ReportPageStage(LONG pageIndex, PageStage stage)
{
    // Here the HRESULT is the answer: S_FALSE cancels, while a failure code does not.
    if (m_sink && m_sink->ReportPageStage(this, pageIndex, stage) == S_FALSE)
        ThrowCancelled();
}

void DocumentBase::ReportWarning(std::wstring_view warning)
{
    // The string is freed once the call returns, so a sink has to copy what it wants to keep.
    if (m_sink)
        m_sink->ReportWarning(this, 0, platform::Bstr(warning).Get());
}

InterfacePtr<IImageDocument> NextImage(IImageSource& source)
{
    InterfacePtr<IImageDocument> image;
    // A source may succeed without giving an image, and is then asked again until it says that it
    // is exhausted. If the last image comes together with that news, it is still returned.
    for (VARIANT_BOOL exhausted = VARIANT_FALSE; !image && !exhausted;) {
        HRESULT result = source.OpenNextImageDump(&image);
        if (SUCCEEDED(result))
            result = source.IsFolderExhausted(&exhausted);
        // Only the code is known here, so the caller gets the system's text for it.
        if (FAILED(result))
            throw ComError{result};
    }
    return image;
}

} // namespace engine
