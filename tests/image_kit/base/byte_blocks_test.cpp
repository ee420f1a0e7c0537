/*
 * Checks the raw byte helpers on tiny buffers, where return values and the bytes left untouched
 * show exactly how far each call went.
 */
#include "image_kit/base/byte_blocks.h"

#include <gmock/gmock.h>

namespace kit {
namespace {

TEST(ByteBlocks, CopyingStopsBehindTheStopByteOrAtTheCount)
{
    char dest[] = "~~~~~";
    EXPECT_EQ(Mem_CopyUntil(dest, "ab,cd", ',', 5), dest + 3);
    EXPECT_STREQ(dest, "ab,~~");
    // The stop byte lies beyond the count, so the answer is null although both bytes have been
    // copied.
    EXPECT_EQ(Mem_CopyUntil(dest, "xy,", ',', 2), nullptr);
    EXPECT_EQ(Mem_CopyUntil(dest, dest, '~', 5), dest + 4);
    // A null source copies nothing and gives back the destination.
    EXPECT_EQ(Mem_CopyUntil(dest, nullptr, ',', 5), dest);
    EXPECT_STREQ(dest, "xy,~~");
}

TEST(ByteBlocks, SearchesSignedComparesUnsignedAndScansDownward)
{
    const uint8_t bytes[] = {1, 0, 0, 200};
    // Bytes are compared as signed values: 200 is stored as -56, so searching for 200 itself finds
    // nothing.
    EXPECT_EQ(Mem_FindByte(bytes, -56, 4), bytes + 3);
    EXPECT_EQ(Mem_FindByte(bytes, 200, 4), nullptr);
    EXPECT_EQ(Mem_Compare(bytes + 2, bytes + 1, 2), 200);
    EXPECT_EQ(Mem_Compare(bytes + 2, bytes + 1, 1), 0);
    // The pointer names the highest byte. Two bytes down from index 2 are zero, and a third
    // reaches the 1 at index 0.
    EXPECT_EQ(Mem_AllZeroDownward(bytes + 2, 2), 1);
    EXPECT_EQ(Mem_AllZeroDownward(bytes + 2, 3), 0);
}

TEST(ByteBlocks, IntegersAreStoredInEitherOrder)
{
    uint8_t bytes[6] = {0, 0, 1, 2};
    EXPECT_EQ(Bytes_ReadInt(bytes, 4, 0), 258u);
    EXPECT_EQ(Bytes_ReadInt(bytes, 4, 1), 33619968u);
    EXPECT_EQ(Bytes_WriteInt(bytes, 6, 0x01020304, 0), 0u);
    // The two low bytes are stored lowest first, as 7 and 8, and the part that didn't fit, 9, is
    // returned.
    EXPECT_EQ(Bytes_WriteInt(bytes, 2, 0x090807, 1), 9u);
    EXPECT_THAT(bytes, testing::ElementsAre(7, 8, 1, 2, 3, 4));
    EXPECT_EQ(Bytes_ReadInt(bytes, 6, 0), 0x01020304u);
}

} // namespace
} // namespace kit
