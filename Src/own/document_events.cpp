/*
 * Relays the engine's progress, stage and warning events while it processes a document, and
 * carries the host's wish to cancel back. RunProcessWithEvents attaches a CDocEventsCbk for the
 * length of one Process call. The sink remembers the latest stage and percentage, so each report
 * to the host carries both.
 */
#include "Src/own/document_events.h"

#include "Src/own/failure_log.h"
#include "Src/own/scope_exit.h"

namespace own {
namespace {

Stage HostStage(PageStage stage)
{
    switch (stage) {
    case PageStage::Analysis:
        return Stage::Preparing;
    case PageStage::Recognition:
        return Stage::FirstBatchPage;
    case PageStage::Opening:
        return Stage::Opening;
    case PageStage::Synthesis:
        return Stage::BatchPageRead;
    case PageStage::Finished:
        return Stage::Finished;
    case PageStage::Preprocessing:
        return Stage::BatchStart;
    }
    // Reached by a stage value outside the cases above.
    return Stage::Poll;
}

} // namespace

HRESULT CDocEventsCbk::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_INVALIDARG;
    *object = iid == IID_IFRDocumentEvents || iid == IID_IUnknown ? this : nullptr;
    // No reference is added, as the sink's lifetime is that of its stack frame.
    return *object ? S_OK : E_NOINTERFACE;
}

HRESULT CDocEventsCbk::ReportProgress(IDocument* /*sender*/, LONG percent, VARIANT_BOOL* cancel)
{
    // Without a callback `cancel` is not written.
    if (m_progressFn) {
        m_percent = percent;
        *cancel = ToVariantBool(!HostGoesOn());
    }
    return S_OK;
}

HRESULT CDocEventsCbk::ReportWarning(IDocument* /*sender*/, LONG /*number*/, BSTR warning)
{
    // A null BSTR is a valid empty string, but building a std::wstring from null is undefined.
    // Guarded keeps a failed allocation from reaching the engine.
    Guarded([&] { WriteExceptionLog((L"Warning: " + std::wstring(warning ? warning : L"")).c_str()); });
    return S_OK;
}

HRESULT CDocEventsCbk::ReportPageStage(IDocument* /*sender*/, LONG /*pageIndex*/, PageStage stage)
{
    m_stage = HostStage(stage);
    // The null test must come first, since HostGoesOn calls the pointer unchecked. S_FALSE asks
    // the engine to stop, though SUCCEEDED accepts it.
    return !m_progressFn || HostGoesOn() ? S_OK : S_FALSE;
}

bool CDocEventsCbk::HostGoesOn() const
{
    // An exception of the host's must not unwind through the engine.
    return Guarded(false, [&] { return m_progressFn(m_context, static_cast<int>(m_stage), m_percent); });
}

void RunProcessWithEvents(const EngineObjects& engine, const Options& options)
{
    InterfacePtr<IConnectionPoint> connectionPoint;
    // A document without connection points, or a failed Advise, costs the events but not the
    // processing.
    if (auto* container = dynamic_cast<IConnectionPointContainer*>(engine.m_pFrDoc.Get()))
        container->FindConnectionPoint(IID_IFRDocumentEvents, &connectionPoint);

    CDocEventsCbk sink(options.m_progressFn, options.m_progressCtx);
    DWORD cookie = 0xFFFFFFFF;
    const bool advised = connectionPoint && SUCCEEDED(connectionPoint->Advise(&sink, &cookie));
    // Declared after the sink, so it detaches the sink before that is destroyed, also when Process
    // fails and throws.
    const ScopeExit unadvise([&] {
        if (advised)
            connectionPoint->Unadvise(cookie);
    });
    CHECK_HRESULT(L"m_pFrDoc->Process(m_pDocProcessParams)", engine.m_pFrDoc->Process(engine.m_pDocProcessParams));
}

} // namespace own
