#include "tests/support/scripted_engine/scripting.h"

#include "platform/paths.h"

#include <algorithm>
#include <stdexcept>

namespace test {
namespace {

std::filesystem::path ProgramFolder()
{
    HMODULE program = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<const wchar_t*>(&ProgramFolder), &program);
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(program, path, MAX_PATH);
    return platform::NativePath(path).parent_path();
}

} // namespace

LoadedModule::LoadedModule(const std::filesystem::path& path)
    : m_module(LoadLibraryExW(platform::WidePath(path).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH))
{
    if (!m_module)
        throw std::runtime_error("cannot load " + path.string());
}

std::filesystem::path ScriptedLibraryPath()
{
    return ProgramFolder() / LIBRARY_NAME;
}

RunningScript::RunningScript() : m_engine(ProgramFolder() / "qeltra" / "FREngine.dll")
{
    m_engine.Find<SetScriptFunction>("SetScript")(this);
}

RunningScript::~RunningScript()
{
    m_engine.Find<SetScriptFunction>("SetScript")(nullptr);
}

void RunningScript::Fail(const std::string& name, int passes)
{
    fails = [name, passes](std::string_view call) mutable { return call == name && passes-- == 0; };
}

std::vector<std::string> RunningScript::CallsOf(std::string_view beginning) const
{
    std::vector<std::string> found;
    std::ranges::copy_if(calls, std::back_inserter(found), [&](auto& call) { return call.starts_with(beginning); });
    return found;
}

size_t RunningScript::LiveBitmaps() const
{
    BITMAP description{};
    return std::ranges::count_if(bitmaps,
                                 [&](HBITMAP bitmap) { return GetObjectW(bitmap, sizeof description, &description); });
}

engine::ParagraphRecord Paragraph(const std::wstring& text, LONG left, LONG top)
{
    engine::ParagraphRecord paragraph{.text = text, .background = kWhite};
    for (LONG position = 0; position < std::ssize(text); ++position, left += kCharWidth) {
        const wchar_t c = text[position];
        const RECT rect{left, top, left + kCharWidth, top + kCharHeight};
        paragraph.characters.push_back({.rect = rect,
                                        .baseline = rect.bottom - 5,
                                        .variants = {{{c}, 90}},
                                        .fontName = L"Serif",
                                        .fontSize = 210});
        if (c == L' ')
            continue;
        if (position == 0 || text[position - 1] == L' ')
            paragraph.words.push_back({L"", position, rect});
        paragraph.words.back().text += c;
        paragraph.words.back().rect.right = rect.right;
    }
    return paragraph;
}

engine::BlockRecord TextBlock(std::vector<engine::ParagraphRecord> paragraphs)
{
    return {.type = BlockType::Text, .text = {std::move(paragraphs)}};
}

engine::BlockRecord PictureBlock(const RECT& rect, BlockType type)
{
    return {.type = type, .rect = rect};
}

engine::BlockRecord TableBlock(std::vector<engine::BlockRecord> cells)
{
    return {.type = BlockType::Table, .cells = std::move(cells)};
}

engine::BlockRecord SeparatorBlock(std::vector<engine::SeparatorRecord> lines, BlockType type)
{
    return {.type = type, .separators = std::move(lines)};
}

} // namespace test
