#include "tests/Src/host_test.h"

namespace test {
namespace {

using Conversion = HostTest;

TEST_F(Conversion, ExportsEachFormatWithItsParameters)
{
    for (uint32_t format = 0; format <= 6; ++format) {
        Manager().SetEditableRtf(format == 4);
        EXPECT_TRUE(Manager().ConvertFile(format, nullptr, 0, L"in", L"\u00fc", nullptr));
        EXPECT_EQ(script.calls.back(), "clearDocument");
    }
    EXPECT_EQ(script.CallsOf("Export"),
              (Texts{"Export \xC3\xBC format 2", "Export \xC3\xBC format 3", "Export \xC3\xBC format 9",
                     "Export \xC3\xBC format 0 synthesis 2", "Export \xC3\xBC format 0 synthesis 3",
                     "Export \xC3\xBC format 8 synthesis 2", "Export \xC3\xBC format 10"}));
    EXPECT_THAT(script.CallsOf("AddImageFile"), testing::Each("AddImageFileWithPassword in null all"));
}

TEST_F(Conversion, OpensAndConfiguresTheSourceInOrder)
{
    ASSERT_TRUE(Manager().SetLanguage(L"German"));
    script.calls.clear();
    script.events = {{Script::Event::Progress, 50}};
    WatchProgress();
    const uint32_t pages[] = {2, 0};
    ASSERT_TRUE(Manager().ConvertFile(5, pages, 2, L"in.pdf", L"out", L"secret"));

    std::erase_if(script.calls, [](auto& call) { return call.starts_with("get_") || call.starts_with("Create"); });
    EXPECT_EQ(script.calls, (Texts{"clearDocument",
                                   "LoadPredefinedProfile DocumentConversion_Accuracy",
                                   "Add",
                                   "Add",
                                   "put_OverwriteResolution -1",
                                   "put_XResolutionToOverwrite 300",
                                   "put_YResolutionToOverwrite 300",
                                   "AddImageFileWithPassword in.pdf secret pages 2 0",
                                   "put_pageSubParams18FlagC 0",
                                   "put_pageSubParams18FlagA 0",
                                   "put_pageSubParams18Sub16Flag -1",
                                   "put_pageSubParams10FlagB 0",
                                   "put_pageSubParams10Language",
                                   "put_pageSubParams8FlagB 0",
                                   "put_pageSubParams8FlagA 0",
                                   "put_preprocessFlag -1",
                                   "put_pageSubParams8",
                                   "put_pageSubParams10",
                                   "put_PageProcessingParams",
                                   "FindConnectionPoint",
                                   "Advise",
                                   "Process language=German",
                                   "Unadvise",
                                   "GetCount",
                                   "setPageFlag",
                                   "setPageFlag",
                                   "put_FilterSeparators 0",
                                   "put_PageSynthesisMode 2",
                                   "Export out format 8 synthesis 2",
                                   "clearDocument"}));
    EXPECT_THAT(reports, ElementsAre(Report{-1, 50}));
}

TEST_F(Conversion, AFailureAnswersFalseAndLogsNoPassword)
{
    for (const char* call : {"AddImageFileWithPassword", "Process", "Export"}) {
        script.Fail(call);
        EXPECT_FALSE(Manager().ConvertFile(0, nullptr, 0, L"in", L"out", L"secret"));
        EXPECT_THAT(log.Take(), ElementsAre(testing::AllOf(HasSubstr(call), testing::Not(HasSubstr("secret")))));
        EXPECT_EQ(script.calls.back(), "clearDocument") << "which lets go of the source";
    }
    EXPECT_THAT(script.CallsOf("Export"), SizeIs(1));
    EXPECT_THAT(script.CallsOf("InitializeEngine"), SizeIs(1));
}

TEST_F(Conversion, RefusesBadArgumentsBeforeAnyEngineCall)
{
    Manager();
    script.calls.clear();
    EXPECT_FALSE(Manager().ConvertFile(7, nullptr, 0, L"in", L"out", nullptr));
    EXPECT_FALSE(Manager().ConvertFile(0, nullptr, 0, nullptr, L"out", nullptr));
    EXPECT_FALSE(Manager().ConvertFile(0, nullptr, 0, L"in", nullptr, nullptr));
    EXPECT_FALSE(Manager().ConvertFile(0, nullptr, 1, L"in", L"out", nullptr));
    EXPECT_THAT(log.Take(), SizeIs(4));
    EXPECT_THAT(script.calls, IsEmpty());
}

TEST_F(Conversion, RefusesToWriteOverItsSourceHoweverItIsSpelt)
{
    const TempFolder folder;
    WriteFile(folder / "page.png", "the source");
    std::filesystem::create_directory(folder / "sub");
    const std::wstring source = platform::WidePath(folder / "page.png");
    Manager();
    script.calls.clear();
    for (const std::filesystem::path& destination : {folder / "page.png", folder / "sub" / ".." / "page.png"}) {
        EXPECT_FALSE(
            Manager().ConvertFile(0, nullptr, 0, source.c_str(), platform::WidePath(destination).c_str(), nullptr));
        EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("is its source")));
    }
    EXPECT_THAT(script.calls, IsEmpty());
}

} // namespace
} // namespace test
