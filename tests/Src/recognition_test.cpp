#include "tests/Src/host_test.h"

namespace test {
namespace {

using Recognition = HostTest;
using Event = Script::Event;

TEST_F(Recognition, PreparesAndProcessesThePageInOrder)
{
    Manager();
    script.calls.clear();
    image.format = 3;
    ASSERT_TRUE(Manager().RecognizePage(&image, 0, false));
    script.calls.erase(std::ranges::find(script.calls, "clearPaintRegions"), script.calls.end());
    EXPECT_EQ(script.calls, (Texts{"clearDocument",
                                   "CreatePrepareImageMode",
                                   "put_CorrectSkewMode 48",
                                   "put_AutoOverwriteResolution -1",
                                   "OpenBitmapBits type 2 1000 800 3000 last 255",
                                   "AddImageDocument",
                                   "get_skewValue",
                                   "get_PageProcessingParams",
                                   "get_PagePreprocessingParams",
                                   "put_preprocessFlag -1",
                                   "get_pageSubParams18",
                                   "put_pageSubParams18FlagA -1",
                                   "put_pageSubParams18FlagB -1",
                                   "get_pageSubParams8",
                                   "put_pageSubParams8FlagA 0",
                                   "get_pageSubParams10",
                                   "put_pageSubParams10FlagA -1",
                                   "put_pageSubParams8",
                                   "put_pageSubParams10",
                                   "put_PageProcessingParams",
                                   "FindConnectionPoint",
                                   "Advise",
                                   "Process language=",
                                   "Unadvise"}));

    uint32_t width = 0;
    uint32_t height = 0;
    Manager().GetPageSize(77, &width, &height);
    EXPECT_EQ(std::pair(width, height), std::pair(1000u, 800u));
}

TEST_F(Recognition, TurnsSlopeAndRotationIntoDegrees)
{
    const std::tuple<double, Rotation, double> cases[] = {{0.01, Rotation::None, -0.5729386976834859},
                                                          {-0.02, Rotation::CounterClockwise, 91.1457628381751035},
                                                          {1.0, Rotation::Clockwise, -135.0},
                                                          {0.0, Rotation::UpsideDown, 180.0}};
    for (const auto& [slope, rotation, degrees] : cases) {
        script.skewValue = slope;
        script.rotation = rotation;
        ASSERT_TRUE(Manager().RecognizeImage(&image));
        EXPECT_DOUBLE_EQ(Manager().GetSkewAngle(), degrees);
        EXPECT_EQ(Manager().IsRotated(), rotation != Rotation::None);
    }

    Manager().SetCorrectSkew(false);
    ASSERT_TRUE(Manager().RecognizeImage(&image));
    EXPECT_EQ(Manager().GetSkewAngle(), 0.0);
    EXPECT_TRUE(Manager().IsRotated()) << "it keeps what the last corrected page left";
    EXPECT_THAT(script.calls, Contains("put_CorrectSkew 0"));
}

TEST_F(Recognition, PassesStagesPercentagesAndWarningsOn)
{
    script.events = {{Event::Stage, 2}, {Event::Progress, 10}, {Event::Stage, 0}, {Event::Stage, 1},
                     {Event::Stage, 3}, {Event::Stage, 4},     {Event::Stage, 5}, {Event::Warning},
                     {Event::Stage, 6}, {Event::Progress, 99}};
    WatchProgress();
    Recognize(Paragraph(L"a"));
    EXPECT_EQ(reports, (std::vector<Report>{{2, -1},
                                            {2, -1},
                                            {0, 0},
                                            {0, 10},
                                            {2, 10},
                                            {3, 10},
                                            {4, 10},
                                            {5, 10},
                                            {1, 10},
                                            {-1, 10},
                                            {-1, 99},
                                            {5, -1},
                                            {-1, -1}}));
    EXPECT_THAT(log.Take(), ElementsAre("Warning: faint print \xC3\xA9"));
}

TEST_F(Recognition, ACancelOutsideTheEngineAnswersFalseAndKeepsTheManager)
{
    for (const size_t cancelAt : {0, 1, 2}) {
        Manager().SetProgressCallback(nullptr, nullptr);
        Recognize(Paragraph(L"old"));
        WatchProgress(cancelAt);
        EXPECT_FALSE(Manager().RecognizePage(&image, 0, false));
        EXPECT_EQ(reports.size(), cancelAt + 1);
        EXPECT_EQ(Manager().GetWordCount(), cancelAt == 0 ? 1u : 0u);
        EXPECT_THAT(log.Take(), ElementsAre("RecognizePage is cancelled by the host at stage " +
                                            std::to_string(reports.back().first)));
    }
    EXPECT_THAT(script.CallsOf("InitializeEngine"), SizeIs(1));
}

TEST_F(Recognition, ACallbackThatThrowsOutsideTheEngineCancelsAndKeepsTheManager)
{
    struct Thrower {
        size_t calls = 0;
        size_t throwAt = 0;
    } thrower;
    Manager().SetProgressCallback(
        [](void* context, int, int) {
            auto& state = *static_cast<Thrower*>(context);
            if (state.calls++ == state.throwAt)
                throw std::runtime_error("the host gives up");
            return true;
        },
        &thrower);
    for (thrower.throwAt = 0; thrower.throwAt < 3; ++thrower.throwAt) {
        thrower.calls = 0;
        EXPECT_FALSE(Manager().RecognizePage(&image, 0, false)) << thrower.throwAt;
        EXPECT_EQ(thrower.calls, thrower.throwAt + 1);
        EXPECT_THAT(log.Take(),
                    ElementsAre("the host gives up", testing::StartsWith("RecognizePage is cancelled by the host")));
    }
    EXPECT_THAT(script.CallsOf("DeinitializeEngine"), IsEmpty());
}

TEST_F(Recognition, ACancelInsideTheEngineDestroysTheManagerWithItsOptions)
{
    for (const Event event : {Event{Event::Progress, 5}, Event{Event::Stage, 1}}) {
        script.events = {event, {Event::Progress, 100}};
        WatchProgress(2);
        EXPECT_FALSE(Manager().RecognizeImage(&image));
        EXPECT_EQ(script.calls.back(), "DeinitializeEngine live 0");
        EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Line Description: m_pFrDoc->Process(m_pDocProcessParams)\n")));
        EXPECT_TRUE(Manager().RecognizeImage(&image));
        EXPECT_THAT(reports, SizeIs(3));
    }
}

TEST_F(Recognition, AnImageThatTheEngineRefusesAnswersFalseAndKeepsTheManager)
{
    image.h = 0;
    EXPECT_FALSE(Manager().RecognizePage(&image, 0, false));
    EXPECT_FALSE(Manager().RecognizeImage(&image));
    EXPECT_THAT(script.CallsOf("DeinitializeEngine"), IsEmpty());
    EXPECT_THAT(log.Take(), ElementsAre("RecognizePage: the engine did not open the image: impossible bitmap",
                                        "RecognizeImage: the engine did not open the image: impossible bitmap"));
}

TEST_F(Recognition, ProcessesEvenWhenTheDocumentTakesNoSink)
{
    script.Fail("FindConnectionPoint");
    EXPECT_EQ(Recognize(Paragraph(L"read")), Words{L"read"});

    Manager().DestroyInstance();
    script.documentSendsEvents = false;
    EXPECT_EQ(Recognize(Paragraph(L"too")), Words{L"too"});
    EXPECT_THAT(script.CallsOf("Advise"), IsEmpty());
}

TEST_F(Recognition, MeasuringSkewLeavesTheCurrentPageAlone)
{
    Recognize(Paragraph(L"kept"));
    script.skewValue = 1.0;
    Manager().SetCorrectSkew(false);
    EXPECT_EQ(Manager().DetectSkewAngle(&image), -45.0);
    EXPECT_THAT(script.CallsOf("put_CorrectSkew"), testing::Each("put_CorrectSkewMode 48"));
    EXPECT_EQ(Manager().GetSkewAngle(), 0.0);
    EXPECT_EQ(CurrentWords(), Words{L"kept"});
}

TEST_F(Recognition, PreprocessingWritesTheImageInItsColourTypeAndKeepsNoImage)
{
    for (image.format = 0; image.format < 3; ++image.format)
        EXPECT_TRUE(Manager().PreprocessImage(&image, L"out.bmp"));
    EXPECT_THAT(script.CallsOf("WriteToFile"), ElementsAre(HasSubstr("out.bmp format 1"), HasSubstr("out.bmp format 2"),
                                                           HasSubstr("out.bmp format 3")));

    script.colourType = static_cast<ColourType>(5);
    EXPECT_FALSE(Manager().PreprocessImage(&image, L"out.bmp"));
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("colour type 5")));
    script.colourType.reset();
    EXPECT_TRUE(Manager().PreprocessImage(&image, L"out.bmp"));
    EXPECT_THAT(script.CallsOf("Preprocess"), testing::AllOf(SizeIs(5), testing::Each("Preprocess pages 1 upright 1")));
}

} // namespace
} // namespace test
