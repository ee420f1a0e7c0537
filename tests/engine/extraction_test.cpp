/*
 * Recognises drawn pages with the extraction mode switched on and checks what can then be asked of
 * the engine: outlines, colours, the painted background, rectangles, separators and pictures. A
 * test draws on a Canvas, has it recognised and then queries Ocr(), which answers for the page
 * read last. The final tests make image writes fail and look at the log and at the file left
 * behind.
 */
#include "tests/engine/extracted_page.h"
#include "tests/support/process_limits.h"

#include <functional>

namespace test {
namespace {

using namespace testing;

// The test framework builds a new fixture for each test, so the mode is set before the body
// recognises anything.
class Extraction : public EngineTest {
protected:
    Extraction() { Ocr().SetExtractMode(1); }
};

TEST_F(Extraction, OutlinesCoverTheInkAndTheWordsArePaintedOut)
{
    const GrayBitmap text = SmallPage().image;
    // Light ink on a dark ground is among the cases, so taking the darker colour for the ink would
    // fail.
    const struct {
        uint32_t ink, ground;
        PixelFormat format;
    } cases[] = {
        {Canvas::kBlack, Canvas::kWhite, PixelFormat::BlackWhite},
        {Canvas::kBlack, Canvas::kWhite, PixelFormat::Gray},
        {0x101080, 0xFFD0A0, PixelFormat::Colour},
        {Canvas::kWhite, Canvas::kBlack, PixelFormat::BlackWhite},
        {0x80FFFF, 0x602000, PixelFormat::Colour},
    };
    for (const auto& [ink, ground, format] : cases) {
        SCOPED_TRACE(Message() << std::hex << ground << ", format " << static_cast<int>(format));
        const Canvas page(text, ink, ground);
        ASSERT_TRUE(Recognize(page, format));
        // The drawn glyphs are black on white whatever the page's colours, hence the comparison
        // with the plain `text`.
        EXPECT_GE(IntersectionOverUnion(DrawnGlyphs(page), text), 0.85);
        // The colour of a word is that of the ground behind it, not of its letters.
        EXPECT_EQ(Ocr().GetWordColor(0), ground);
        EXPECT_LT(CountDifferences(SavedBackground().Gray(), Canvas(text.width, text.height, ground).Gray()), 50);
    }
    EXPECT_THAT(m_log.Take(), IsEmpty());
}

TEST_F(Extraction, EachLineMayHaveItsOwnGround)
{
    const GrayBitmap lines[] = {Line(L"Dark letters on white paper"), Line(L"Light letters on a dark band"),
                                Line(L"Dark letters on a tinted band"), Line(L"And white paper once again")};
    const uint32_t grounds[] = {Canvas::kWhite, 0x401000, 0xA0FFFF, Canvas::kWhite};
    // `page` has both ink and bands; the two copies take the ink and the bands separately, as the
    // expected outlines and the expected background.
    Canvas page(1100, 700), inkAlone = page, groundAlone = page;
    for (int index = 0; index < 4; ++index) {
        const int top = 50 + 140 * index;
        page.Draw(lines[index], 50, top, index == 1 ? Canvas::kWhite : Canvas::kBlack, grounds[index]);
        inkAlone.Draw(lines[index], 50, top);
        // Ink and ground of the same colour leave a plain band without letters.
        groundAlone.Draw(lines[index], 50, top, grounds[index], grounds[index]);
    }

    for (const PixelFormat format : {PixelFormat::BlackWhite, PixelFormat::Colour}) {
        ASSERT_TRUE(Recognize(page, format));
        // The four lines have 5, 6, 6 and 5 words.
        EXPECT_THAT(Words(), AllOf(SizeIs(22), Contains(L"Light")));
        EXPECT_GE(IntersectionOverUnion(DrawnGlyphs(page), inkAlone.Gray()), 0.85);
    }
    // This stands after the loop and so judges the background of the Colour round, the last one.
    EXPECT_LT(CountDifferences(SavedBackground().Gray(), groundAlone.Gray()), 50);
}

TEST_F(Extraction, CharacterRectanglesKeepOutOfTheirNeighbours)
{
    ASSERT_TRUE(Recognize(Canvas(SmallPage().image), PixelFormat::Gray));
    int pairs = 0;
    int overlapping = 0;
    for (size_t i = 0; i < Ocr().GetWordCount(); ++i) {
        // Only neighbours within one word are paired, so `j` starts at 1; an overlap of up to 4
        // pixels is let pass.
        for (size_t j = 1; j < Ocr().GetCharCount(i); ++j, ++pairs)
            overlapping += Ocr().GetCharRect(i, j - 1).right - Ocr().GetCharRect(i, j).left > 4;
    }
    // Without a minimum of pairs, a page on which nothing was found could not be told from a good
    // one.
    EXPECT_GT(pairs, 300);
    // The division drops the fraction: 350 pairs give a bound of 3, so at most 2 may overlap.
    EXPECT_LT(overlapping, pairs / 100);
}

TEST_F(Extraction, FindsAPictureAndARuledLine)
{
    const RECT picture{300, 620, 1000, 1120};
    const PageStyle style{.width = 1400, .height = 500, .margin = 100};
    Canvas page(1400, 1800);
    page.Draw(RenderPage(SampleProse(50, 2), style).image, 0, 0);
    page.Fill({100, 500, 1300, 506}, Canvas::kBlack);
    page.DrawPicture(picture);
    page.Draw(RenderPage(SampleProse(50, 3), style).image, 0, 1200);
    ASSERT_TRUE(Recognize(page));

    // The ruled line comes last in the list of words, although prose follows it on the page.
    const size_t last = Ocr().GetWordCount() - 1;
    ASSERT_TRUE(Ocr().IsSeparator(last));
    EXPECT_FALSE(Ocr().IsSeparator(last - 1));
    EXPECT_EQ(Ocr().GetSeparatorThickness(last), 6);
    // The rectangle is the middle line of the rule: 500 and 506 give 503, and each end lies 6
    // pixels inside 100 and 1300.
    EXPECT_THAT(Ocr().GetWordRect(last), FieldsAre(106, 503, 1294, 503));

    ASSERT_EQ(Ocr().GetPictureCount(false, 0), 1);
    const RECT found = Ocr().GetPictureRect(false, 0, 0);
    const auto around = [](int edge) { return AllOf(Ge(edge - 12), Le(edge + 12)); };
    EXPECT_THAT(found,
                FieldsAre(around(picture.left), around(picture.top), around(picture.right), around(picture.bottom)));

    // The point (650, 870) is the centre of `picture`; it must be white in the background, since
    // the picture is handed out separately.
    EXPECT_EQ(SavedBackground().At(650, 870), Canvas::kWhite);
    const std::filesystem::path path = Ocr().GetPicturePath(false, 0, 0);
    EXPECT_THAT(ReadFile(path), StartsWith("\x89PNG"));
    const Canvas saved(path);
    std::filesystem::remove(path);
    EXPECT_EQ(saved.Width(), found.right - found.left);
    // The saved image begins at the corner of the rectangle found, so page coordinates are shifted
    // by that corner.
    EXPECT_EQ(saved.At(650 - found.left, 870 - found.top), page.At(650, 870));
}

TEST_F(Extraction, ScalesTheBackgroundAndSaysWhyItCannotBeWritten)
{
    ASSERT_TRUE(Recognize(Canvas(Line(L"Half the size will do")), PixelFormat::BlackWhite));
    const std::pair resolutions{150.0f, 300.0f};
    Ocr().SetPageParam(600, &resolutions, 0);
    EXPECT_EQ(SavedBackground().Width(), 500);

    // Windows has no device that is always full.
    if (std::filesystem::is_character_file("/dev/full")) {
        // Linux lets /dev/full be opened but fails every write to it for want of space.
        RECT rect{0, 0, 100, 100};
        Ocr().ClipPageImage(L"/dev/full", &rect);
        EXPECT_THAT(m_log.TakeText(), HasSubstr("No space left"));
    }
}

TEST_F(Extraction, AnImageWriteThatFailsMidwayLeavesTheOldFile)
{
    if (!FileSizeLimit::Available())
        GTEST_SKIP() << "A full disk cannot be feigned here: Windows has no limit on the size of a process's files";
    const HostBitmap bitmap = Canvas(Line(L"Too much for the disk")).Bitmap(PixelFormat::Gray);
    const ZQImage image = bitmap.Image();
    ASSERT_TRUE(Ocr().RecognizePage(&image, 0, true));
    const std::pair<const char*, std::function<void(const wchar_t*)>> writes[] = {
        {"ClipPageImage",
         [](const wchar_t* path) {
             RECT rect{0, 0, 1000, 140};
             Ocr().ClipPageImage(path, &rect);
         }},
        {"SavePageImages",
         [](const wchar_t* path) {
             uint32_t type = 0;
             double scale = 0;
             Ocr().SavePageImages(0, false, &type, &scale, path);
         }},
        {"PreprocessImage", [&](const wchar_t* path) { Ocr().PreprocessImage(&image, path); }},
    };
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        // Each round starts from the same old content, whatever the writer before it did.
        WriteFile(m_folder / "old.bmp", "old");

        {
            // The disk seems full once the file has its first few kilobytes.
            const FileSizeLimit limit(4096);
            // The limit ends with this block, so the checks below and the next round's WriteFile
            // run without it.
            write(Path("old.bmp").c_str());
        }

        EXPECT_THAT(m_log.TakeText(), HasSubstr("File too large"));
        EXPECT_EQ(ReadFile(m_folder / "old.bmp"), "old");
        // One entry in the folder means that no partly written file stays beside the old one.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder.Path()), {}), 1);
    }
}

} // namespace
} // namespace test
