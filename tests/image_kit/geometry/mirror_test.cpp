/*
 * Checks mirroring, flipping and the half turn by comparing each copied pixel with its place in
 * the source, for whole images and for rectangles. Applying a mirror or flip twice must restore
 * the image. A separate case covers the row reversal that works inside its matrix and uses one of
 * its rows as scratch.
 */
#include "image_kit/geometry/mirror.h"

#include "tests/support/pictures.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

using namespace test;

// The two flags drive the expected position in ExpectCopiesOf, so another copy function needs just
// a row here.
const struct {
    int (*copy)(const RasterImage*, RasterImage**, const KitRect*);
    bool mirrors;
    bool flips;
} kCopies[] = {
    {RasterImage_MirrorCopy, true, false}, {RasterImage_FlipCopy, false, true}, {RasterImage_HalfTurnCopy, true, true}};

// `rect` goes to the function under test and may be null for the whole image, while `part` names
// the same area for the expectation. Its edges are inclusive, so column 0 of a mirrored copy comes
// from part.right itself.
void ExpectCopiesOf(const RasterImage& image, const KitRect* rect, const KitRect& part)
{
    const Picture source(&image);
    for (const auto& c : kCopies) {
        RasterImage* out = nullptr;
        ASSERT_EQ(c.copy(&image, &out, rect), 1);
        const ImagePtr copy(out);
        ASSERT_EQ(copy->kind, image.kind);
        ASSERT_EQ(copy->width, part.Width());
        ASSERT_EQ(copy->height, part.Height());
        const Picture result(copy);
        for (int y = 0; y < part.Height(); ++y) {
            for (int x = 0; x < part.Width(); ++x) {
                ASSERT_EQ(result.At(x, y), source.At(c.mirrors ? part.right - x : part.left + x,
                                                     c.flips ? part.bottom - y : part.top + y));
            }
        }
    }
}

TEST(Mirror, EachCopyDoesWhatItsNameSaysToTheImageOrTheRectangle)
{
    for (const RasterKind kind : kAllKinds) {
        for (const int width : kAwkwardWidths) {
            SCOPED_TRACE(testing::Message() << "kind " << +kind << ", width " << width);
            ExpectCopiesOf(*WithSeparateRows(*RandomImage(kind, width, 5)), nullptr, MakeRect(0, 0, width - 1, 4));
            // Starts at column 3, inside a byte for Bits1, and leaves two columns free on the
            // right.
            const KitRect rect = MakeRect(3, 1, width + 3, 4);
            ExpectCopiesOf(*RandomImage(kind, width + 6, 6), &rect, rect);
        }
    }
}

TEST(Mirror, TwoMirrorsOrFlipsGiveTheImageBack)
{
    for (const RasterKind kind : kAllKinds) {
        for (const int width : kAwkwardWidths) {
            const auto image = RandomImage(kind, width, 3);
            const ImagePtr mirrored(RasterImage_Mirror(image.get(), nullptr));
            EXPECT_EQ(Picture(ImagePtr(RasterImage_Mirror(mirrored.get(), nullptr))), Picture(image));

            RasterImage* once = nullptr;
            RasterImage* twice = nullptr;
            RasterImage_FlipCopy(image.get(), &once, nullptr);
            // The temporary owner frees the first copy at the end of this statement, after the
            // second has been made.
            RasterImage_FlipCopy(ImagePtr(once).get(), &twice, nullptr);
            EXPECT_EQ(Picture(ImagePtr(twice)), Picture(image));
        }
    }
}

TEST(Mirror, ReversingWithAScratchRowClearsThatRow)
{
    const auto reversed = [](const ImagePtr& matrix) {
        EXPECT_EQ(Matrix_ReverseRowsScratch(matrix->rows, matrix->width, matrix->height), 1);
        return Picture(matrix);
    };
    EXPECT_EQ(reversed(Gray({{1, 2}})), Picture(Gray({{0, 0}})));
    EXPECT_EQ(reversed(Gray({{1, 2}, {3, 4}})), Picture(Gray({{0, 0}, {4, 3}})));
    // The first row serves as scratch and ends as zeros. With four rows, 5 and 6 appear reversed
    // in both middle rows, and the values of the first and last rows are gone.
    EXPECT_EQ(reversed(Gray({{1, 2}, {3, 4}, {5, 6}, {7, 8}})), Picture(Gray({{0, 0}, {6, 5}, {6, 5}, {4, 3}})));
    EXPECT_EQ(reversed(Gray({{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}})),
              Picture(Gray({{0, 0}, {8, 7}, {6, 5}, {6, 5}, {4, 3}})));
}

} // namespace
} // namespace kit
