/*
 * Exchanges BMP files with Leptonica in both directions and compares the pixels. Our files are
 * decoded by Leptonica and compared as PIX, while its files are loaded by our reader and compared
 * as Picture. ToPix is the bridge for both, so a wrong pixel there would show up in either
 * direction.
 */
#include "image_kit/io/bmp_format.h"
#include "image_kit/io/bmp_reader.h"
#include "image_kit/io/bmp_writer.h"
#include "tests/support/kit_test.h"
#include "tests/support/pictures.h"

#include <allheaders.h>

#include <cstring>

namespace kit {
namespace {

using namespace test;
using PixPtr = std::unique_ptr<PIX, decltype([](PIX* pix) { pixDestroy(&pix); })>;

PixPtr ToPix(const RasterImage& image)
{
    // Leptonica keeps colour in 32 bits with red in the top byte, so a colour value has to move up
    // by 8 bits below.
    const int depth = HoldsInk(image) ? 1 : image.kind == Gray8 ? 8 : 32;
    PixPtr pix(pixCreate(image.width, image.height, depth));
    const Picture picture(&image);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x)
            pixSetPixel(pix.get(), x, y, picture.At(x, y) << (depth == 32 ? 8 : 0));
    }
    return pix;
}

/// Leptonica takes a palette in a 24-bit file for damage, though the format allows one.
void DropPalette(std::string& file)
{
    BmpHeader header{};
    std::memcpy(&header, file.data(), sizeof header);
    // The palette lies between the header and the pixels. It must go while pixelOffset still holds
    // the old value; the offset and file size are then set to match the shorter file.
    file.erase(sizeof header, header.pixelOffset - sizeof header);
    header.pixelOffset = sizeof header;
    header.fileSize = static_cast<uint32_t>(file.size());
    std::memcpy(file.data(), &header, sizeof header);
}

class BmpInterchange : public KitTest, public testing::WithParamInterface<RasterKind> {
protected:
    // The severity is global to the process, so it must be put back for the tests that follow.
    ~BmpInterchange() override { setMsgSeverity(m_severity); }

private:
    // setMsgSeverity returns the previous level, which makes this initializer both raise the
    // threshold and remember what to restore.
    int m_severity = setMsgSeverity(L_SEVERITY_WARNING);
};

TEST_P(BmpInterchange, LeptonicaReadsOurFiles)
{
    for (const int width : kAwkwardWidths) {
        const auto image = RandomImage(GetParam(), width, 11);
        ASSERT_EQ(RasterImage_SaveBmp(image.get(), "ours.bmp"), 1);
        std::string file = ReadFile("ours.bmp");
        if (GetParam() == Rgb24)
            DropPalette(file);
        const PixPtr read(pixReadMemBmp(reinterpret_cast<const uint8_t*>(file.data()), file.size()));
        ASSERT_NE(read, nullptr);
        int same = 0;
        pixEqual(read.get(), ToPix(*image).get(), &same);
        EXPECT_TRUE(same) << "width " << width;
    }
}

TEST_P(BmpInterchange, WeReadLeptonicasFiles)
{
    for (const int width : kAwkwardWidths) {
        // Twelve rows bring even the narrowest file to the 100 bytes that loading asks for.
        const auto image = RandomImage(GetParam() == Binary8 ? Bits1 : GetParam(), width, 12);
        ASSERT_EQ(pixWrite("theirs.bmp", ToPix(*image).get(), IFF_BMP), 0);
        RasterImage* read = nullptr;
        RasterImage_LoadBmp(&read, "theirs.bmp", 1, nullptr);
        EXPECT_EQ(Picture(ImagePtr(read)), Picture(image));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, BmpInterchange, testing::ValuesIn(kAllKinds));

} // namespace
} // namespace kit
