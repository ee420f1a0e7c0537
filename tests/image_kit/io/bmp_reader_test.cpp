/*
 * Tests reading of BMP data, from files through RasterImage_LoadBmp and from memory through
 * RasterImage_DecodeBmp. Round trips use the project's own writer, while the Bmp struct builds
 * files with headers, palettes or damage that the writer would not produce. Refused input must
 * give no image, and the existing image may be replaced only after a successful load.
 */
#include "image_kit/io/bmp_reader.h"

#include "image_kit/base/context.h"
#include "image_kit/io/bmp_format.h"
#include "image_kit/io/bmp_writer.h"
#include "tests/support/allocation_failure.h"
#include "tests/support/kit_test.h"
#include "tests/support/pictures.h"

#include <cstring>

namespace kit {
namespace {

using namespace test;
using Bytes = std::vector<uint8_t>;

// A BMP file in parts. The header and the rest stay open to changes after construction, and File
// joins them anew each time, so a test can spoil a single field of an otherwise valid file. Fields
// that the constructor does not set are 0.
struct Bmp {
    /// `tables` lie between the basic header and the rows.
    Bmp(int width, int height, uint16_t bits, Bytes rows, const Bytes& tables = {}) : rest(std::move(rows))
    {
        rest.insert(rest.begin(), tables.begin(), tables.end());
        header.signature = kBmpSignature;
        header.pixelOffset = static_cast<uint32_t>(sizeof header + tables.size());
        header.infoSize = kBmpInfoHeaderSize;
        header.width = width;
        header.height = height;
        header.bitsPerPixel = bits;
    }

    Bytes File() const
    {
        Bytes file(sizeof header + rest.size());
        std::memcpy(file.data(), &header, sizeof header);
        std::ranges::copy(rest, file.begin() + sizeof header);
        return file;
    }

    // The bytes die when this returns, so the decoded image must not point into them.
    ImagePtr Decode(int keepColour = 1) const
    {
        const Bytes file = File();
        return ImagePtr(RasterImage_DecodeBmp(file.data(), file.size(), keepColour, nullptr));
    }

