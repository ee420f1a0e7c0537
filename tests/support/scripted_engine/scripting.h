#pragma once

#include "Src/fre_mgr.h"
#include "tests/support/scripted_engine/script.h"

#include <filesystem>
#include <ostream>

inline bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline std::ostream& operator<<(std::ostream& out, const RECT& rect)
{
    return out << '(' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ')';
}

namespace test {

/// A module, loaded for as long as this lives.
class LoadedModule {
public:
    explicit LoadedModule(const std::filesystem::path& path);
    ~LoadedModule() { FreeLibrary(m_module); }
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    template <class Function>
    Function* Find(const char* name) const
    {
        return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(m_module, name)));
    }

private:
    HMODULE m_module;
};

/// The copy of the built library that finds the scripted engine.
std::filesystem::path ScriptedLibraryPath();

/// A script that the scripted engine follows for as long as this lives.
class RunningScript : public Script {
public:
    RunningScript();
    ~RunningScript();

    /// Lets `passes` calls of this name through, and fails the next one.
    void Fail(const std::string& name, int passes = 0);
    /// The recorded calls that begin with a text.
    std::vector<std::string> CallsOf(std::string_view beginning) const;
    /// The engine's bitmaps that nobody has deleted.
    size_t LiveBitmaps() const;

private:
    LoadedModule m_engine;
};

inline constexpr int kCharWidth = 20;
inline constexpr int kCharHeight = 40;

/// One line of 10.5-point English on white, cut into words at its spaces. Each character is kCharWidth by kCharHeight,
/// stands 5 pixels below the baseline and has one variant with a score of 90.
engine::ParagraphRecord Paragraph(const std::wstring& text, LONG left = 100, LONG top = 200);

engine::BlockRecord TextBlock(std::vector<engine::ParagraphRecord> paragraphs);
engine::BlockRecord PictureBlock(const RECT& rect, BlockType type = BlockType::Picture);
engine::BlockRecord TableBlock(std::vector<engine::BlockRecord> cells);
engine::BlockRecord SeparatorBlock(std::vector<engine::SeparatorRecord> lines, BlockType type = BlockType::Separator);

} // namespace test
