#pragma once

// The parameter sets, and the plain records that an engine reads them as. A null set reads as a new one.

#include "engine/objects/com_object.h"
#include "engine_api/images.h"
#include "engine_api/parameters.h"

namespace engine {

struct PrepareSettings {
    bool correctSkew = true;
    LONG correctSkewMode = CSM_CorrectSkewByHorizontalText | CSM_CorrectSkewByVerticalText;
    bool overwriteResolution = false;
    LONG xResolution = 0;
    LONG yResolution = 0;
    COLORREF cornerColour = kWhite;
    bool measureOnly = false;
};

struct PageSettings {
    bool setUpright = false;
    /// As given to MakeTextLanguage; empty for the engine's default.
    std::wstring languages;
};

InterfacePtr<IPrepareImageMode> MakePrepareImageMode();
PrepareSettings SettingsOf(IPrepareImageMode* mode);

InterfacePtr<IDocumentProcessingParams> MakeDocumentProcessingParams();
PageSettings SettingsOf(IDocumentProcessingParams* params);
PageSettings SettingsOf(IPageProcessingParams* params);
PageSettings SettingsOf(IPagePreprocessingParams* params);

InterfacePtr<IRtfExportParams> MakeRtfExportParams();
PageSynthesisMode SynthesisModeOf(IRtfExportParams* params);

InterfacePtr<IIntsCollection> MakeIntsCollection();
std::vector<LONG> ValuesOf(IIntsCollection* collection);

InterfacePtr<ITextLanguage> MakeTextLanguage(std::wstring names);
InterfacePtr<IDocSubParams> MakeDocSubParams();
InterfacePtr<IEngineSettings> MakeEngineSettings();

} // namespace engine
