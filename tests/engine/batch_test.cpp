/*
 * Writes eleven pages as dump files into a temporary folder, has the library recognise the folder
 * in one call, and then selects pages by number to compare their words and backgrounds with what
 * was drawn. The constructor writes the files, so they are there before Run.
 */
#include "tests/engine/engine_fixture.h"

namespace test {
namespace {

using namespace testing;

class Batch : public EngineTest {
protected:
    /// More than are worked on at a time.
    static constexpr int kPages = 11;

    // Even pages each get a ground of their own, 0xF0F0EE for page 2, so a swapped image shows;
    // odd ones are stored in one bit and must be white.
    static uint32_t GroundOf(int page) { return page % 2 ? Canvas::kWhite : 0xF0F0F0 - page; }

    Batch()
    {
        for (int page = 0; page < kPages; ++page) {
            const Canvas canvas(Line(L"This is page " + std::to_wstring(100 + page)), Canvas::kBlack, GroundOf(page));
            const HostBitmap bitmap = canvas.Bitmap(page % 2 ? PixelFormat::BlackWhite : PixelFormat::Colour);
            bitmap.WriteDump(m_folder / (std::to_string(page) + ".txt"));
        }
    }

    bool Run() const { return Ocr().RecognizeFolder(Path(""), kPages, 0, false); }
};

TEST_F(Batch, KeepsEachPagesWordsAndImageUnderItsNumber)
{
    Ocr().SetExtractMode(1);
    ASSERT_TRUE(Run());
    for (int page = 0; page < kPages; ++page) {
        ASSERT_TRUE(Ocr().SelectPage(page));
        EXPECT_THAT(Words(), ElementsAre(L"This", L"is", L"page", std::to_wstring(100 + page)));
        const Canvas background = SavedBackground(page, true);
        EXPECT_EQ(background.At(0, 0), GroundOf(page));
        EXPECT_THAT(background.Gray().pixels, Each(Gt(128)));
    }
    EXPECT_THAT(m_log.Take(), IsEmpty());
}

TEST_F(Batch, CanBeCancelledAndRunAgain)
{
    constexpr int kFirstPageIsDone = 3;
    // False from the callback asks to stop.
    Ocr().SetProgressCallback([](void*, int stage, int) { return stage != kFirstPageIsDone; }, nullptr);
    EXPECT_FALSE(Run());

    Ocr().SetProgressCallback(nullptr, nullptr);
    EXPECT_TRUE(Run());
    EXPECT_TRUE(Ocr().SelectPage(kPages - 1));
}

} // namespace
} // namespace test
