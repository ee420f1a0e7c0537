/*
 * Exercises the life of an image record: creation with defaults and limits, running out of memory,
 * freeing chains, swapping contents and changing the kind. Ownership is the common thread, since
 * rows may lie in one block, be allocated separately or be borrowed from another image. Freeing
 * has to tell these apart, and several tests read a lender afterwards to see that its rows
 * survived.
 */
#include "image_kit/raster/raster_image.h"

#include "image_kit/base/context.h"
#include "image_kit/base/memory.h"
#include "tests/support/allocation_failure.h"
#include "tests/support/kit_test.h"
#include "tests/support/pictures.h"

#include <climits>
#include <tuple>

namespace kit {
namespace {

using namespace test;
using ImageRecord = KitTest;

// Starts from a pointer that is not null, so a refused creation has to reset it to null for the
// return value and the pointer to agree.
ImagePtr Create(int width, int height, int kind = Gray8, int fill = 0, KitContext* ctx = nullptr)
{
    RasterImage stale{};
    RasterImage* image = &stale;
    const int created = RasterImage_Create(&image, width, height, kind, fill, ctx);
    EXPECT_EQ(created, image != nullptr);
    return ImagePtr(image);
}

TEST_F(ImageRecord, StartsWithItsDefaults)
{
    KitContext context{};
    const auto image = Create(10, 4, Rgb24, 0, &context);
    EXPECT_EQ(std::tie(image->xResolution, image->yResolution, image->attributes, image->rowStorage),
              std::tuple(300, 300, 5, 1));
    EXPECT_EQ(std::tie(image->left, image->right, image->top, image->bottom), std::tuple(0, 9, 0, 3));
    // Column 1 is the second highest bit: one mask sets it, one clears it, and the left mask
    // covers columns 0 to 1.
    EXPECT_EQ(std::tie(image->setMasks[1], image->clearMasks[1], image->leftMasks[1]), std::tuple(0x40, 0xBF, 0xC0));
    EXPECT_EQ(image->context, &context);
}

TEST_F(ImageRecord, KindAndFillDecideTheRows)
{
    const struct {
        int kind, fill, storedKind, rowBytes, byte;
    } cases[] = {{Bits1, 7, Bits1, 2, 255},
                 {Bits1, -1, Bits1, 2, 0},
                 {Binary8, 1, Binary8, 9, 1},
                 {5, -5, Gray8, 9, 0},
                 {Rgb24, 300, Rgb24, 27, 255}};
    for (const auto& c : cases) {
        const auto image = Create(9, 2, c.kind, c.fill);
        EXPECT_EQ(image->kind, c.storedKind);
        EXPECT_EQ(image->rows[1] - image->rows[0], c.rowBytes);
        EXPECT_EQ(image->rows[1][c.rowBytes - 1], c.byte);
    }
    // A fill of 0 makes a Binary8 image, while 9 makes a gray one.
    EXPECT_EQ(Picture(ImagePtr(RasterImage_CreateBlank(2, 1, 0))), Picture(Binary({".."})));
    EXPECT_EQ(Picture(ImagePtr(RasterImage_CreateBlank(2, 1, 9))), Picture(Gray({{9, 9}})));
}

TEST_F(ImageRecord, MayBeEmptyButNotOversized)
{
    EXPECT_EQ(Create(5, 0)->rows, nullptr);
    // Cut to 16 bits, -65535 would turn into a height of 1.
    EXPECT_LT(Create(5, -65535)->height, 0);
    // Without columns there is still a table of rows, but its entries are null.
    EXPECT_EQ(Create(0, 10)->rows[9], nullptr);
    EXPECT_TRUE(Create(kMaxImageSide, 1));
    EXPECT_FALSE(Create(kMaxImageSide + 1, 1));
    EXPECT_FALSE(Create(1, kMaxImageSide + 1));
    EXPECT_FALSE(Create(-1, 1));
    // Cut to 32 bits, this width would pass as 1.
    EXPECT_FALSE(CreateImage((int64_t{1} << 32) + 1, 1, Gray8, 0, nullptr));
}

TEST_F(ImageRecord, OnlyAMissingRecordIsReportedAsAnError)
{
    // Creation fails whichever of its three allocations is missing. Index 0, the one case that
    // sets an error, runs last so that its code cannot show up in the other checks.
    for (const size_t index : {2, 1, 0}) {
        EXPECT_FALSE(AllocationFailure(index).During([] { return Create(4, 4); }));
        EXPECT_EQ(ErrorCode(), index == 0 ? kErrorNoMemory : kErrorNone);
    }
}

TEST_F(ImageRecord, IsMadeFromGrayOrColourPixels)
{
    const uint8_t bytes[] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(Picture(ImagePtr(RasterImage_FromPixels(bytes, 3, 2, 1))), Picture(Gray({{1, 2, 3}, {4, 5, 6}})));
    // The last argument is the number of channels: 1 gives gray, 3 gives colour, and 2 is refused
    // below.
    EXPECT_EQ(Picture(ImagePtr(RasterImage_FromPixels(bytes, 1, 2, 3))), Picture(Colour({{{1, 2, 3}}, {{4, 5, 6}}})));
    EXPECT_EQ(RasterImage_FromPixels(bytes, 3, 1, 2), nullptr);
    EXPECT_EQ(RasterImage_FromPixels(bytes, 3, 0, 1), nullptr);
    EXPECT_EQ(RasterImage_FromPixels(nullptr, 3, 1, 1), nullptr);
}

TEST_F(ImageRecord, AChainIsFreedWithTheRowsThatItOwns)
{
    const auto lender = Gray({{1, 2}, {3, 4}});
    // The chain joins three kinds of ownership: rows in one block, rows allocated singly, and rows
    // borrowed from the lender.
    RasterImage* chain = Create(3, 3).release();
    chain->next = WithSeparateRows(*lender).release();
    chain->next->next = ViewOf(*lender).release();
    // Marking a view this way must not make it the owner, or freeing the chain would free the
    // lender's rows.
    RasterImage_SetRowsInOneBlock(chain->next->next);

    EXPECT_EQ(RasterImage_Free(&chain), 1);
    EXPECT_EQ(chain, nullptr);
    EXPECT_EQ(RasterImage_Free(&chain), 1);
    EXPECT_EQ(RasterImage_Free(nullptr), 0);
    EXPECT_EQ(Picture(lender), Picture(Gray({{1, 2}, {3, 4}})));
}

TEST_F(ImageRecord, CanLeaveItsRowsBehind)
{
    RasterImage* image = Gray({{1, 2}, {3, 4}}).release();
    // The block is taken over before the call, because the record that points to it is gone
    // afterwards.
    const Block<uint8_t> rows(image->rows[0]);
    EXPECT_EQ(RasterImage_FreeKeepRows(image), 1);
    EXPECT_EQ(rows[3], 4);
}

TEST_F(ImageRecord, NewContentsLeaveTheDescriptionAlone)
{
    KitContext context{};
    const auto lender = Gray({{1, 2}});
    const auto image = ViewOf(*lender);
    image->xResolution = 72;
    image->attributes = 8;

    EXPECT_EQ(ReplaceContents(image.get(), nullptr), nullptr);
    // Size, rows, row storage and context come from the new image. The resolution, attributes and
    // region box stay, so right is still 1 from the old width of 2.
    EXPECT_EQ(ReplaceContents(image.get(), Create(3, 2, Bits1, 1, &context)), image.get());
    EXPECT_EQ(Picture(image), Picture(Bits({"###", "###"})));
    EXPECT_EQ(std::tie(image->rowStorage, image->context), std::tuple(RowsInOneBlock, &context));
    EXPECT_EQ(std::tie(image->xResolution, image->attributes, image->right), std::tuple(72, 8, 1));
}

TEST_F(ImageRecord, ChangingTheKindKeepsTheHighFlags)
{
    RasterImage image{};
    RasterImage_SetHalfResolution(&image);
    RasterImage_SetKindFlag4000(&image);
    RasterImage_SetKindBinary8Flag10(&image);
    // The flags 0x8000 and 0x4000 survive beside 0x10 and the kind 2.
    EXPECT_EQ(image.kind, 0xC012);
    EXPECT_TRUE(RasterImage_IsBinary8(&image));
    RasterImage_ClearKindFlag4000(&image);
    RasterImage_SetKindRgb24(&image);
    // Setting a new kind replaces the low bits, so 0x10 goes along with the 2.
    EXPECT_EQ(image.kind, 0x8008);
}

} // namespace
} // namespace kit
