#include "Src/own/pixel_probes.h"

#include "platform/memory_bitmap.h"

#include <gmock/gmock.h>

namespace own {
namespace {

TEST(PixelProbes, FindTheFirstPixelOfAColourAndTellBlackFromNearlyBlack)
{
    const auto bitmap = platform::CreateMemoryBitmap(7, 4, 24);
    bitmap.rows[2 * bitmap.pitch + 3 * 5] = bitmap.rows[3 * bitmap.pitch + 3 * 1] = 1;
    int x = 0;
    int y = 0;
    EXPECT_TRUE(FindColorPixel(bitmap.handle, 0x010000, x, y));
    EXPECT_EQ(std::pair(x, y), std::pair(5, 2));
    EXPECT_FALSE(FindColorPixel(bitmap.handle, 0x000001, x, y));
    EXPECT_EQ(std::pair(x, y), std::pair(-1, -1));
    EXPECT_TRUE(IsBlackPixel(bitmap.handle, 4, 2));
    EXPECT_FALSE(IsBlackPixel(bitmap.handle, 5, 2));

    testing::internal::CaptureStderr();
    EXPECT_FALSE(IsBlackPixel(bitmap.handle, 7, 0));
    EXPECT_TRUE(DeleteObject(bitmap.handle));
    EXPECT_FALSE(IsBlackPixel(bitmap.handle, 0, 0));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Coordinates are out of bounds.\nFailed to select bitmap into DC.\n");
}

} // namespace
} // namespace own
