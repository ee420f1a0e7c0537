// The root object of the bundled engine, and the module's two exports.

#include "engine/batch_processor.h"
#include "engine/document.h"
#include "engine/imaging/bitmap_rows.h"
#include "engine/imaging/image_document.h"
#include "engine/objects/engine_base.h"
#include "engine/reading/recogniser_pool.h"
#include "engine/sources/pdf_file.h"
#include "platform/module_file.h"
#include "platform/paths.h"

#include <mutex>

namespace engine {
namespace {

/// These settings belong to the libraries as a whole; they offer no narrower way to keep off the host's console.
void SilenceLibraries()
{
    setMsgSeverity(L_SEVERITY_NONE);
    leptSetStderrHandler([](const char*) {});
    SilenceRecognisers();
    SilencePdfReader();
}

class Engine final : public EngineBase {
public:
    explicit Engine(std::filesystem::path tempFolder) : m_tempFolder(std::move(tempFolder)) {}

    HRESULT CreateDocument(IDocument** document) override
    {
        return Answer(document, [&] { return MakeDocument(m_tempFolder); });
    }

    HRESULT CreateBatchProcessor(IBatchProcessor** processor) override
    {
        return Answer(processor, &MakeBatchProcessor);
    }

    HRESULT LoadPredefinedProfile(const wchar_t* name) override
    {
        // We always read as accurately as we can.
        return Call([&] {
            if (&Required(name) != std::wstring_view(L"DocumentConversion_Accuracy"))
                throw ComError{E_INVALIDARG, L"There is no profile \"" + std::wstring(name) + L"\"."};
        });
    }

    HRESULT OpenBitmapBits(ColourType type, LONG width, LONG height, LONG pitch, LONG /*xResolution*/, LONG yResolution,
                           DWORD_PTR pixels, IPrepareImageMode* mode, IImageDocument** image) override
    {
        return Answer(image, [&] {
            const PrepareSettings settings = SettingsOf(mode);
            Raster raster = RasterFromRows(type, width, height, pitch, reinterpret_cast<const uint8_t*>(pixels));
            return Make<ImageDocument>(SourceImage{std::move(raster), ResolutionFor(settings, yResolution)}, settings);
        });
    }

    /// Loading them is the only sure test, and the first page then finds a recogniser ready.
    void CheckLanguages(const std::wstring& names) override
    {
        ReadingProgress unwatched;
        RunOnRecognisers(ParseLanguages(names), {[](Recogniser&) {}}, unwatched, 0);
    }

private:
    std::filesystem::path m_tempFolder;
};

} // namespace
} // namespace engine

HRESULT InitializeEngine(const wchar_t* /*dataFolder*/, const wchar_t* tempFolder, uint16_t /*options*/,
                         engine_api::IEngine** root)
{
    return engine::Answer(root, [&] {
        static std::once_flag started;
        std::call_once(started, [] {
            // Some of the libraries cannot be loaded into a process twice, and some do not give back all that they
            // took when they are unloaded: the module stays until the process ends.
            platform::KeepModuleLoaded(reinterpret_cast<const void*>(&InitializeEngine));
            engine::SilenceLibraries();
        });
        return engine::Make<engine::Engine>(platform::NativePath(&engine::Required(tempFolder)));
    });
}

HRESULT DeinitializeEngine()
{
    return engine::Call(engine::StopRecognisers);
}
