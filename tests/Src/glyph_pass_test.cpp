/*
 * Checks the outlines and baselines that a recognition yields for single characters, seen through
 * the manager's glyph accessors. Each test scripts characters, recognises them in an extraction
 * mode that gives glyphs, and compares the bounding box of the returned points with the letter
 * that the scripted engine draws. Characters are often given different heights, so that an outline
 * attached to the wrong character shows. The last test covers bitmaps that yield no outline and
 * handles that fail to be released.
 */
#include "image_interface/ocr_image.h"
#include "tests/Src/host_test.h"

namespace test {
namespace {

using framework::core::ocr::PathOperator;

class GlyphPass : public HostTest {
protected:
    struct Outline {
        std::vector<uint32_t> operators;
        // Starts inside out, so that the first point sets every side. An outline without points
        // keeps these values and equals no letter's box.
        RECT box{INT32_MAX, INT32_MAX, 0, 0};
    };

    Outline OutlineOf(size_t word, size_t glyph) const
    {
        Outline outline;
        // The word and the glyph must exist: for a bad index the count is 0xFFFFFFFF, not 0.
        for (uint32_t k = 0; k < Manager().GetGlyphPointCount(word, glyph); ++k) {
            float x = 0.0f;
            float y = 0.0f;
            // Appends a zero operator and lets the call fill it in, which keeps one operator per
            // point.
            Manager().GetGlyphPathPoint(word, glyph, static_cast<int>(k), &x, &y, &outline.operators.emplace_back());
            const auto column = static_cast<LONG>(std::lround(x));
            const auto row = static_cast<LONG>(std::lround(y));
            RECT& box = outline.box;
            box = {std::min(box.left, column), std::min(box.top, row), std::max(box.right, column),
                   std::max(box.bottom, row)};
        }
        return outline;
    }

