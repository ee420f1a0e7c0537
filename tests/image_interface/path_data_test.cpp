/*
 * Checks the shared ownership of paths by `PathHolder` and the reading of point lists through the
 * path interface. `CountingPath` stands in for a real path and counts its releases, so that a
 * missing or a double release shows up as a number.
 */
#include "image_interface/internal/glyph_path_data.h"

#include "tests/support/allocation_failure.h"
#include "tests/support/outlines.h"

#include <gtest/gtest.h>

#include <climits>

namespace framework::core::ocr {
namespace {

// `Release` does not delete anything, so instances can live on the stack and still be inspected
// after their last holder is gone.
struct CountingPath final : IOCR_PathData {
    void Release() override { ++releases; }
    uint32_t GetCount() override { return 0; }
    PathOperator GetOperator(int) override { return MoveTo; }
    float GetX(int) override { return 0; }
    float GetY(int) override { return 0; }

    int releases = 0;
};

TEST(PathHolder, TheLastHolderReleasesThePathOnce)
{
    CountingPath first;
    CountingPath second;
    {
        PathHolder a(&first);
        PathHolder b(&second);
        PathHolder copy(a);
        // `first` survives this because `copy` still holds it. Assigning the same path again, and
        // assigning a holder to itself, must not disturb the counts either.
        a = b;
        a = b;
        copy = *&copy;
        EXPECT_EQ(first.releases, 0);
        // This drops the last holder of `first`, so the release has to happen here and not at the
        // end of the scope.
        copy = PathHolder();
        EXPECT_EQ(first.releases, 1);
        EXPECT_FALSE(PathHolder(copy));
        EXPECT_EQ(a.get(), &second);
        EXPECT_EQ(second.releases, 0);
    }
    EXPECT_EQ(first.releases, 1);
    EXPECT_EQ(second.releases, 1);
}

TEST(PathHolder, ReleasesAPathThatItCannotCount)
{
    CountingPath path;
    // No destructor runs for an object whose constructor throws, so the constructor itself has to
    // release the path it was given.
    EXPECT_THROW(test::AllocationFailure(0).During([&] { return PathHolder(&path); }), std::bad_alloc);
    EXPECT_EQ(path.releases, 1);
}

TEST(GlyphPathData, FoldsCloseRecordsIntoThePointBeforeAndAnswersZeroOutOfRange)
{
    using namespace Depixelize;
    PathPointList list(2);
    // The leading close has no point before it and vanishes. The last one turns the line into
    // operator 3, so five records become three points.
    for (const OutlinePointKind kind : {OutlineClose, OutlineMove, OutlineCurve, OutlineLine, OutlineClose})
        AppendPathPoint(list, {1, 2}, kind);
    const PathHolder path = MakePathData(&list);

    EXPECT_EQ(test::ReadPoints(*path), (std::vector<test::OutlinePoint>{{6, 1, 2}, {4, 1, 2}, {3, 1, 2}}));
    // Three points make 3 the first index past the end. The extreme values catch index arithmetic
    // that would overflow.
    for (const int i : {INT_MIN, -1, 3, INT_MAX})
        EXPECT_EQ((test::OutlinePoint{path->GetOperator(i), path->GetX(i), path->GetY(i)}), test::OutlinePoint{});
}

} // namespace
} // namespace framework::core::ocr
