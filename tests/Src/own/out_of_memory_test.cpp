/*
 * Repeats one recognition with outlines while making its allocations fail in turn, and checks
 * after each trial that the results are consistent and that nothing stays alive once the manager
 * is destroyed.
 */
#include "tests/support/allocation_failure.h"
#include "tests/support/exception_log.h"
#include "tests/support/scripted_engine/scripting.h"

#include <gmock/gmock.h>

namespace test {
namespace {

TEST(OutOfMemory, ARecognitionWithOutlinesFailsCleanlyAtEveryAllocation)
{
    const TempWorkingFolder roomForTheKitsOwnLog;
    ExceptionLog log;
    RunningScript script;
    script.layout = {{TextBlock({Paragraph(L"ab c")}), PictureBlock({0, 0, 9, 9})}, {SeparatorBlock({{}})}};
    const unsigned char pixel = 0;
    const ZQImage image{1, 1, 1, &pixel, 1};
    const auto recognize = [&] {
        // Creating the manager allocates as well, so a null instance counts as a refused
        // recognition.
        vek::IFreMgr* manager = getInstance();
        if (!manager)
            return false;
        manager->SetExtractMode(1);
        return manager->RecognizePage(&image, 0, true);
    };

    AllocationFailure::sparesC = THREADS_ARE_STATIC;
    size_t refusals = 0;
    const size_t trials = ForEachAllocationFailure([&](AllocationFailure& failure) {
        // Only the recognition runs under the failure. The getInstance call after it has memory
        // again, so its result can be dereferenced.
        const bool recognized = failure.During(recognize);
        refusals += !recognized;
        vek::IFreMgr& manager = *getInstance();
        // A word is kept with all of its glyphs, or not at all.
        for (size_t i = 0; i < manager.GetWordCount(); ++i)
            EXPECT_EQ(manager.GetGlyphCount(i), manager.GetCharCount(i));
        // A refused recognition leaves no words. One that succeeds despite a failed allocation may
        // have lost some, so only the glyph rule above binds it; the full result is required when
        // nothing failed.
        if (!recognized) {
            EXPECT_EQ(manager.GetWordCount(), 0u);
        } else if (!failure.Happened()) {
            EXPECT_EQ(manager.GetWordCount(), 3u);
            EXPECT_GT(manager.GetGlyphPointCount(1, 0), 0u);
        }
        manager.DestroyInstance();
        EXPECT_EQ(script.liveObjects, 0);
        EXPECT_EQ(script.LiveBitmaps(), 0u);
        script.bitmaps.clear();
        script.calls.clear();
    });
    EXPECT_GT(refusals, 0u);
    // At least one trial must have succeeded, or the checks of a full result never ran.
    EXPECT_GT(trials, refusals);
    EXPECT_THAT(log.Take(), testing::Contains("std::bad_alloc"));
}

} // namespace
} // namespace test
