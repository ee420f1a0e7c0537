/*
 * Checks the matrix allocators, which differ in how the row table and the elements lie in memory.
 * The tests measure distances between row pointers to tell the layouts apart, and each matrix is
 * freed by the function that belongs to its allocator.
 */
#include "image_kit/base/matrix.h"

#include "tests/support/allocation_failure.h"
#include "tests/support/kit_test.h"

#include <algorithm>
#include <climits>

namespace kit {
namespace {

using namespace test;
using Matrix = KitTest;

TEST_F(Matrix, ByteRowsShareOneFilledBlockAndTheTableHasSpareRoom)
{
    const ByteMatrix rows(Matrix_AllocBytes(10, 3, 7));
    EXPECT_EQ(rows[2] - rows[0], 20);
    // The 30 bytes are rounded up to 32, and the fill value covers the padding too.
    EXPECT_EQ(std::count(rows[0], rows[0] + 32, 7), 32);
    EXPECT_EQ(std::count(&rows[3], &rows[3] + 128, nullptr), 128);

    EXPECT_EQ(ByteMatrix(Matrix_AllocBytes(1, 1, -2))[0][0], 0);
    // A width of zero still gives a table, with null rows, whereas a height of zero gives no
    // matrix at all.
    EXPECT_EQ(ByteMatrix(Matrix_AllocBytes(0, 3, 7))[2], nullptr);
    EXPECT_EQ(Matrix_AllocBytes(10, 0, 7), nullptr);
}

TEST_F(Matrix, ABorderSurroundsTheElements)
{
    constexpr int kSize = 2;
    uint8_t** rows = Matrix_AllocBordered(3, 2, kSize, 1);
    // The border makes rows -1 and 2 valid, and in each row one element before and one after the
    // three inner ones: 5 elements of 2 bytes.
    for (int y = -1; y <= 2; ++y) {
        // Each element is found zero before it is written, so none is shared.
        EXPECT_EQ(std::count(rows[y] - kSize, rows[y] + 4 * kSize, 0), 5 * kSize);
        std::fill(rows[y] - kSize, rows[y] + 4 * kSize, 1);
    }
    Matrix_FreeBordered(rows, 3, 2, 1);

    rows = Matrix_AllocBordered(3, 2, kSize, 0);
    EXPECT_EQ(rows[1] - rows[0], 3 * kSize);
    Matrix_FreeBordered(rows, 3, 2, 0);
}

TEST_F(Matrix, IntegersFollowTheirTable)
{
    int32_t** rows = Matrix_AllocInt(3, 2);
    // Table and elements share one block, with the first element right behind the two row
    // pointers.
    EXPECT_EQ(static_cast<void*>(rows[0]), rows + 2);
    EXPECT_EQ(rows[1] - rows[0], 3);
    EXPECT_EQ(rows[1][2], 0);
    Matrix_FreeInt(rows);
}

TEST_F(Matrix, ImpossibleSizesGiveNothing)
{
    EXPECT_EQ(Matrix_AllocInt(0, 1), nullptr);
    EXPECT_EQ(Matrix_AllocInt(INT_MAX, INT_MAX), nullptr);
    EXPECT_EQ(Matrix_AllocBordered(1, 1, -1, 0), nullptr);
    EXPECT_EQ(Matrix_AllocBordered(INT_MAX, INT_MAX, INT_MAX, 1), nullptr);
}

TEST_F(Matrix, SeparateRowsComeAllOrNotAtAll)
{
    const size_t failures = ForEachAllocationFailure([](AllocationFailure& failure) {
        uint8_t** rows = failure.During([] { return Matrix_AllocRows(5, 3, 9); });
        ASSERT_EQ(rows == nullptr, failure.Happened());
        if (rows) {
            EXPECT_EQ(rows[2][4], 9);
        }
        // Also runs with a null table after a failed attempt, which the function has to accept.
        Matrix_FreeRows(rows, 5, 3);
    });
    // One allocation for the table and one for each of the three rows.
    EXPECT_EQ(failures, 4u);
}

} // namespace
} // namespace kit
