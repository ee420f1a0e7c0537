// Scripts and shapes that the installed English data cannot bring about.

#include "engine/reading/layout_builder.h"

#include "engine/reading/character_boxes.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using namespace testing;

// Gives a sheet of 200 x 40 pixels with the pieces in black; right and bottom edges lie just
// outside a piece.
Raster Ink(std::initializer_list<RECT> pieces)
{
    Raster ink = Raster::Create(200, 40, ColourType::BlackWhite);
    for (const RECT& piece : pieces)
        ink.Fill(piece, kBlack);
    return ink;
}

// Matches the horizontal extent alone; top and bottom are not checked.
auto Spans(LONG left, LONG right)
{
    return AllOf(Field(&RECT::left, left), Field(&RECT::right, right));
}

TEST(CharacterBoxes, JoinPiecesPartTouchingLettersAndIgnoreTheNextLine)
{
    const Raster ink = Ink({{2, 4, 8, 8},
                            {2, 12, 8, 30},   // an i with its dot
                            {12, 12, 52, 30}, // two letters that touch
                            {56, 12, 63, 30},
                            {66, 12, 74, 30}, // a broken letter
                            {20, 37, 30, 40}});
    const std::wstring symbols[] = {L"i", L"o", L"o", L"n"};
    // The run from 12 to 52 has to serve two symbols and is cut in the middle, at 32. The pieces
    // 56 to 63 and 66 to 74 become one box, and the mark at row 37 stretches none.
    EXPECT_THAT(FitCharacterBoxes(ink, symbols, false),
                ElementsAre(FieldsAre(2, 4, 8, 30), FieldsAre(12, 12, 32, 30), Spans(32, 52), Spans(56, 74)));
}

TEST(CharacterBoxes, AreNeverEmpty)
{
    // Thirty symbols have to share no ink at all, or a speck 2 pixels wide, so there is far less
    // than a column of ink for each.
    const std::vector<std::wstring> symbols(30, L"o");
    for (const Raster& ink : {Ink({}), Ink({{5, 15, 7, 17}})}) {
        const std::vector<RECT> boxes = FitCharacterBoxes(ink, symbols, false);
        ASSERT_EQ(boxes.size(), symbols.size());
        for (const RECT& box : boxes)
            EXPECT_TRUE(box.left < box.right && box.top < box.bottom);
    }
}

// Gives each word two bars of ink, one for each symbol, and overwrites the rectangles passed in.
// The paragraph is copied out before the temporary layout is destroyed.
ParagraphRecord TwoWords(FoundWord left, FoundWord right)
{
    const Raster page = Ink({{10, 10, 20, 30}, {30, 10, 40, 30}, {110, 10, 120, 30}, {130, 10, 140, 30}});
    left.rect = {10, 10, 40, 30};
    right.rect = {110, 10, 140, 30};
    return BuildLayout({{.words = {left, right}}}, page, page, page, 300).layout.blocks.at(0).text.paragraphs.at(0);
}

TEST(LayoutBuilder, HandsOutHebrewFromTheLeftAndArabicInReadingOrder)
{
    const ParagraphRecord paragraph =
        TwoWords({.symbols = {L"\u05D0", L"\u05D1"}, .language = kHebrew, .isRightToLeft = true},
                 {.symbols = {L"\u0627", L"\u0628"}, .language = kArabic, .isRightToLeft = true});
    // The two Hebrew letters change places, while the Arabic ones keep the order of `symbols`.
    EXPECT_EQ(paragraph.text, L"\u05D1\u05D0 \u0627\u0628");
    // The first character takes the leftmost bar, 10 to 20, widened by one pixel on each side.
    EXPECT_THAT(paragraph.characters.at(0).rect, Spans(9, 21));
    // Position 3, after the blank, is the first Arabic letter and stands on the rightmost bar.
    EXPECT_THAT(paragraph.characters.at(3).rect, Spans(129, 141));
}

TEST(LayoutBuilder, KeepsNumbersAmongHebrewWordsFromBeingReversed)
{
    const FoundWord number{.symbols = {L"1", L"2"}, .language = kHebrew};
    const ParagraphRecord paragraph = TwoWords(number, number);
    EXPECT_EQ(paragraph.text, L"12 12");
    // The digits arrive marked as Hebrew and must not leave so.
    EXPECT_NE(paragraph.characters.at(0).language, kHebrew);
}

TEST(LayoutBuilder, PutsNoBlankBetweenIdeographs)
{
    const FoundWord word{.symbols = {L"\u4E2D", L"\u6587"}};
    const ParagraphRecord paragraph = TwoWords(word, word);
    EXPECT_EQ(paragraph.text, L"\u4E2D\u6587\u4E2D\u6587");
    // With a blank between the words this would be 3.
    EXPECT_EQ(paragraph.words.at(1).firstPosition, 2);
}

TEST(LayoutBuilder, GivesIdeographsTheirWholeInkWhereverTheRecogniserEndsItsWords)
{
    // The second ideograph is drawn in two pieces, 34 to 40 and 43 to 54, and the word `late`
    // begins at 47, inside the second piece.
    const Raster page = Ink({{10, 10, 30, 30}, {34, 10, 40, 30}, {43, 10, 54, 30}, {58, 10, 78, 30}});
    const FoundWord first{.symbols = {L"\u4E2D"}, .rect = {10, 10, 30, 30}, .lineHeight = 22};
    const FoundWord late{.symbols = {L"\u597D", L"\u6587"}, .rect = {47, 10, 78, 30}, .lineHeight = 22};
    const LayoutRecord layout = BuildLayout({{.words = {first, late}}}, page, page, page, 300).layout;
    // Both pieces belong to the character: 34 to 54, with one pixel added on each side.
    EXPECT_THAT(layout.blocks.at(0).text.paragraphs.at(0).characters.at(1).rect, Spans(33, 55));
}

} // namespace
} // namespace engine