    BmpHeader header{};
    Bytes rest;
};

// Starts from a null image and checks that the answer agrees with whether an image was stored.
ImagePtr Load(const char* path, KitContext* ctx = nullptr)
{
    RasterImage* image = nullptr;
    const int loaded = RasterImage_LoadBmp(&image, path, 1, ctx);
    EXPECT_EQ(loaded, image != nullptr);
    return ImagePtr(image);
}

using BmpReader = KitTest;

TEST_F(BmpReader, EveryKindSurvivesWritingAndReading)
{
    std::vector<int> widths(std::begin(kAwkwardWidths), std::end(kAwkwardWidths));
    widths.push_back(kMaxImageSide);
    for (const RasterKind kind : kAllKinds) {
        for (const int width : widths) {
            SCOPED_TRACE(testing::Message() << "kind " << int{kind} << ", width " << width);
            ASSERT_EQ(RasterImage_SaveBmp(RandomImage(kind, width, 11).get(), "image.bmp"), 1);
            // RandomImage gives the same picture for the same arguments, so the expected one is
            // simply made again. Binary8 is stored with one bit per pixel and comes back as Bits1.
            EXPECT_TRUE(Picture(Load("image.bmp")) == Picture(RandomImage(kind == Binary8 ? Bits1 : kind, width, 11)));
        }
    }
}

TEST_F(BmpReader, ResolutionsAreRoundedDownAndTheContextIsKept)
{
    const auto image = Gray({{1}});
    // 127 an inch is exactly 5000 a metre and survives. 300 would be stored as 11811 a metre,
    // which is 299.9994 an inch and reads as 299.
    image->yResolution = 127;
    RasterImage_SaveBmp(image.get(), "image.bmp");
    KitContext ctx{};
    const auto loaded = Load("image.bmp", &ctx);
    EXPECT_EQ(loaded->xResolution, 299);
    EXPECT_EQ(loaded->yResolution, 127);
    EXPECT_EQ(loaded->context, &ctx);

    Bmp dense(1, 1, 8, Bytes(4));
    // The result is held at the largest 16-bit value instead of wrapping round.
    dense.header.xPixelsPerMetre = INT32_MAX;
    EXPECT_EQ(dense.Decode()->xResolution, INT16_MAX);
}

TEST_F(BmpReader, TheDarkerPaletteEntryIsInkWhateverTheHeaderSize)
{
    for (const uint32_t infoSize : {40u, 108u, 124u}) {
        // Zeros fill the longer header and then the first palette entry, which is thus black; the
        // second is white. Bits of 0 therefore mean ink: the pixels 0, 1, 0 become 1, 0, 1, and
        // the unused bits of the byte must stay 0 despite the inversion.
        Bytes tables(infoSize - kBmpInfoHeaderSize + 4, 0);
        tables.insert(tables.end(), {255, 255, 255, 0});
        Bmp bmp(3, 1, 1, {0b0100'0000, 0, 0, 0}, tables);
        bmp.header.infoSize = infoSize;
        EXPECT_EQ(bmp.Decode()->rows[0][0], 0b1010'0000);
    }
}

TEST_F(BmpReader, TopDownFilesComeOutUprightAtEverySize)
{
    // A negative height means that the top row is stored first. Rows are padded to 4 bytes.
    EXPECT_EQ(Picture(Bmp(1, -2, 8, {1, 0, 0, 0, 2, 0, 0, 0}).Decode()), Picture(Gray({{1}, {2}})));
    EXPECT_EQ(Picture(Bmp(2, -1, 8, {1, 2, 0, 0}).Decode()), Picture(Gray({{1, 2}})));
}

TEST_F(BmpReader, ColourIsKeptOrWeighed)
{
    const Bmp bgr(1, 1, 24, {10, 20, 30, 0});
    EXPECT_EQ(Picture(bgr.Decode(1)), Picture(Colour({{{30, 20, 10}}})));
    // The plain mean of 10, 20 and 30 is 20; 21 shows that red, stored last, weighs more than
    // blue.
    EXPECT_EQ(Picture(bgr.Decode(0)), Picture(Gray({{21}})));

    // The twelve table bytes are the masks for red, green and blue, 0xFF0000, 0xFF00 and 0xFF in
    // little-endian order. The fourth byte of a pixel is ignored.
    Bmp bgrx(2, 1, 32, {1, 2, 3, 4, 5, 6, 7, 8}, {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0});
    for (const uint32_t compression : {0, 3}) {
        bgrx.header.compression = compression;
        EXPECT_EQ(Picture(bgrx.Decode(1)), Picture(Colour({{{3, 2, 1}, {7, 6, 5}}})));
        EXPECT_EQ(bgrx.Decode(0), nullptr);
    }
    // This turns the red mask into 0xFF00FF. The compression is still 3 from the last round of the
    // loop, so the masks count.
    bgrx.rest[0] = 255;
    EXPECT_EQ(bgrx.Decode(1), nullptr);
}

TEST_F(BmpReader, RefusesImpossibleFilesBeforeItAllocates)
{
    const auto allocates = [](const Bytes& file) {
        // The very first allocation fails, so decoding gives null in any case; whether the failure
        // happened tells if the decoder got as far as allocating.
        AllocationFailure failure(0);
        EXPECT_EQ(failure.During([&] { return RasterImage_DecodeBmp(file.data(), file.size(), 1, nullptr); }), nullptr);
        return failure.Happened();
    };
    const Bmp good(9, 2, 1, Bytes(8), Bytes(8));
    const Bytes whole = good.File();
    // Without this, a refusal of the undamaged file would make the checks below pass for the wrong
    // reason.
    ASSERT_TRUE(allocates(whole));
    for (size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(allocates({whole.begin(), whole.begin() + size})) << size;

    // The swapped signature has its two letters in the wrong order. A width of 0x10009 would pass
    // for the correct 9 if cut to 16 bits, INT32_MIN has no positive counterpart, and
    // kMaxImageSide rows need far more data than the 8 bytes present.
    void (*const damages[])(BmpHeader&) = {
        [](BmpHeader& h) { h.signature = 0x424D; }, [](BmpHeader& h) { h.pixelOffset = UINT32_MAX; },
        [](BmpHeader& h) { h.infoSize = 12; },      [](BmpHeader& h) { h.infoSize = UINT32_MAX; },
        [](BmpHeader& h) { h.width = 0; },          [](BmpHeader& h) { h.width = 0x10009; },
        [](BmpHeader& h) { h.height = INT32_MIN; }, [](BmpHeader& h) { h.height = kMaxImageSide; },
        [](BmpHeader& h) { h.bitsPerPixel = 0; },   [](BmpHeader& h) { h.bitsPerPixel = 2; },
        [](BmpHeader& h) { h.compression = 1; },
    };
    for (const auto& damage : damages) {
        Bmp bmp = good;
        damage(bmp.header);
        EXPECT_FALSE(allocates(bmp.File())) << &damage - damages;
    }
}

TEST_F(BmpReader, LoadsNoFileBelowAHundredBytes)
{
    // A single 24-bit pixel needs only 54 + 4 bytes, so the limit of 100 comes from loading and
    // not from the image.
    for (const size_t size : {99, 100}) {
        const Bytes file = Bmp(1, 1, 24, Bytes(size - sizeof(BmpHeader))).File();
        WriteFile("image.bmp", std::string(file.begin(), file.end()));
        EXPECT_EQ(Load("image.bmp") != nullptr, size == 100);
    }
    EXPECT_EQ(Load("missing.bmp"), nullptr);
    EXPECT_EQ(Load("."), nullptr);
}

TEST_F(BmpReader, ReplacesTheImageOnlyOnSuccess)
{
    RasterImage_SaveBmp(Gray({{2}}).get(), "image.bmp");
    const size_t failures = ForEachAllocationFailure([](AllocationFailure& failure) {
        // Loading may replace the image behind the pointer, so no ImagePtr may own it meanwhile.
        // Whichever image is left, the old 1 or the new 2, is taken back into ownership below.
        RasterImage* image = Gray({{1}}).release();
        const int loaded = failure.During([&] { return RasterImage_LoadBmp(&image, "image.bmp", 1, nullptr); });
        EXPECT_EQ(loaded, !failure.Happened());
        EXPECT_EQ(Picture(ImagePtr(image)).At(0, 0), failure.Happened() ? 1u : 2u);
    });
    EXPECT_GT(failures, 0u);
}

} // namespace
} // namespace kit
