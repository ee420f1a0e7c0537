#include "tests/Src/host_test.h"

namespace test {
namespace {

using PageReader = HostTest;

engine::BlockRecord Text(const std::wstring& text)
{
    return TextBlock({Paragraph(text)});
}

TEST_F(PageReader, ReadsTablesToAnyDepthAndIgnoresOtherBlocks)
{
    EXPECT_EQ(Recognize({Text(L"one"),
                         TableBlock({Text(L"two"), TableBlock({Text(L"three")})}),
                         {.type = static_cast<BlockType>(5)},
                         SeparatorBlock({{}}),
                         Text(L"four")}),
              (Words{L"one", L"two", L"three", L"four"}));
}

TEST_F(PageReader, KeepsThePicturesThatLieInsideNoOther)
{
    const std::vector blocks = {PictureBlock({10, 10, 100, 100}), PictureBlock({20, 20, 50, 50}),
                                PictureBlock({10, 20, 101, 50}, BlockType::Code), PictureBlock({10, 20, 100, 50}),
                                TableBlock({PictureBlock({10, 10, 100, 100}, BlockType::Drawing)})};
    Recognize(blocks, 1);
    ASSERT_EQ(Manager().GetPictureCount(false, 0), 2u);
    EXPECT_EQ(Manager().GetPictureRect(false, 0, 0), (RECT{10, 20, 101, 50}));
    EXPECT_EQ(Manager().GetPictureRect(false, 0, 1), (RECT{10, 10, 100, 100}));
    EXPECT_STREQ(Manager().GetPicturePath(false, 0, 0), L"");

    Recognize(blocks, 4);
    EXPECT_EQ(Manager().GetPictureCount(false, 0), 0u);
}

TEST_F(PageReader, TrimsLoneSeparatorsAndLeavesGroupsAsTheyAre)
{
    script.layout.separatorBlocks = {SeparatorBlock({{{100, 500, 900, 500}, 4}}),
                                     SeparatorBlock({{{300, 100, 301, 900}, 4}}),
                                     SeparatorBlock({{{0, 0, 9, 0}, 1, SeparatorKind::Broken}}),
                                     SeparatorBlock({{{300, 100, 301, 900}, 6}}, BlockType::SeparatorGroup)};
    ASSERT_EQ(Recognize(Paragraph(L"a")), (Words{L"a", L"", L"", L""}));
    EXPECT_EQ(Manager().GetWordRect(1), (RECT{104, 500, 896, 500}));
    EXPECT_EQ(Manager().GetWordRect(2), (RECT{300, 104, 301, 896}));
    EXPECT_EQ(Manager().GetWordRect(3), (RECT{300, 100, 301, 900}));
    EXPECT_EQ(Manager().GetSeparatorThickness(3), 6);
    EXPECT_TRUE(Manager().IsSeparator(1));
    EXPECT_FALSE(Manager().IsSeparator(0));

    ASSERT_TRUE(Manager().RecognizePage(&image, 0, false));
    EXPECT_EQ(CurrentWords(), Words{L"a"});
}

TEST_F(PageReader, ConvertsSeparatorsOnlyOnANearlyStraightPage)
{
    script.layout.separatorBlocks = {SeparatorBlock({{{11, 2, 13, 4}}}, BlockType::SeparatorGroup)};
    script.hostToPage = {0, 1, 10, 1, 0, 0};
    const auto rectAt = [&](double slope, Rotation rotation) {
        script.skewValue = slope;
        script.rotation = rotation;
        EXPECT_TRUE(Manager().RecognizePage(&image, 0, true));
        return Manager().GetWordRect(0);
    };
    EXPECT_EQ(rectAt(0.008, Rotation::None), (RECT{2, 1, 4, 3}));
    EXPECT_EQ(rectAt(0.009, Rotation::None), (RECT{11, 2, 13, 4}));
    EXPECT_EQ(rectAt(0.0, Rotation::Clockwise), (RECT{11, 2, 13, 4}));
}

TEST_F(PageReader, ACancelOrFailureEndsTheBlockWalkButNotTheRecognition)
{
    script.layout.separatorBlocks = {SeparatorBlock({{}})};
    const std::vector blocks = {Text(L"one"), Text(L"two"), Text(L"three")};
    WatchProgress(5);
    EXPECT_EQ(Recognize(blocks), (Words{L"one", L"two", L""}));
    EXPECT_THAT(log.Take(), ElementsAre("The reading of the page's layout is cancelled by the host at stage -1"));

    WatchProgress();
    script.Fail("get_IsInverted", 1);
    EXPECT_EQ(Recognize(blocks), (Words{L"one", L""}));
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("pTxt->get_IsInverted(&isInverted)")));
    EXPECT_EQ(script.calls.back(), "clearDocument");
}

TEST_F(PageReader, ReadsNothingOfADocumentWithTwoPages)
{
    const TempFolder folder;
    WriteFile(folder / "0.txt", Dump(2, 10, 30));
    ASSERT_TRUE(Manager().RecognizeFolder(FolderText(folder.Path()), 1, 0, false)) << "which leaves its page";
    script.Fail("clearDocument");
    EXPECT_THAT(Recognize(Paragraph(L"lost")), IsEmpty());
    EXPECT_THAT(log.Take(), ElementsAre("invalide page counts from IFRPages::GetCount"));
}

} // namespace
} // namespace test
