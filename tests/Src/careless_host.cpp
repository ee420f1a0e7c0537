// Recognises a page with outlines, and then exits or unloads the library without calling DestroyInstance.

#include "tests/support/scripted_engine/scripting.h"

#include <iostream>

namespace {

bool Recognize(const test::LoadedModule& library)
{
    const unsigned char pixel = 0;
    const ZQImage image{1, 1, 1, &pixel, 1};
    vek::IFreMgr* manager = library.Find<decltype(getInstance)>("getInstance")();
    manager->SetExtractMode(1);
    return manager->RecognizePage(&image, 0, true);
}

int Unload()
{
    test::RunningScript script;
    script.layout.blocks = {test::TextBlock({test::Paragraph(L"Hello world")})};
    if (!Recognize(test::LoadedModule(test::ScriptedLibraryPath())))
        return 1;
    std::cout << script.calls.back() << '\n';
    return script.calls.back() == "DeinitializeEngine live 0" ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && argv[1] == std::string_view("unload"))
        return Unload();
    const test::LoadedModule library(test::ScriptedLibraryPath());
    std::exit(Recognize(library) ? 0 : 1);
}
