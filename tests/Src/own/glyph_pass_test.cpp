/*
 * Checks that ConvertImageToPath answers with an empty outline and a warning, not an exception,
 * when it has no memory to invert a bitmap.
 */
#include "Src/own/glyph_pass.h"

#include "platform/memory_bitmap.h"
#include "tests/support/allocation_failure.h"
#include "tests/support/exception_log.h"

#include <gmock/gmock.h>

namespace own {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(GlyphOutline, ABitmapThatCannotBeInvertedGetsNoPointsInsteadOfAFailure)
{
    test::ExceptionLog log;
    // A black square on white. In a 1-bit bitmap a set bit is white.
    const auto bitmap = platform::CreateMemoryBitmap(8, 8, 1);
    // 0xC3 is 11000011, so columns 2 to 5 are black in rows 2 to 5.
    for (size_t row = 0; row < 8; ++row)
        bitmap.rows[row * bitmap.pitch] = row >= 2 && row < 6 ? 0xC3 : 0xFF;
    // With memory available the same bitmap has an outline, so the empty result below comes from
    // the failed allocation.
    EXPECT_THAT(ConvertImageToPath(bitmap.handle, false, 4), testing::Not(IsEmpty()));

    // Starts with one point, so that an empty vector proves the assignment took place. Page index
    // 4 is logged as page 5.
    std::vector<GlyphPoint> points(1);
    test::AllocationFailure::sparesC = THREADS_ARE_STATIC;
    EXPECT_NO_THROW(points =
                        test::AllocationFailure(0).During([&] { return ConvertImageToPath(bitmap.handle, false, 4); }));
    EXPECT_THAT(points, IsEmpty());
    EXPECT_THAT(log.Take(),
                ElementsAre("Warning: there is no memory to invert a glyph bitmap, which has no outline. Page: 5"));
    DeleteObject(bitmap.handle);
}

} // namespace
} // namespace own
