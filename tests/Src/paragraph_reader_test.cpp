#include "tests/Src/host_test.h"

namespace test {
namespace {

using ParagraphReader = HostTest;

void SetScores(engine::ParagraphRecord& paragraph, std::vector<LONG> scores)
{
    for (size_t i = 0; i < scores.size(); ++i)
        paragraph.characters[i].variants[0].score = scores[i];
}

TEST_F(ParagraphReader, GivesWordsWithTheirCharactersAndTheAttributesOfTheFirst)
{
    auto paragraph = Paragraph(L"  Hello world");
    auto& first = paragraph.characters[8];
    first.fontName = L"Caf\u00e9 Bold";
    first.paramA = 7;
    first.paramB = -3;
    first.isBold = first.isItalic = first.thirdWordFlag = true;
    first.auxSize = 100;
    paragraph.background = 0x112233;
    auto block = TextBlock({paragraph});
    block.text.rotation = Rotation::UpsideDown;

    ASSERT_EQ(Recognize({block}), (Words{L"Hello", L"world"}));
    vek::IFreMgr& m = Manager();
    EXPECT_EQ(m.GetWordRect(1), (RECT{260, 200, 360, 240}));
    EXPECT_EQ(m.GetCharCount(1), 5u);
    EXPECT_STREQ(m.GetCharText(1, 2), L"r");
    EXPECT_EQ(m.GetCharRect(1, 2), (RECT{300, 200, 320, 240}));
    EXPECT_STREQ(m.GetWordFontName(1), L"Caf\u00e9 Bold");
    EXPECT_EQ(m.GetWordFontSize(1), 10.5f);
    EXPECT_EQ(m.GetWordAuxSize(1), 0.0f);
    EXPECT_EQ(m.GetWordParamA(1), 7u);
    EXPECT_EQ(m.GetWordParamB(1), -3);
    EXPECT_EQ(m.GetWordFlags(1), 0xC0);
    EXPECT_EQ(m.GetWordFlags(0), 0);
    EXPECT_EQ(m.GetWordColor(1), 0x112233u);
    EXPECT_EQ(m.GetWordRotation(1), 3u);
    EXPECT_FALSE(m.IsWordUncertain(1));
    EXPECT_FALSE(m.GetWordTextTypeFlag(1));
}

TEST_F(ParagraphReader, ReadsEachWordOnceHoweverTheParagraphEnds)
{
    EXPECT_EQ(Recognize(Paragraph(L"a")), Words{L"a"});
    EXPECT_EQ(Recognize(Paragraph(L"ab c")), (Words{L"ab", L"c"}));
    EXPECT_EQ(Recognize(Paragraph(L"ab cd ")), (Words{L"ab", L"cd"}));

    auto sharedStart = Paragraph(L"ab cd");
    sharedStart.words[1] = {L"xy", 0, sharedStart.words[0].rect};
    EXPECT_EQ(Recognize(sharedStart), (Words{L"a", L"xy"}));
}

TEST_F(ParagraphReader, CutsAWordWhereItsCharactersChange)
{
    auto resized = Paragraph(L"abcd");
    resized.characters[2].fontSize = resized.characters[3].fontSize = 400;
    resized.characters[0].paramA = 10;
    resized.characters[1].paramA = 11;
    SetScores(resized, {100, 100, 30, 30});
    ASSERT_EQ(Recognize(resized), (Words{L"ab", L"cd"}));
    EXPECT_EQ(Manager().GetWordParamA(0), 11u) << "of the piece's last character";
    EXPECT_EQ(Manager().GetWordParamA(1), 10u) << "of the word's first character";
    EXPECT_FALSE(Manager().IsWordUncertain(1)) << "the mean runs over the whole word";

    auto shifted = Paragraph(L"x2H2O");
    shifted.characters[1].isRaised = shifted.characters[3].isLowered = true;
    EXPECT_EQ(Recognize(shifted), (Words{L"x", L"2H", L"2O"}));

    auto stacked = TextBlock({Paragraph(L"abc")});
    stacked.text.kind = TextKind::Stacked;
    EXPECT_EQ(Recognize({stacked}), (Words{L"a", L"b", L"c"}));
    EXPECT_TRUE(Manager().GetWordTextTypeFlag(2));
}

TEST_F(ParagraphReader, KeepsWordsOfEveryScriptAndDropsBlanksAndSymbols)
{
    const Words scripts = {
        L"42",     L"\u043c\u0438\u0440", L"\u03b1\u03b2", L"\u0633\u0644\u0627\u0645", L"\u3042\u30a2", L"\ud55c",
        L"\u4e2d", L"\U00020000"};
    for (const std::wstring& word : scripts)
        EXPECT_EQ(Recognize(Paragraph(L"\t \u00a0\u200b " + word)), Words{word});

    const auto bulleted = Paragraph(L"\u25a0abc");
    ASSERT_TRUE(Manager().SetLanguage(L"English,KoreanHangul"));
    EXPECT_THAT(Recognize(bulleted), IsEmpty());
    ASSERT_TRUE(Manager().SetLanguage(L"English,ChinesePRC"));
    EXPECT_EQ(Recognize(bulleted, 1), Words{L"abc"});
    EXPECT_THAT(PaintedRects(), ElementsAre(RECT{120, 200, 180, 240})) << "the symbol stays in the image";
}

TEST_F(ParagraphReader, ClipsCharactersToTheirWordAndDropsThoseWithoutAReading)
{
    auto paragraph = Paragraph(L"abcd");
    paragraph.characters[0].rect.top = 0;
    paragraph.characters[1].rect = {500, 200, 520, 240};
    paragraph.characters[2].variants.clear();
    ASSERT_EQ(Recognize(paragraph), Words{L"ad"});
    EXPECT_EQ(Manager().GetCharRect(0, 0), (RECT{100, 200, 120, 240}));
}

TEST_F(ParagraphReader, JudgesCertaintyByTheVariantsThatSpellTheWord)
{
    using Variants = std::vector<engine::VariantRecord>;
    const std::tuple<Variants, LONG, bool> cases[] = {{{{L"I", 59}}, 60, true},
                                                      {{{L"I", 60}}, 61, false},
                                                      {{{L"l", 10}, {L"1", 20}, {L"I", 73}, {L"I", 0}}, 47, false},
                                                      {{{L"l", 10}, {L"1", 99}}, 100, true},
                                                      {{{L"I", -5}}, 120, false}};
    for (const auto& [variants, secondScore, uncertain] : cases) {
        auto paragraph = Paragraph(L"It");
        SetScores(paragraph, {0, secondScore});
        paragraph.characters[0].variants = variants;
        ASSERT_EQ(Recognize(paragraph), Words{L"It"});
        EXPECT_EQ(Manager().IsWordUncertain(0), uncertain) << secondScore;
    }
}

TEST_F(ParagraphReader, ReversesHebrewTextAndLooksItsCharacterSetUpInModeTwoOnly)
{
    CHARSETINFO system{};
    TranslateCharsetInfo(reinterpret_cast<DWORD*>(kHebrew), &system, TCI_SRCLOCALE);
    auto paragraph = Paragraph(L"\u05d0\u05d1\u05d2");
    paragraph.characters[0].language = kHebrew;

    ASSERT_EQ(Recognize(paragraph), Words{L"\u05d2\u05d1\u05d0"});
    EXPECT_STREQ(Manager().GetCharText(0, 0), L"\u05d0");
    EXPECT_EQ(Manager().GetWordCharset(0), system.ciCharset);
    Recognize(paragraph, 3);
    EXPECT_EQ(Manager().GetWordCharset(0), 0u);
}

TEST_F(ParagraphReader, SamplesAMissingBackgroundOnceForTheParagraph)
{
    auto block = TextBlock({Paragraph(L"ab cd")});
    block.text.paragraphs[0].background = kNoColour;
    block.text.isInverted = true;
    script.ground = 0x102030;
    Recognize({block}, 4);
    EXPECT_THAT(script.CallsOf("sampleColour"), ElementsAre("sampleColour 100 200 140 240 1"));
    EXPECT_EQ(Manager().GetWordColor(1), 0x102030u);
    EXPECT_THAT(script.painted, testing::Each(testing::Field(&engine::PaintedRect::colour, 0x102030u)));
}

TEST_F(ParagraphReader, PaintsWordsOutAsTheModeAsks)
{
    auto doubtful = Paragraph(L"cd", 100, 300);
    SetScores(doubtful, {10, 10});
    const std::vector blocks = {TextBlock({Paragraph(L"ab"), doubtful, Paragraph(L"ef", 0, 400)})};
    const RECT certain{100, 200, 140, 240};
    const RECT certainGrown{98, 196, 142, 244};
    const RECT uncertain{100, 300, 140, 340};
    const RECT uncertainGrown{98, 296, 142, 344};
    const RECT atTheEdge{0, 400, 40, 440};

    // What is painted, and how often paint is added: once for each character, or for each word painted whole.
    const std::tuple<uint32_t, std::vector<RECT>, size_t> cases[] = {
        {0, {}, 0},
        {2, {}, 0},
        {8, {}, 0},
        {1, {certain, uncertain, atTheEdge}, 6},
        {4, {certain, uncertain, atTheEdge}, 6},
        {9, {certain, certainGrown, uncertain, uncertainGrown}, 2},
        {12, {certain, certainGrown}, 1}};
    for (const auto& [mode, painted, paintCalls] : cases) {
        script.calls.clear();
        Recognize(blocks, mode);
        EXPECT_EQ(PaintedRects(), painted) << mode;
        EXPECT_THAT(script.CallsOf("AddPaintRegion"), SizeIs(paintCalls)) << mode;
        EXPECT_EQ(script.CallsOf("applyModification").empty(), mode == 2) << mode;
        EXPECT_EQ(Manager().GetGlyphCount(0), mode == 1 || mode == 4 ? 2u : 0u) << mode;
    }
}

TEST_F(ParagraphReader, AFailureEndsItsParagraphOnly)
{
    script.Fail("get_Region", 1);
    EXPECT_EQ(Recognize({TextBlock({Paragraph(L"one two three"), Paragraph(L"four")})}), (Words{L"one", L"four"}));
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Word->get_Region(&pRegion)")));
}

} // namespace
} // namespace test
