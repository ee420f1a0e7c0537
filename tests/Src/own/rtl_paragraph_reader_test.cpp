#include "Src/own/rtl_paragraph_reader.h"

#include "Src/own/text_tables.h"
#include "Src/own/word_attributes.h"
#include "tests/support/exception_log.h"
#include "tests/support/scripted_engine/scripting.h"

#include <gmock/gmock.h>

namespace own {
namespace {

using test::Paragraph;
using testing::ElementsAre;
using Words = std::vector<std::wstring>;

class RtlReader : public testing::Test {
protected:
    RtlReader()
    {
        static const unsigned char pixel = 0;
        pEngine->OpenBitmapBits(ColourType::Gray, 1, 1, 1, 0, 0, reinterpret_cast<DWORD_PTR>(&pixel), nullptr,
                                &m_imageDoc);
        results.m_pageImageWidth = results.m_pageImageHeight = 1000;
    }

    /// The engine's object for a paragraph.
    InterfacePtr<IParagraph> Serve(const engine::ParagraphRecord& record)
    {
        script.layout.blocks = {test::TextBlock({record})};
        objects.ClearDocument();
        objects.m_pFrDoc->AddImageDocument(m_imageDoc);
        objects.m_pFrDoc->Process(nullptr);
        const auto layout = Take(First<IPage>(Take(objects.m_pFrDoc, &IDocument::get_Pages)), &IPage::get_layout);
        const auto block = Take(First<IBlock>(Take(layout, &ILayout::get_layoutBlocks)), &IBlock::get_textBlock);
        return First<IParagraph>(Take(Take(block, &ITextBlock::get_Text), &IText::get_paragraphs));
    }

    /// Answers all words so far.
    Words Read(const engine::ParagraphRecord& record, bool expected = true)
    {
        EXPECT_EQ(ReadParagraphWordsRtl({objects, options, results}, *Serve(record), m_imageDoc, 95, {}), expected);
        Words texts;
        for (const WordInfo& word : words)
            texts.push_back(word.text);
        return texts;
    }

    test::ExceptionLog log;
    test::RunningScript script;
    EngineObjects objects;
    Options options;
    Results results;
    std::vector<WordInfo>& words = results.m_current.words;

private:
    template <class Element, class List>
    static InterfacePtr<Element> First(const List& list)
    {
        InterfacePtr<Element> element;
        list->get_Element(0, &element);
        return element;
    }

    InterfacePtr<IImageDocument> m_imageDoc;
};

TEST(Tokens, AreSpacesMarksNumbersLatinRunsAndWhatLiesBetween)
{
    EXPECT_THAT(Tokenize(L"-12.5 .5ab"), ElementsAre(L"-", L"12.5", L" ", L".", L"5", L"ab"));
    EXPECT_THAT(Tokenize(L"\u0633\u0644\u060c\u25a0\u2460\u4e2d\u3000\uff08"),
                ElementsAre(L"\u0633\u0644", L"\u060c", L"\u25a0", L"\u2460", L"\u4e2d", L"\u3000", L"\uff08"));
    EXPECT_THAT(Tokenize(L""), testing::IsEmpty());
    EXPECT_EQ(BuildSymbolRangeClass(),
              L"\\u25a0-\\u25ff\\u3200-\\u32ff\\u2460-\\u24ff\\u2150-\\u218f\\u2028-\\u2029\\ufff0-\\uffff");
}

TEST_F(RtlReader, MakesAWordOfEachTokenWithTheAttributesOfItsLastCharacter)
{
    auto paragraph = Paragraph(L"(abc) 12.5 \u05d0\u05d1\u00ac");
    for (auto& character : paragraph.characters)
        character.upperCaseFlag = character.doubtFlag = true;
    paragraph.characters[3].thirdWordFlag = paragraph.characters[3].isBold = true;
    paragraph.characters[3].auxSize = 30;
    paragraph.characters[6].variants.clear();
    paragraph.characters[7].variants[0].score = 59;
    paragraph.characters.back().language = kHebrew;
    script.ground = 0x123456;

    ASSERT_EQ(Read(paragraph), (Words{L"(", L"abc", L")", L"12.5", L"-\u05d1\u05d0"}));
    EXPECT_EQ(words[1].rect, (RECT{120, 200, 180, 240}));
    EXPECT_EQ(words[1].flags, 0xA0);
    EXPECT_EQ(words[1].auxSize, 1.5f);
    EXPECT_EQ(words[1].color, 0x123456u);
    EXPECT_FALSE(words[1].uncertain);
    EXPECT_TRUE(words[3].uncertain);
    EXPECT_THAT(script.CallsOf("AddPaintRegion"), testing::IsEmpty());
}

TEST_F(RtlReader, SplitsOffAnInitialAndSamplesSmallWordsWithAMargin)
{
    auto paragraph = Paragraph(L"Once a");
    paragraph.characters[0].fontSize = 480;
    paragraph.characters[0].rect = {0, 0, 9, 9};
    paragraph.characters[0].variants[0].score = 10;
    paragraph.characters[5].rect = {10, 10, 20, 18};
    options.m_extractMode = ExtractMode(4);

    ASSERT_EQ(Read(paragraph), (Words{L"O", L"nce", L"a"}));
    EXPECT_EQ(words[0].fontSize, 24.0f);
    EXPECT_THAT(script.CallsOf("sampleColour"),
                ElementsAre("sampleColour 0 0 9 9 0", "sampleColour 120 200 180 240 0", "sampleColour 8 8 22 20 0"));
    EXPECT_THAT(script.CallsOf("AddPaintRegion"), testing::SizeIs(2)) << "the certain words";
}

TEST_F(RtlReader, MirrorsBracketsBesideArabicWordsOnceAndInItsOwnParagraphOnly)
{
    auto paragraph = Paragraph(L"\u0633(\u0644]a<");
    paragraph.characters[0].language = paragraph.characters[2].language = kArabic;
    EXPECT_EQ(Read(paragraph), (Words{L"\u0633", L"(", L"\u0644", L"]", L"a", L"<"}));
    options.m_languages = L"English,Arabic";
    EXPECT_EQ(Read(paragraph),
              (Words{L"\u0633", L"(", L"\u0644", L"]", L"a", L"<", L"\u0633", L")", L"\u0644", L"[", L"a", L"<"}));
}

TEST_F(RtlReader, AnswersFalseAfterAFailureOrACancel)
{
    script.Fail("CreateRegion", 2);
    EXPECT_EQ(Read(Paragraph(L"one two"), false), Words{L"one"});
    EXPECT_THAT(log.Take(), ElementsAre(testing::HasSubstr("pEngine->CreateRegion(&pRegion)")));
    options.m_progressFn = [](void*, int, int) { return false; };
    EXPECT_EQ(Read(Paragraph(L"three"), false), Words{L"one"});
}

TEST_F(RtlReader, ComparesTheSizeOfTheNextCharacterUnlessItIsBlank)
{
    const auto paragraph = Serve(Paragraph(L"a b"));
    EXPECT_TRUE(CompareNextCharParams(*paragraph, 2, 100));
    EXPECT_FALSE(CompareNextCharParams(*paragraph, 2, 210));
    EXPECT_FALSE(CompareNextCharParams(*paragraph, 1, 100));
    EXPECT_FALSE(CompareNextCharParams(*paragraph, 9, kNoFontSize));
    EXPECT_THROW(CompareNextCharParams(*paragraph, 9, 100), std::wstring);
}

} // namespace
} // namespace own
