#pragma once

// The contract between the library and an OCR engine: the module qeltra/FREngine.dll beside the library's own file,
// which exports the two functions at the end of this header. basics.h has the rules that hold for every call.

#include "engine_api/document.h"

namespace engine_api {

/// The root object. Each Create call makes a new object with its first values.
struct IEngine : IUnknown {
    virtual HRESULT CreateDocument(IDocument** document) = 0;
    virtual HRESULT CreateBatchProcessor(IBatchProcessor** processor) = 0;
    virtual HRESULT CreateDocumentProcessingParams(IDocumentProcessingParams** params) = 0;
    virtual HRESULT CreateDocSubParams(IDocSubParams** params) = 0;
    virtual HRESULT CreateRtfExportParams(IRtfExportParams** params) = 0;
    virtual HRESULT CreatePrepareImageMode(IPrepareImageMode** mode) = 0;
    virtual HRESULT CreateImageModification(IImageModification** modification) = 0;
    virtual HRESULT CreateRegion(IRegion** region) = 0;
    virtual HRESULT CreateCharParams(ICharParams** params) = 0;
    virtual HRESULT CreateIntsCollection(IIntsCollection** collection) = 0;

    virtual HRESULT get_engineSettings(IEngineSettings** settings) = 0;
    virtual HRESULT get_languageFactory(ILanguageFactory** factory) = 0;
    /// The Windows locale identifier for a language of ICharParams.
    virtual HRESULT languageToLocale(LONG language, ULONG* locale) = 0;
    /// Tunes the engine for a kind of work. The library asks for "DocumentConversion_Accuracy" alone.
    virtual HRESULT LoadPredefinedProfile(const wchar_t* name) = 0;

    /// Makes an image document of a copy of the rows at the address `pixels`. A resolution of 0 is not known; `mode`
    /// may be null. An impossible size or pitch gives no image document.
    virtual HRESULT OpenBitmapBits(ColourType type, LONG width, LONG height, LONG pitch, LONG xResolution,
                                   LONG yResolution, DWORD_PTR pixels, IPrepareImageMode* mode,
                                   IImageDocument** image) = 0;
};

/// The export "InitializeEngine": starts the engine and hands out its root object. It may be called again after
/// DeinitializeEngine. The folders end with a separator; `options` is 0xFFFF and has no meaning yet.
using InitializeEngineFunction = HRESULT(const wchar_t* dataFolder, const wchar_t* tempFolder, uint16_t options,
                                         IEngine** engine);

/// The export "DeinitializeEngine": called after every object has been released, before the module is unloaded.
///
/// When a host exits without DestroyInstance, those releases and this call come after the engine's own static objects
/// were destroyed, so neither may rely on any.
using DeinitializeEngineFunction = HRESULT();

} // namespace engine_api