    // The box is relative to the character's own rectangle, not to the page, so only the height
    // varies between characters.
    static RECT LetterBox(LONG height)
    {
        constexpr int kMargin = Script::kGlyphMargin;
        return {kMargin, kMargin, kCharWidth - kMargin, height - kMargin};
    }
};

TEST_F(GlyphPass, GivesEachCharacterItsOwnClosedOutlineInOrder)
{
    auto paragraph = Paragraph(std::wstring(25, L'x'));
    // Moving the top down by j makes character j exactly j pixels shorter than the first, so each
    // box can belong to one character only.
    for (LONG j = 0; j < 25; ++j)
        paragraph.characters[j].rect.top += j;
    Recognize(paragraph, 1);

    ASSERT_EQ(Manager().GetGlyphCount(0), 25u);
    for (LONG j = 0; j < 25; ++j) {
        const Outline outline = OutlineOf(0, j);
        EXPECT_EQ(outline.box, LetterBox(kCharHeight - j));
        EXPECT_EQ(outline.operators.front(), PathOperator::MoveTo);
        EXPECT_EQ(outline.operators.back(), PathOperator::BezierTo | PathOperator::CloseFigure);
    }
    EXPECT_THAT(script.CallsOf("returnBitmap"), SizeIs(25));
    EXPECT_THAT(script.CallsOf("closeHandle"), SizeIs(25));

    float untouched = 7.0f;
    uint32_t op = 7;
    // Valid points run from 0 to the count less one. The index on either side must leave the
    // outputs alone and log one record, hence two in all.
    for (const int k : {-1, static_cast<int>(Manager().GetGlyphPointCount(0, 0))})
        Manager().GetGlyphPathPoint(0, 0, k, &untouched, &untouched, &op);
    EXPECT_EQ(std::pair(untouched, op), std::pair(7.0f, 7u));
    EXPECT_EQ(log.Take(), Texts(2, "invalid vector subscript"));
}

TEST_F(GlyphPass, GivesACharacterThatCannotBeRenderedAGlyphWithoutPoints)
{
    auto paragraph = Paragraph(L"abcd");
    for (LONG j = 0; j < 4; ++j)
        paragraph.characters[j].rect.top += j;
    // The second character gets no region to clip with, and so is not rendered; the third gets no bitmap.
    int regions = 0;
    int renders = 0;
    // CreateRegion has other uses, so it counts only when the third call from the end is
    // clearPaintRegions. The first and second characters make regions 1 and 2, and the second
    // fails. Being skipped, it asks for no bitmap, so render 2 belongs to the third character.
    script.fails = [&](std::string_view call) {
        const auto& calls = script.calls;
        const bool forCharacter = calls.size() > 2 && calls[calls.size() - 3] == "clearPaintRegions";
        return (call == "CreateRegion" && forCharacter && ++regions == 2) ||
               (call == "renderToHandle" && ++renders == 2);
    };
    Recognize(paragraph, 1);

    ASSERT_EQ(Manager().GetGlyphCount(0), 4u);
    EXPECT_EQ(OutlineOf(0, 0).box, LetterBox(kCharHeight));
    EXPECT_EQ(Manager().GetGlyphPointCount(0, 1), 0u);
    EXPECT_EQ(Manager().GetGlyphPointCount(0, 2), 0u);
    EXPECT_EQ(OutlineOf(0, 3).box, LetterBox(kCharHeight - 3));
    // The baseline does not depend on the bitmap: the glyph without points still has its offset.
    EXPECT_EQ(Manager().GetGlyphBaselineOffset(0, 2), 5u);
}

TEST_F(GlyphPass, OutlinesTheLetterOnEveryGround)
{
    // A COLORREF is 0x00BBGGRR, so the first ground is light and the second dark; the outline must
    // be the letter's on both.
    for (const COLORREF ground : {0xC0E0F0, 0x402010}) {
        auto paragraph = Paragraph(L"ab");
        paragraph.background = script.ground = ground;
        Recognize(paragraph, 4);
        EXPECT_EQ(OutlineOf(0, 1).box, LetterBox(kCharHeight)) << ground;
    }
}

TEST_F(GlyphPass, PaintsACharacterThatHasARegionOfItsOwnInsteadOfProbingIt)
{
    auto paragraph = Paragraph(L"a");
    paragraph.background = 0xC0E0F0;
    paragraph.characters[0].region = {100, 200, 120, 230};
    Recognize(paragraph, 4);
    // Exactly one rendering, already painted: no earlier one was made to probe the ground. The box
    // below has the region's height, 230 - 200 = 30.
    EXPECT_THAT(script.CallsOf("renderToHandle"), ElementsAre("renderToHandle 1 painted 1"));
    EXPECT_EQ(OutlineOf(0, 0).box, LetterBox(30));
}

TEST_F(GlyphPass, MeasuresTheBaselineAlongTheTextsDirection)
{
    // For upright and upside-down text, a baseline 8 further down, 243 instead of 235, lowers the
    // offset by 8, from 5 to -3. For turned text the same 105 gives 5 one way and 15 the other, as
    // distances from opposite sides. Stacked text gets 0.
    const std::tuple<Rotation, TextKind, LONG, int32_t> cases[] = {
        {Rotation::None, TextKind::Lines, 235, 5},
        {Rotation::UpsideDown, TextKind::Lines, 243, -3},
        {Rotation::CounterClockwise, TextKind::Lines, 105, 5},
        {Rotation::CounterClockwise, TextKind::Lines, 130, 0},
        {Rotation::Clockwise, TextKind::Lines, 105, 15},
        {Rotation::None, TextKind::Stacked, 235, 0}};
    for (const auto& [rotation, kind, baseline, offset] : cases) {
        auto block = TextBlock({Paragraph(L"a")});
        block.text.rotation = rotation;
        block.text.kind = kind;
        block.text.paragraphs[0].characters[0].baseline = baseline;
        Recognize({block}, 1);
        // The accessor's result is unsigned, so -3 arrives as 4294967293 and has to be cast back.
        EXPECT_EQ(static_cast<int32_t>(Manager().GetGlyphBaselineOffset(0, 0)), offset) << baseline;
    }
}

TEST_F(GlyphPass, WarnsOfBitmapsThatCannotBeOutlinedOrReleased)
{
    script.glyphBitsPerPixel = 8;
    Recognize(Paragraph(L"abcdefgh"), 1);
    EXPECT_EQ(Manager().GetGlyphPointCount(0, 7), 0u);
    EXPECT_EQ(log.Take(), Texts(8, "Warning:Convert image to path, the number of paths is zero.Page:1"));

    script.glyphBitsPerPixel = 1;
    // Deleting the bitmap here, while letting returnBitmap succeed, makes the library's own
    // deletion fail later. The closeHandle failure is logged as -2147467259, which is E_FAIL,
    // 0x80004005.
    script.fails = [&](std::string_view call) {
        if (call == "returnBitmap")
            DeleteObject(script.bitmaps.back());
        return call == "closeHandle";
    };
    Recognize(Paragraph(L"a"), 1);
    EXPECT_THAT(log.Take(), ElementsAre(testing::StartsWith("Failed to delete pBitmap object, error code: "),
                                        "Failed to close iter.m_handle object, HRESULT: -2147467259"));
}

} // namespace
} // namespace test
