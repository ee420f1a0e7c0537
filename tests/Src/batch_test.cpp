#include "tests/Src/host_test.h"

#include <climits>

namespace test {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;

class Batch : public HostTest {
protected:
    Batch()
    {
        fs::create_directory(folder);
        script.layout.blocks = {TextBlock({Paragraph(L"word")})};
    }

    /// A colour dump, recognisable by its width.
    void AddPage(const std::wstring& name, int32_t width = 5) const { Add(name, Dump(2, width, 3 * width)); }
    void Add(const std::wstring& name, const std::string& bytes) const
    {
        WriteFile(folder / platform::NativePath(name), bytes);
    }
    bool Run(int pageCount = 3) const { return Manager().RecognizeFolder(FolderText(folder), pageCount, 0, false); }

    /// 0 for a page that is not stored.
    uint32_t WidthOf(int32_t page) const
    {
        uint32_t width = 0;
        uint32_t height = 0;
        if (Manager().SelectPage(page))
            Manager().GetPageSize(page, &width, &height);
        return width;
    }

    TempFolder temp;
    fs::path folder = temp / platform::NativePath(L"Seiten \u00fc\u4e2d");
};

TEST_F(Batch, StoresEveryGoodPageAndAccountsForEveryBadOne)
{
    AddPage(L"0.txt", 10);
    Add(L"1\u00e9.tif.tx", Dump(3, 16, 2, "\1 and more"));
    Add(L"2.txt", Dump(2, 12, 36, ""));
    AddPage(L"-3.x", 13);
    for (const wchar_t* name : {L"20.TXT", L"21.text", L"22.png"})
        AddPage(name);
    Add(L"30.txt", Dump(2, 5, 15).substr(0, 41));
    Add(L"31.txt", Dump(INT_MAX, 5, INT_MAX));
    Add(L"32.txt", Dump(-2, 5, -15));
    Add(L"33.txt", Dump(2, 5, 14));
    Add(L"34.txt", "short");
    fs::create_directory(folder / "35.txt");
    AddPage(L"36.txt");
    script.Fail("OpenBitmapBits", 4);

    ASSERT_TRUE(Run());
    EXPECT_THAT((std::vector{WidthOf(0), WidthOf(1), WidthOf(2), WidthOf(-3)}), ElementsAre(10, 16, 12, 13));
    EXPECT_EQ(CurrentWords(), Words{L"word"});
    EXPECT_THAT(script.calls,
                testing::IsSupersetOf({"OpenBitmapBits type 0 16 3 2 last 7", "OpenBitmapBits type 2 12 2 36 last 7"}));
    for (const int page : {20, 21, 22, 30, 31, 32, 33, 34, 35, 36})
        EXPECT_FALSE(Manager().SelectPage(page)) << page;
    EXPECT_THAT(CurrentWords(), IsEmpty());
    EXPECT_THAT(
        log.Take(),
        ElementsAre(HasSubstr("30.txt: the file is shorter than its pixels"),
                    HasSubstr("31.txt: the file is shorter than its pixels"),
                    HasSubstr("32.txt: its height, width or pitch is not positive"),
                    HasSubstr("33.txt: its pitch is too small"), HasSubstr("34.txt: the file is shorter than a header"),
                    HasSubstr("35.txt: the file cannot be opened"),
                    AllOf(HasSubstr("\xC3\xBC\xE4\xB8\xAD"), HasSubstr("36.txt"), HasSubstr("scripted failure"))));
}

TEST_F(Batch, ReportsItsStagesAndItsTime)
{
    AddPage(L"0.txt");
    AddPage(L"01.txt", 11);
    AddPage(L"1.txt", 12);
    WatchProgress();
    Manager().SetLogTiming(true);
    ASSERT_TRUE(Run());
    EXPECT_EQ(reports, (std::vector<Report>{{1, -1},
                                            {2, -1},
                                            {3, -1},
                                            {4, -1},
                                            {-1, -1},
                                            {4, -1},
                                            {4, 33},
                                            {4, -1},
                                            {-1, -1},
                                            {4, -1},
                                            {4, 66},
                                            {4, -1},
                                            {-1, -1},
                                            {4, -1},
                                            {4, 66},
                                            {5, -1}}));
    EXPECT_EQ(WidthOf(1), 11u) << "the first of two dumps with one number";
    EXPECT_THAT(log.Take(), ElementsAre("Dump 1.txt is not kept: 01.txt gave page 1 first",
                                        testing::MatchesRegex(R"(Pages 1 2 2  OCR Process Time: .+\.......S)")));

    Manager().SetLogTiming(false);
    ASSERT_TRUE(Run(0));
    EXPECT_THAT(reports, Contains(Report{4, INT_MIN}).Times(3));
    EXPECT_THAT(log.Take(), ElementsAre("Dump 1.txt is not kept: 01.txt gave page 1 first"));
}

TEST_F(Batch, OffersEachSkewedPageToTheHost)
{
    AddPage(L"4.txt");
    AddPage(L"5.txt");
    script.skewValue = -1.0;
    const SkewCallback replaceFifth = [](void*, int page, double* angle) {
        *angle += 2.5;
        return page == 5;
    };
    Manager().SetSkewCallback(replaceFifth, nullptr);
    const auto angleOf = [&](uint32_t page) { return Manager().SelectPage(page) ? Manager().GetSkewAngle() : -1.0; };
    ASSERT_TRUE(Run());
    EXPECT_EQ(std::pair(angleOf(4), angleOf(5)), std::pair(45.0, 2.5));

    Manager().SetCorrectSkew(false);
    ASSERT_TRUE(Run());
    EXPECT_EQ(angleOf(5), 0.0);
}

TEST_F(Batch, ARunThatEndsEarlyKeepsItsPagesAndLeavesNothingToTheNext)
{
    struct Ending {
        std::function<void()> arrange;
        Texts logged;
    };
    const Ending endings[] = {
        {[&] { WatchProgress(7); }, {}},
        {[&] { script.Fail("GetNextProcessedPage", 1); }, {"pbatchProcessor->GetNextProcessedPage(&frPage)"}},
        {[&] { script.surplusPages = 1; }, {"more pages than it was given"}},
        {[&] { AddPage(L"abc.txt"); }, {"invalid stoi argument"}},
        {[&] { AddPage(L"9000000001.txt"); }, {"invalid stoi argument"}}};

    for (const auto& [arrange, logged] : endings) {
        AddPage(L"1.txt", 11);
        AddPage(L"2.txt", 12);
        arrange();
        EXPECT_FALSE(Run());
        EXPECT_EQ(WidthOf(1), 11u);
        const Texts records = log.Take();
        ASSERT_EQ(records.size(), logged.size());
        EXPECT_TRUE(logged.empty() || records[0].find(logged[0]) != std::string::npos) << records[0];

        fs::remove_all(folder);
        fs::create_directory(folder);
        AddPage(L"7.txt", 17);
        script.surplusPages = 0;
        Manager().SetProgressCallback(nullptr, nullptr);
        EXPECT_TRUE(Run());
        EXPECT_EQ(std::pair(WidthOf(1), WidthOf(7)), std::pair(0u, 17u));
    }
}

TEST_F(Batch, AnEmptyFolderSucceedsAndAMissingOneFails)
{
    EXPECT_TRUE(Run());
    fs::remove(folder);
    EXPECT_FALSE(Run());
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Description: Com Error\n")));
}

#if QUILLORN_OCR_SPELLED_OUT_ABI
// Hosts of either compiler hand the folder over in the layout of Microsoft's release builds.
TEST_F(Batch, ReadsTheFolderInMicrosoftsLayoutAndRefusesADebugBuildsString)
{
    AddPage(L"0.txt", 10);
    const std::wstring name = FolderText(folder);
    ASSERT_TRUE(Manager().RecognizeFolder(platform::MicrosoftStringOf(name), 1, 0, false));
    EXPECT_EQ(WidthOf(0), 10u);

    // A debug build's string of the same name: its proxy pointer first, and its size where the capacity would be.
    platform::MicrosoftString<wchar_t> debug{};
    debug.text.pointer = reinterpret_cast<const wchar_t*>(&debug);
    debug.size = reinterpret_cast<uintptr_t>(name.c_str());
    debug.capacity = name.size();
    EXPECT_FALSE(Manager().RecognizeFolder(debug, 1, 0, false));
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("not a string of a release build")));
    EXPECT_THAT(script.CallsOf("CreateBatchProcessor"), SizeIs(1)) << "only the first run reached the engine";
}
#endif

} // namespace
} // namespace test
