#include "tests/engine/engine_fixture.h"

#include <malloc.h>

namespace test {
namespace {

using namespace testing;

class Lifetime : public EngineTest {};

/// Under a sanitizer this stands still, and the leak check at the end of the process does its job.
size_t HeapInUse()
{
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

TEST_F(Lifetime, TwentyRoundsWorkAndMemoryStopsGrowing)
{
    constexpr uint32_t kFormats = 7;
    const Canvas page(Line(L"Round and round again"));
    ASSERT_EQ(pixWrite((m_folder / "page.png").c_str(), page.ToPix(PixelFormat::Gray).get(), IFF_PNG), 0);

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

} // namespace
} // namespace test
