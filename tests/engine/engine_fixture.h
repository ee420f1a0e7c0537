#pragma once

#include "tests/engine/canvas.h"
#include "tests/support/exception_log.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace test {

/// One line of 12-point type.
inline GrayBitmap Line(const std::wstring& text)
{
    return RenderPage(text, {.width = 1000, .height = 140, .margin = 40, .pixelsPerEm = 50}).image;
}

/// A square page with room for some 100 words, whichever way they are turned.
inline TextPage SmallPage(double turnDegrees = 0.0)
{
    return RenderPage(SampleProse(120), {.width = 1400, .height = 1400, .margin = 170, .turnDegrees = turnDegrees});
}

/// The longest common subsequence of the two, as a share of the longer.
inline double ShareRight(const std::vector<std::wstring>& expected, const std::vector<std::wstring>& read)
{
    std::vector<int> common(read.size() + 1);
    for (const std::wstring& word : expected) {
        const std::vector<int> before = common;
        for (size_t j = 0; j < read.size(); ++j)
            common[j + 1] = word == read[j] ? before[j] + 1 : std::max(before[j + 1], common[j]);
    }
    return common.back() / static_cast<double>(std::max(expected.size(), read.size()));
}

/// The library with the bundled engine, as a host sees it.
class EngineTest : public testing::Test {
protected:
    ~EngineTest() override { getInstance()->DestroyInstance(); }

    static vek::IFreMgr& Ocr() { return *getInstance(); }

    static bool Recognize(const Canvas& page, PixelFormat format = PixelFormat::Colour)
    {
        const HostBitmap bitmap = page.Bitmap(format);
        const ZQImage image = bitmap.Image();
        return Ocr().RecognizePage(&image, 0, true);
    }

    static std::vector<std::wstring> Words()
    {
        std::vector<std::wstring> words;
        for (size_t i = 0; i < Ocr().GetWordCount(); ++i)
            if (!Ocr().IsSeparator(i))
                words.emplace_back(Ocr().GetWordText(i));
        return words;
    }

    std::wstring Path(const char* name) const { return (m_folder / name).wstring(); }

    /// The page image without its pictures: the current page's, or a stored one's.
    Canvas SavedBackground(uint32_t page = 0, bool fromPages = false) const
    {
        uint32_t type = 0;
        double scale = 0;
        std::filesystem::remove(m_folder / "background.bmp");
        Ocr().SavePageImages(page, fromPages, &type, &scale, Path("background.bmp").c_str());
        return Canvas(m_folder / "background.bmp");
    }

    ExceptionLog m_log;
    TempFolder m_folder;
};

} // namespace test
