/*
 * Checks the routines that make raster images for a `RasterOwner`, from the caller's pixels or
 * from a fill code. The tests share the fixture's `out` and `ctx`: a routine leaves its image in
 * `out`, and `Take` turns it into a comparable picture, frees it and resets both for the next
 * call. Failures are expected as a zero or null result.
 */
#include "image_interface/internal/raster_wrappers.h"

#include "image_kit/base/context.h"
#include "tests/support/allocation_failure.h"
#include "tests/support/kit_test.h"
#include "tests/support/pictures.h"

#include <utility>

namespace framework::core::ocr {
namespace {

using namespace test;

class RasterWrappers : public KitTest {
protected:
    /// Frees `out`, and checks and clears the traces of its owner.
    Picture Take()
    {
        // Emptying `out` while the local pointer takes over means that the image is freed once, on
        // return, and that the next call starts from null.
        const kit::ImagePtr image(std::exchange(out, nullptr));
        EXPECT_EQ(std::exchange(ctx.callerRowsFlag, 0), 1);
        // A null image is accepted because `Take` also follows calls that failed.
        EXPECT_TRUE(!image || image->context == &ctx);
        return Picture(image);
    }

    kit::KitContext ctx{};
    const RasterOwner owner{&ctx};
    kit::RasterImage* out = nullptr;
    uint8_t data[6] = {1, 2, 3, 4, 5, 6};
};

TEST_F(RasterWrappers, MakeRecordsOfTheCallersPixels)
{
    EXPECT_EQ(WrapGray8RowsInto(&owner, &out, data, 3, 2), 1);
    EXPECT_EQ(Take(), Picture(Gray({{1, 2, 3}, {4, 5, 6}})));
    // With the last argument true, rows start at multiples of four bytes. The second row of two
    // pixels is therefore 5, 6, and it ends exactly at the end of `data`.
    out = WrapGray8RowsFlagged(&owner, data, 2, 2, true);
    EXPECT_EQ(Take(), Picture(Gray({{1, 2}, {5, 6}})));
    // Colour rows are packed without padding, three bytes for this width, and the channel order is
    // reversed: 1, 2, 3 becomes 3, 2, 1.
    EXPECT_EQ(CopyBgrPixelsInto(&owner, &out, data, 1, 2), 1);
    EXPECT_EQ(RasterImage_CopyRowsThroughBuffer(out), 1);
    EXPECT_EQ(Take(), Picture(Colour({{{3, 2, 1}}, {{6, 5, 4}}})));
}

TEST_F(RasterWrappers, ACodeChoosesKindAndFill)
{
    // A negative code gives a colour image filled with its magnitude, so -7 fills with 7.
    // INT32_MIN has no positive counterpart in 32 bits and must end at 255. Code 0 gives a blank
    // one-bit image, 1 a binary one full of ink, and 2 a gray one of that value.
    const std::pair<int, kit::ImagePtr> cases[] = {{INT32_MIN, Colour({{{255, 255, 255}}})},
                                                   {-7, Colour({{{7, 7, 7}}})},
                                                   {0, Bits({"."})},
                                                   {1, Binary({"#"})},
                                                   {2, Gray({{2}})}};
    for (const auto& [code, expected] : cases) {
        EXPECT_EQ(RasterImage_MakeByCode(&owner, &out, 1, 1, code), 1);
        EXPECT_EQ(Take(), Picture(expected));
    }
}

TEST_F(RasterWrappers, NoRecordIsAFailure)
{
    EXPECT_EQ(WrapGray8RowsInto(&owner, &out, nullptr, 1, 1), 0);
    EXPECT_EQ(CopyBgrPixelsInto(&owner, &out, data, 1, 0), 0);
    EXPECT_EQ(WrapGray8RowsFlagged(&owner, data, 0, 1, false), nullptr);
    // The calls so far must fail without touching the flag, which is still zero from the start.
    EXPECT_EQ(ctx.callerRowsFlag, 0);
    EXPECT_EQ(WrapGray8RowsInto(&owner, &out, data, 32768, 1), 0);
    EXPECT_EQ(RasterImage_CreateByCode(&owner, &out, 1, 32768, 0), 0);

    const size_t failures = ForEachAllocationFailure([&](AllocationFailure& failure) {
        // The second step can fail after the first has already put an image into `out`.
        const bool done = failure.During(
            [&] { return CopyBgrPixelsInto(&owner, &out, data, 1, 1) && RasterImage_CopyRowsThroughBuffer(out); });
        EXPECT_EQ(done, !failure.Happened());
        // This frees whatever the failed run left, and it requires the flag to be set even then.
        Take();
    });
    EXPECT_GT(failures, 0u);
}

} // namespace
} // namespace framework::core::ocr
