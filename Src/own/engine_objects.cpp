#include "Src/own/engine_objects.h"

#include "Src/own/failure_log.h"
#include "platform/paths.h"

namespace own {

IEngine* pEngine = nullptr;

namespace {

constexpr uint16_t kEngineOptions = 0xFFFF;
constexpr LONG kPagesMayBeStored = 1;
constexpr LONG kPageLimit = 32;
constexpr LONG kAllWarnings = 4;

std::wstring EnginePath()
{
    HMODULE library = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<const wchar_t*>(&EnginePath), &library))
        throw std::wstring(L"failed to call GetModuleHandleEx");
    wchar_t libraryPath[MAX_PATH] = {};
    if (!GetModuleFileNameW(library, libraryPath, MAX_PATH))
        throw std::wstring(L"failed to call GetModuleFileName");

    std::wstring path = libraryPath;
    const size_t lastSeparator = path.rfind(platform::kPathSeparator);
    if (lastSeparator == std::wstring::npos)
        throw std::wstring(L"invalid path from GetModuleFileName during FreMgr construction");
    path.resize(lastSeparator + 1);
    return path + L"qeltra" + platform::kPathSeparator + L"FREngine.dll";
}

template <class Function>
Function* FindExport(const EngineModule& module, const char* name)
{
    // Without a handle, Windows would search the host's own program.
    const FARPROC address = module ? GetProcAddress(module.get(), name) : nullptr;
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(address));
}

} // namespace

EngineObjects::EngineObjects()
{
    Guarded([this] {
        StartEngine();
        CreateLastingObjects();
    });
}

EngineObjects::~EngineObjects()
{
    m_pTextLanguage.Reset();
    m_pDocProcessParams.Reset();
    if (m_pFrDoc)
        ClearDocument();
    m_pFrDoc.Reset();
    Tell(std::exchange(pEngine, nullptr), &IEngine::Release);
    m_pPaintModify.Reset();
    m_pClipModify.Reset();
    m_pRegion.Reset();
    m_pImageDoc.Reset();
    Guarded([this] { StopEngine(); });
}

bool EngineObjects::ClearDocument()
{
    m_documentHoldsBatch = false;
    return SUCCEEDED(m_pFrDoc->clearDocument());
}

void EngineObjects::StartEngine()
{
    m_engineModule.reset(LoadLibraryExW(EnginePath().c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    if (!m_engineModule)
        throw std::wstring(L"failed to load FREngine.dll");
    auto* initialize = FindExport<InitializeEngineFunction>(m_engineModule, "InitializeEngine");
    if (!initialize)
        throw std::wstring(L"failed to GetProcAddress for InitializeEngine from FREngine.dll");

    wchar_t tempFolder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, tempFolder);
    CHECK_HRESULT(L"res", initialize(tempFolder, tempFolder, kEngineOptions, &pEngine));
    Require(pEngine, L"pEngine");
}

void EngineObjects::CreateLastingObjects()
{
    CHECK_HRESULT(L"res", pEngine->CreateDocument(&m_pFrDoc));
    CHECK_HRESULT(L"res", pEngine->CreateDocumentProcessingParams(&m_pDocProcessParams));
    Require(HasDocument(), L"m_pFrDoc or m_pDocProcessParams");
    CHECK_HRESULT(L"res", m_pFrDoc->put_PageStorage(kPagesMayBeStored));

    InterfacePtr<IDocSubParams> docSubParams;
    CHECK_HRESULT(L"res", pEngine->CreateDocSubParams(&docSubParams));
    Require(docSubParams, L"docSubParams");
    CHECK_HRESULT(L"res", docSubParams->put_PageLimit(kPageLimit));
    CHECK_HRESULT(L"res", docSubParams->put_SideBySide(VARIANT_TRUE));
    CHECK_HRESULT(L"res", m_pDocProcessParams->put_docSubParams(docSubParams));

    const auto engineSettings = Take(pEngine, &IEngine::get_engineSettings);
    Tell(engineSettings, &IEngineSettings::put_WarningLevel, kAllWarnings);

    CHECK_HRESULT(L"res", pEngine->CreateImageModification(&m_pPaintModify));
    CHECK_HRESULT(L"res", pEngine->CreateRegion(&m_pRegion));
    CHECK_HRESULT(L"res", pEngine->CreateImageModification(&m_pClipModify));
}

void EngineObjects::StopEngine()
{
    auto* deinitialize = FindExport<DeinitializeEngineFunction>(m_engineModule, "DeinitializeEngine");
    if (!deinitialize)
        throw std::wstring(L"failed to GetProcAddress for DeinitializeEngine from FREngine.dll");
    CHECK_HRESULT(L"pFunDeInitialize()", deinitialize());
}

InterfacePtr<IRegion> MakeRegion(const RECT& rect)
{
    auto region = Take(pEngine, &IEngine::CreateRegion);
    AddRect(region, rect);
    return region;
}

} // namespace own
