#pragma once

#include "Src/own/engine_calls.h"

#include <memory>

namespace own {

/// The engine's root object; null while no engine runs.
extern IEngine* pEngine;

struct ModuleUnloader {
    void operator()(HMODULE module) const { FreeLibrary(module); }
};
using EngineModule = std::unique_ptr<std::remove_pointer_t<HMODULE>, ModuleUnloader>;

/// The running engine and those of its objects that live as long as the manager.
struct EngineObjects {
    /// Loads and starts the engine. A failure is logged, and leaves what was made until then.
    EngineObjects();
    ~EngineObjects();

    bool HasDocument() const { return pEngine && m_pFrDoc && m_pDocProcessParams; }
    bool CanReadPages() const { return HasDocument() && m_pPaintModify && m_pRegion && m_pClipModify; }

    /// Empties the engine document; false when the engine failed to.
    bool ClearDocument();

    EngineModule m_engineModule;
    /// The image of the last single-page recognition.
    InterfacePtr<IImageDocument> m_pImageDoc;
    InterfacePtr<IDocumentProcessingParams> m_pDocProcessParams;
    InterfacePtr<IDocument> m_pFrDoc;
    InterfacePtr<ITextLanguage> m_pTextLanguage;
    /// Collects what is painted out of the page being read.
    InterfacePtr<IImageModification> m_pPaintModify;
    /// Cuts out one character at a time.
    InterfacePtr<IImageModification> m_pClipModify;
    InterfacePtr<IRegion> m_pRegion;
    /// Whether PageResult::docIndex still leads to the image of a stored page.
    bool m_documentHoldsBatch = false;

private:
    void StartEngine();
    void CreateLastingObjects();
    void StopEngine();
};

/// A new region that holds one rectangle, or null.
InterfacePtr<IRegion> MakeRegion(const RECT& rect);

} // namespace own
