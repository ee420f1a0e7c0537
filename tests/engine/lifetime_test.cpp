#include "tests/engine/engine_fixture.h"
#include "tests/support/process_limits.h"

#include <functional>

namespace test {
namespace {

using namespace testing;

class Lifetime : public EngineTest {};

TEST_F(Lifetime, TwentyRoundsWorkAndMemoryStopsGrowing)
{
    constexpr uint32_t kFormats = 7;
    const Canvas page(Line(L"Round and round again"));
    ASSERT_EQ(pixWrite((m_folder / "page.png").string().c_str(), page.ToPix(PixelFormat::Gray).get(), IFF_PNG), 0);

    size_t afterEachFormat = 0;
    for (uint32_t round = 0; round < 20; ++round) {
        if (round == kFormats)
            afterEachFormat = HeapInUse();
        ASSERT_TRUE(Recognize(page));
        ASSERT_THAT(Words(), ElementsAre(L"Round", L"and", L"round", L"again"));
        ASSERT_TRUE(
            Ocr().ConvertFile(round % kFormats, nullptr, 0, Path("page.png").c_str(), Path("out").c_str(), nullptr));
        Ocr().DestroyInstance();
    }
    EXPECT_LT(HeapInUse(), afterEachFormat + 100'000);
    EXPECT_THAT(m_log.Take(), IsEmpty());
}

TEST_F(Lifetime, AHostMayExitWithoutDestroyInstance)
{
    const auto recogniseAndExit = [] { std::exit(Recognize(Canvas(Line(L"Leaving in a hurry"))) ? 0 : 1); };
    EXPECT_EXIT(recogniseAndExit(), ExitedWithCode(0), Eq(""));
}

/// Whatever an operation leaves the engine holding, it must still be let go of once the process has begun to end.
TEST_F(Lifetime, AHostMayExitWithoutDestroyInstanceAfterAnyOperation)
{
    const Canvas page(Line(L"Leaving in a hurry"));
    const HostBitmap bitmap = page.Bitmap();
    const ZQImage image = bitmap.Image();
    PIXA* pages = pixaCreate(1);
    pixaAddPix(pages, page.ToPix(PixelFormat::Gray).get(), L_COPY);
    ASSERT_EQ(pixaConvertToPdf(pages, 300, 1, L_FLATE_ENCODE, 0, "", (m_folder / "page.pdf").string().c_str()), 0);
    pixaDestroy(&pages);
    std::filesystem::create_directory(m_folder / "batch");
    bitmap.WriteDump(m_folder / "batch" / "0.txt");

    const std::wstring missing = Path("missing/out");
    const auto convertTo = [&](const std::wstring& destination) {
        Ocr().ConvertFile(0, nullptr, 0, Path("page.pdf").c_str(), destination.c_str(), nullptr);
    };
    const auto saveImages = [&](const std::wstring& background, bool fromPages) {
        uint32_t type = 0;
        double scale = 0.0;
        Ocr().SavePageImages(0, fromPages, &type, &scale, background.c_str());
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a conversion", [&] { convertTo(Path("out.html")); }},
        {"a conversion into a missing folder", [&] { convertTo(missing); }},
        {"a conversion onto a full disk", [&] { convertTo(L"/dev/full"); }},
        {"a failed conversion and skew measures",
         [&] {
             convertTo(missing);
             Ocr().DetectSkewAngle(&image);
             Ocr().DetectSkewAngle(nullptr);
         }},
        {"a failed conversion and preprocessing",
         [&] {
             convertTo(missing);
             Ocr().PreprocessImage(&image, Path("out.bmp").c_str());
         }},
        {"a failed conversion and failed preprocessing",
         [&] {
             convertTo(missing);
             Ocr().PreprocessImage(&image, missing.c_str());
         }},
        {"a failed conversion and recognitions",
         [&] {
             convertTo(missing);
             Ocr().RecognizePage(nullptr, 0, false);
             Ocr().RecognizePage(&image, 0, false);
         }},
        {"a failed conversion, a recognition and its exports",
         [&] {
             convertTo(missing);
             Ocr().RecognizePage(&image, 0, false);
             saveImages(Path("background.bmp"), false);
             RECT rect = {0, 0, 100, 100};
             Ocr().ClipPageImage(Path("clip.bmp").c_str(), &rect);
         }},
        {"a failed conversion, a recognition and exports that fail",
         [&] {
             convertTo(missing);
             Ocr().RecognizePage(&image, 0, false);
             saveImages(missing, false);
             RECT rect = {0, 0, 100, 100};
             Ocr().ClipPageImage(missing.c_str(), &rect);
         }},
        {"a failed conversion, a batch and exports that fail",
         [&] {
             convertTo(missing);
             Ocr().RecognizeFolder(Path("batch/"), 1, 0, false);
             saveImages(missing, true);
         }},
    };
    for (const auto& [name, operations] : cases) {
        SCOPED_TRACE(name);
        const auto operateAndExit = [&] {
            operations();
            std::exit(0);
        };
        EXPECT_EXIT(operateAndExit(), ExitedWithCode(0), Eq(""));
    }
}

} // namespace
} // namespace test
