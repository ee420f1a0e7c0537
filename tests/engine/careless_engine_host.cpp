// Drives the bundled engine itself: reads a PDF file into a document and exits while a static object, made before the
// engine was loaded, still holds the document. It goes after the static objects of the engine and of its libraries.
//
// careless_engine_host ENGINE FOLDER

#include "engine_api/engine.h"
#include "engine_api/interface_ptr.h"
#include "platform/paths.h"
#include "platform/win32.h"

#include <leptonica/allheaders.h>

#include <cstdio>

namespace {

using namespace engine_api;

InterfacePtr<IDocument> g_keptDocument;

bool WritePdf(const std::filesystem::path& path)
{
    PIX* page = pixCreate(800, 200, 8);
    pixSetAll(page);
    BOX* bar = boxCreate(100, 80, 600, 40);
    pixClearInRect(page, bar);
    boxDestroy(&bar);
    PIXA* pages = pixaCreate(1);
    pixaAddPix(pages, page, L_INSERT);
    const bool written = pixaConvertToPdf(pages, 300, 1, L_FLATE_ENCODE, 0, "", path.string().c_str()) == 0;
    pixaDestroy(&pages);
    return written;
}

int ReadAndKeep(const std::filesystem::path& enginePath, const std::filesystem::path& folder)
{
    const std::filesystem::path pdf = folder / "careless.pdf";
    if (!WritePdf(pdf))
        return 2;
    // Never unloaded, as by a host that exits.
    HMODULE module = LoadLibraryExW(platform::WidePath(enginePath).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    auto* initialize = module ? reinterpret_cast<InitializeEngineFunction*>(
                                    reinterpret_cast<void (*)()>(GetProcAddress(module, "InitializeEngine")))
                              : nullptr;
    const std::wstring temp = platform::WidePath(folder / "");
    InterfacePtr<IEngine> engine;
    InterfacePtr<IDocumentProcessingParams> params;
    if (!initialize || FAILED(initialize(temp.c_str(), temp.c_str(), 0xFFFF, &engine)) ||
        FAILED(engine->CreateDocument(&g_keptDocument)) || FAILED(engine->CreateDocumentProcessingParams(&params)))
        return 3;
    const std::wstring source = platform::WidePath(pdf);
    if (FAILED(g_keptDocument->AddImageFileWithPassword(source.c_str(), nullptr, nullptr, nullptr)) ||
        FAILED(g_keptDocument->Process(params)))
        return 4;
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: careless_engine_host ENGINE FOLDER\n", stderr);
        return 2;
    }
    std::exit(ReadAndKeep(argv[1], argv[2]));
}
