#pragma once

#include "platform/paths.h"
#include "platform/utf8.h"
#include "tests/support/exception_log.h"
#include "tests/support/scripted_engine/scripting.h"

#include <gmock/gmock.h>

namespace test {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Words = std::vector<std::wstring>;
using Texts = std::vector<std::string>;

/// A host that has loaded the built library over the scripted engine. Each test also shows that nothing is left over,
/// and that nothing was logged beyond what it took from the log.
class HostTest : public testing::Test {
protected:
    using Report = std::pair<int, int>;

    void TearDown() override
    {
        script.fails = nullptr;
        Manager().DestroyInstance();
        EXPECT_EQ(script.liveObjects, 0);
        EXPECT_EQ(script.LiveBitmaps(), 0u);
        EXPECT_THAT(log.Take(), IsEmpty());
    }

    vek::IFreMgr& Manager() const { return *library.Find<decltype(getInstance)>("getInstance")(); }

    /// Records each stage and percentage, and cancels at the report with this index.
    void WatchProgress(size_t cancelAt = SIZE_MAX)
    {
        reports.clear();
        m_cancelAt = cancelAt;
        Manager().SetProgressCallback(
            [](void* context, int stage, int percent) {
                auto& test = *static_cast<HostTest*>(context);
                test.reports.emplace_back(stage, percent);
                return test.reports.size() - 1 != test.m_cancelAt;
            },
            this);
    }

    /// Recognises a page of these blocks, with its separators.
    Words Recognize(std::vector<engine::BlockRecord> blocks, uint32_t mode = 2)
    {
        script.layout.blocks = std::move(blocks);
        script.painted.clear();
        Manager().SetExtractMode(mode);
        EXPECT_TRUE(Manager().RecognizePage(&image, 0, true));
        return CurrentWords();
    }

    Words Recognize(engine::ParagraphRecord paragraph, uint32_t mode = 2)
    {
        return Recognize(std::vector{TextBlock({std::move(paragraph)})}, mode);
    }

    Words CurrentWords() const
    {
        Words words;
        for (size_t i = 0; i < Manager().GetWordCount(); ++i)
            words.emplace_back(Manager().GetWordText(i));
        return words;
    }

    std::vector<RECT> PaintedRects() const
    {
        std::vector<RECT> rects;
        for (const engine::PaintedRect& paint : script.painted)
            rects.push_back(paint.rect);
        return rects;
    }

    /// The bytes of a raw image dump whose pixels are all 7.
    static std::string Dump(int32_t height, int32_t width, int32_t pitch,
                            const std::string& flag = std::string(1, '\0'))
    {
        const int32_t header[] = {height, width, pitch};
        return std::string(reinterpret_cast<const char*>(header), sizeof header) +
               std::string(std::clamp<int64_t>(int64_t{height} * pitch, 0, 100000), 7) + flag;
    }

    /// A folder for dumps, as the host names it.
    static std::wstring FolderText(const std::filesystem::path& folder) { return platform::WidePath(folder / ""); }

    ExceptionLog log;
    RunningScript script;
    LoadedModule library{ScriptedLibraryPath()};
    std::vector<unsigned char> pixels = std::vector<unsigned char>(800 * 3000, 255);
    ZQImage image{1000, 800, 3000, pixels.data(), 2};
    std::vector<Report> reports;

private:
    size_t m_cancelAt = SIZE_MAX;
};

} // namespace test
