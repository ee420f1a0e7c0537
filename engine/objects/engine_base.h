#pragma once

#include "engine/objects/com_object.h"
#include "engine_api/engine.h"
#include "platform/export.h"

namespace engine {

/// The root object, as far as it only makes the objects of this folder.
class EngineBase : public ComObject<IEngine> {
public:
    HRESULT CreateDocumentProcessingParams(IDocumentProcessingParams** params) final;
    HRESULT CreateDocSubParams(IDocSubParams** params) final;
    HRESULT CreateRtfExportParams(IRtfExportParams** params) final;
    HRESULT CreatePrepareImageMode(IPrepareImageMode** mode) final;
    HRESULT CreateImageModification(IImageModification** modification) final;
    HRESULT CreateRegion(IRegion** region) final;
    HRESULT CreateCharParams(ICharParams** params) final;
    HRESULT CreateIntsCollection(IIntsCollection** collection) final;
    HRESULT get_engineSettings(IEngineSettings** settings) final;
    HRESULT get_languageFactory(ILanguageFactory** factory) final;
    HRESULT languageToLocale(LONG language, ULONG* locale) final;

    /// Throws unless the engine can read every language of the comma-separated list.
    virtual void CheckLanguages(const std::wstring& names) = 0;
};

} // namespace engine

// Each engine defines these.
extern "C" QUILLORN_EXPORT engine_api::InitializeEngineFunction InitializeEngine;
extern "C" QUILLORN_EXPORT engine_api::DeinitializeEngineFunction DeinitializeEngine;
