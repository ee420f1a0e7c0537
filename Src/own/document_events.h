#pragma once

#include "Src/own/engine_objects.h"
#include "Src/own/options.h"

namespace own {

/// Passes the engine's events on to the host. It lives on the stack, so it counts no references.
class CDocEventsCbk final : public IFRDocumentEvents {
public:
    CDocEventsCbk(ProgressCallback progressFn, void* context) : m_progressFn(progressFn), m_context(context) {}

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }

    HRESULT ReportProgress(IDocument* sender, LONG percent, VARIANT_BOOL* cancel) override;
    HRESULT ReportWarning(IDocument* sender, LONG number, BSTR warning) override;
    HRESULT ReportPageStage(IDocument* sender, LONG pageIndex, PageStage stage) override;

private:
    bool HostGoesOn() const;

    ProgressCallback m_progressFn;
    Stage m_stage = Stage::Poll;
    void* m_context;
    int m_percent = 0;
};

/// Processes the engine document, with a sink attached if it takes one. Throws when that fails or is cancelled.
void RunProcessWithEvents(const EngineObjects& engine, const Options& options);

} // namespace own
