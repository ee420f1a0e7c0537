#include "tests/engine/engine_fixture.h"
#include "tests/support/process_limits.h"

namespace test {
namespace {

using namespace testing;

class Recognition : public EngineTest {};

TEST_F(Recognition, ReadsEveryPixelFormat)
{
    const TextPage page = SmallPage();
    for (const PixelFormat format : {PixelFormat::BlackWhite, PixelFormat::Gray, PixelFormat::Colour}) {
        SCOPED_TRACE(static_cast<int>(format));
        ASSERT_TRUE(Recognize(Canvas(page.image, 0x602010, 0xE0F8FF), format));
        EXPECT_GE(ShareRight(page.words, Words()), 0.99);
        EXPECT_NEAR(Ocr().GetSkewAngle(), 0, 0.2);
        EXPECT_FALSE(Ocr().IsRotated());
        EXPECT_NEAR(Ocr().GetWordFontSize(0), 10, 1);
        EXPECT_FALSE(Ocr().IsWordUncertain(0));
    }
    EXPECT_THAT(m_log.Take(), IsEmpty());
}

class TurnedPage : public EngineTest, public WithParamInterface<int> {};

TEST_P(TurnedPage, IsReadAndItsAngleFound)
{
    const TextPage page = SmallPage(GetParam());
    const auto format = static_cast<PixelFormat>(std::abs(GetParam()) % 7 % 3);
    ASSERT_TRUE(Recognize(Canvas(page.image), format));
    EXPECT_GE(ShareRight(page.words, Words()), 0.97);
    EXPECT_NEAR(Ocr().GetSkewAngle(), GetParam(), 0.2);
    EXPECT_EQ(Ocr().IsRotated(), std::abs(GetParam()) > 45);
}

INSTANTIATE_TEST_SUITE_P(Degrees, TurnedPage, Values(3, -8, 15, 90, -90, 180, 94));

TEST_F(Recognition, IsNotMisledByTheWhiteCornersOfStraightenedDarkPaper)
{
    const TextPage page = SmallPage(-8);
    ASSERT_TRUE(Recognize(Canvas(page.image, 0x303030, 0x7090A0)));
    EXPECT_GE(ShareRight(page.words, Words()), 0.97);
    EXPECT_EQ(SavedBackground().At(0, 0), Canvas::kWhite);
}

TEST_F(Recognition, ABlankPageHasNoWords)
{
    for (const Canvas& page : {Canvas(800, 600), Canvas(800, 600, Canvas::kBlack), Canvas(1, 1)}) {
        ASSERT_TRUE(Recognize(page));
        EXPECT_EQ(Ocr().GetWordCount(), 0);
        EXPECT_EQ(Ocr().GetSkewAngle(), 0);
    }
    EXPECT_THAT(m_log.Take(), IsEmpty());
}

TEST_F(Recognition, RefusesImpossibleBitmaps)
{
    const std::vector<uint8_t> rows(40000);
    for (const ZQImage& image : {ZQImage{0, 1, 4, rows.data(), 1}, ZQImage{10, 1, 29, rows.data(), 2},
                                 ZQImage{40000, 1, 40000, rows.data(), 1}, ZQImage{1, 1, 4, nullptr, 1}})
        EXPECT_FALSE(Ocr().RecognizeImage(&image));
}

TEST_F(Recognition, MeasuresSkewAndPreprocessesWithoutReading)
{
    const HostBitmap bitmap = Canvas(SmallPage(184).image).Bitmap(PixelFormat::Gray);
    const ZQImage image = bitmap.Image();
    EXPECT_NEAR(Ocr().DetectSkewAngle(&image), 4, 0.2);

    ASSERT_TRUE(Ocr().PreprocessImage(&image, Path("upright.bmp").c_str()));
    Ocr().SetCorrectSkew(false);
    ASSERT_TRUE(Recognize(Canvas(m_folder / "upright.bmp")));
    EXPECT_GE(ShareRight(SmallPage().words, Words()), 0.97);
}

TEST_F(Recognition, LeavesAPageAsItLiesOnceSkewCorrectionIsOff)
{
    ASSERT_TRUE(Recognize(Canvas(Line(L"The flag stays set after this"))));
    Ocr().SetCorrectSkew(false);
    const TextPage page = SmallPage(-90);
    ASSERT_TRUE(Recognize(Canvas(page.image), PixelFormat::Gray));
    EXPECT_EQ(SavedBackground().Gray().pixels, page.image.pixels);
    ASSERT_GT(Ocr().GetWordCount(), 0);
    EXPECT_EQ(Ocr().GetWordRotation(0), 2);
}

TEST_F(Recognition, ClipsTheHostsRectangleFromATurnedPage)
{
    constexpr uint32_t kMark = 0xC0C0FF;
    for (const double degrees : {96.0, -94.0, 175.0}) {
        SCOPED_TRACE(degrees);
        Canvas page(1000, 800);
        const PageStyle style{.width = 800, .height = 800, .margin = 100, .turnDegrees = degrees};
        page.Draw(RenderPage(SampleProse(40), style).image, 0, 0);
        page.Fill({900, 100, 940, 140}, kMark);
        ASSERT_TRUE(Recognize(page));

        RECT inside{905, 105, 935, 135};
        Ocr().ClipPageImage(Path("clip.bmp").c_str(), &inside);
        const Canvas clip(m_folder / "clip.bmp");
        EXPECT_NEAR(clip.Width(), 33, 2);
        EXPECT_EQ(clip.At(1, 1), kMark);
        EXPECT_EQ(clip.At(clip.Width() - 2, clip.Height() - 2), kMark);
    }
}

TEST_F(Recognition, TakesOnlyLanguagesThatAreKnownAndInstalled)
{
    EXPECT_TRUE(Ocr().SetLanguage(L"English, English"));
    EXPECT_FALSE(Ocr().SetLanguage(L"English,Elvish"));

    if (std::filesystem::exists(std::filesystem::path(ENGINE_FOLDER) / "tessdata"))
        GTEST_SKIP() << "The build put the languages beside the engine, where nothing hides them; the host's test "
                        "reads with a copy of the engine that has none";
    const TempFolder withoutData;
    Ocr().DestroyInstance();
    SetEnvironment("TESSDATA_PREFIX", withoutData.Path().string().c_str());
    EXPECT_FALSE(Ocr().SetLanguage(L"German"));
    EXPECT_FALSE(Recognize(Canvas(Line(L"Nothing to read this with"))));
    SetEnvironment("TESSDATA_PREFIX", nullptr);
    EXPECT_THAT(m_log.TakeText(), HasSubstr("\"English\" is not installed"));
}

TEST_F(Recognition, ReportsProgressAndCanBeCancelledHalfway)
{
    std::vector<int> percents;
    const auto cancelOnceReading = [](void* seen, int, int percent) {
        if (percent >= 0)
            static_cast<std::vector<int>*>(seen)->push_back(percent);
        return percent <= 0;
    };
    Ocr().SetProgressCallback(cancelOnceReading, &percents);

    EXPECT_FALSE(Recognize(Canvas(RenderPage(SampleProse(900)).image), PixelFormat::Gray));
    ASSERT_THAT(percents, Not(IsEmpty()));
    EXPECT_THAT(percents.back(), AllOf(Gt(0), Lt(100)));
    EXPECT_THAT(m_log.TakeText(), HasSubstr("cancelled"));
}

} // namespace
} // namespace test
