#include "tests/Src/host_test.h"

namespace test {
namespace {

using testing::EndsWith;

class PageExport : public HostTest {
protected:
    /// Answers the files written.
    Texts Save(uint32_t page, bool fromPages)
    {
        script.calls.clear();
        script.painted.clear();
        Manager().SavePageImages(page, fromPages, &colourType, &scale, L"back.bmp");
        return script.CallsOf("WriteToFile");
    }

    void RunBatch()
    {
        WriteFile(folder / "10.txt", Dump(2, 10, 30));
        WriteFile(folder / "9.txt", Dump(2, 9, 2, "\1"));
        script.layout.blocks = {PictureBlock({0, 0, 4, 2})};
        Manager().SetExtractMode(1);
        ASSERT_TRUE(Manager().RecognizeFolder(FolderText(folder.Path()), 2, 0, false));
    }

    TempFolder folder;
    uint32_t colourType = 99;
    double scale = 0.0;
};

TEST_F(PageExport, ClipsToTheConvertedAndClampedRectangle)
{
    RECT rect{-20, 5, 2000, 50};
    Manager().ClipPageImage(L"none.bmp", &rect);
    script.hostToPage = {.dx = 10, .dy = 20};
    image.format = 1;
    Recognize(Paragraph(L"a"));
    Manager().ClipPageImage(L"clip.bmp", &rect);
    EXPECT_EQ(rect, (RECT{0, 25, 1000, 70}));
    EXPECT_THAT(script.CallsOf("WriteToFile"),
                ElementsAre("WriteToFile clip.bmp format 2 width 1000 scale 1 clip 0 25 1000 70"));
}

TEST_F(PageExport, SavesEachPictureAndTheBackgroundWithoutThem)
{
    Recognize({PictureBlock({100, 200, 300, 400}), PictureBlock({500, 10, 600, 90})}, 1);
    const Texts files = Save(0, false);
    const std::wstring path = Manager().GetPicturePath(false, 0, 1);
    EXPECT_THAT(
        files, ElementsAre(EndsWith(".png format 14 width 1000 scale 1 clip 100 200 300 400"),
                           "WriteToFile " + platform::ToUtf8(path) + " format 14 width 1000 scale 1 clip 500 10 600 90",
                           "WriteToFile back.bmp format 3 width 1000 scale 1"));
    EXPECT_THAT(PaintedRects(), ElementsAre(RECT{105, 205, 295, 395}, RECT{505, 15, 595, 85}));
    EXPECT_EQ(colourType, 2u);
    EXPECT_NE(path, Manager().GetPicturePath(false, 0, 0));
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    EXPECT_TRUE(path.starts_with(temp + std::wstring(L"ocrClipImg{")));
}

TEST_F(PageExport, ScalesByThePagesFirstParameters)
{
    struct Case {
        std::pair<float, float> resolutions;
        double given, answered, pictures, background;
    };
    const Case cases[] = {{{-1, 400}, 0, 0.375, 1, 0.375}, {{-1, 1200}, 0, 0.5, 1, 0.5},
                          {{-1, 120}, 0, 0, 1, 1},         {{-1, 120}, 2, 2, 1, 2},
                          {{300, 600}, 0, 0.5, 0.5, 0.5},  {{800, 400}, 0, 1.5, 1.5, 1.5},
                          {{300, 0}, 0.25, 0.25, 0.25, 1}};
    const auto scaledBy = [](double factor) { return HasSubstr((std::ostringstream() << "scale " << factor).str()); };
    Recognize({PictureBlock({0, 0, 50, 50})}, 1);
    for (const Case& c : cases) {
        const std::pair ignored(1.0f, 1.0f);
        Manager().ClearPageParams();
        Manager().SetPageParam(1.0f, &c.resolutions, 3);
        Manager().SetPageParam(600.0f, &ignored, 3);
        scale = c.given;
        EXPECT_THAT(Save(3, false), ElementsAre(scaledBy(c.pictures), scaledBy(c.background)));
        EXPECT_EQ(scale, c.answered);
    }

    const std::pair halved(300.0f, 600.0f);
    Manager().SetPageParam(600.0f, &halved, 4);
    Manager().SetUsePageParams(false);
    scale = 0.0;
    EXPECT_THAT(Save(4, false), testing::Each(scaledBy(1)));
}

TEST_F(PageExport, SavesAStoredPageFromItsOwnImageIntoTheBatchFolder)
{
    RunBatch();
    EXPECT_THAT(Save(9, true), ElementsAre(HasSubstr("format 12 width 9 "), HasSubstr("format 1 width 9 ")));
    EXPECT_EQ(colourType, 0u);
    EXPECT_EQ(platform::NativePath(Manager().GetPicturePath(true, 9, 0)).parent_path(), folder.Path());
    EXPECT_STREQ(Manager().GetPicturePath(true, 10, 0), L"");
    EXPECT_THAT(Save(11, true), IsEmpty());
}

TEST_F(PageExport, NeverCutsAStoredPagesPicturesFromAnotherImage)
{
    RunBatch();
    WatchProgress(1);
    EXPECT_FALSE(Manager().RecognizePage(&image, 0, false)) << "which leaves its image in the document";
    EXPECT_THAT(log.Take(), ElementsAre("RecognizePage is cancelled by the host at stage 2"));
    EXPECT_THAT(Save(10, true), IsEmpty());

    script.Fail("addProcessedPage");
    RunBatch();
    EXPECT_THAT(Save(10, true), IsEmpty());
    EXPECT_EQ(colourType, 99u);
}

TEST_F(PageExport, ExportsTheImageThatTheCurrentPageWasReadFrom)
{
    const auto pageImageWidth = [&] {
        uint32_t width = 0;
        uint32_t height = 0;
        Manager().GetPageImageSize(&width, &height);
        return width;
    };
    const auto clip = [&] {
        RECT rect{0, 0, 5, 5};
        script.calls.clear();
        Manager().ClipPageImage(L"clip.bmp", &rect);
        return script.CallsOf("WriteToFile");
    };
    Recognize(Paragraph(L"a"));
    RunBatch();
    const uint32_t lastRead = pageImageWidth();
    ASSERT_THAT(lastRead, testing::AnyOf(9u, 10u));
    const auto fromLastRead = HasSubstr(" width " + std::to_string(lastRead) + " ");
    EXPECT_THAT(Save(0, false), ElementsAre(fromLastRead, fromLastRead));
    EXPECT_THAT(clip(), ElementsAre(fromLastRead));
    EXPECT_EQ(pageImageWidth(), lastRead);

    ASSERT_TRUE(Manager().ConvertFile(0, nullptr, 0, L"in", L"out", nullptr)) << "which lets go of the batch's images";
    EXPECT_THAT(Save(0, false), IsEmpty());
    EXPECT_THAT(clip(), IsEmpty());
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("no longer holds"), HasSubstr("no longer holds")));
}

} // namespace
} // namespace test
