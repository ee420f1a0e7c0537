/*
 * Checks the allocation functions for rounding, zeroing, failure and the log they write. Asking
 * for zero bytes and running out of memory both return null, so the log file is what tells them
 * apart. Blocks are viewed as byte strings with a given size, because the zeros in them would end
 * an ordinary string.
 */
#include "image_kit/base/memory.h"

#include "tests/support/allocation_failure.h"
#include "tests/support/kit_test.h"

#include <cstdint>
#include <string_view>

namespace kit {
namespace {

using namespace test;
using namespace std::string_view_literals;
using Memory = KitTest;

std::string_view Bytes(const void* block, size_t size)
{
    return {static_cast<const char*>(block), size};
}

TEST_F(Memory, BlocksAreRoundedUpAndZeroed)
{
    const Block<char> block(static_cast<char*>(Mem_Alloc(5)));
    EXPECT_EQ(Bytes(block.get(), 8), std::string(8, '\0'));
    const Block<char> copy(static_cast<char*>(Mem_Duplicate("abc", 2)));
    // Two bytes are copied and the block is rounded up to four, so the c isn't taken over and
    // zeros follow.
    EXPECT_EQ(Bytes(copy.get(), 4), "ab\0\0"sv);
}

TEST_F(Memory, AskingForNothingIsNoFailure)
{
    EXPECT_EQ(Mem_Alloc(0), nullptr);
    EXPECT_EQ(Mem_Calloc(SIZE_MAX, 0), nullptr);
    EXPECT_EQ(Mem_Duplicate(nullptr, 4), nullptr);
    EXPECT_EQ(Mem_Realloc(Mem_Alloc(4), 0, 4), nullptr);
    EXPECT_FALSE(std::filesystem::exists("Memoryfail.txt"));
}

TEST_F(Memory, EveryFailureAndOverflowLogsOneLine)
{
    EXPECT_EQ(AllocationFailure(0).During([] { return Mem_Alloc(4); }), nullptr);
    // Rounding this size up to a multiple of four would wrap round to zero.
    EXPECT_EQ(Mem_Alloc(SIZE_MAX - 1), nullptr);
    // The product is 2 more than size_t can wrap, so unchecked it would ask for just 2 bytes.
    EXPECT_EQ(Mem_Calloc(SIZE_MAX / 2 + 2, 2), nullptr);
    EXPECT_EQ(ReadFile("Memoryfail.txt"), "Memoryfail\r\nMemoryfail\r\nMemoryfail\r\n");
    EXPECT_EQ(ErrorCode(), kErrorNone);
}

TEST_F(Memory, ReallocKeepsWhatFitsAndOnFailureTheOldBlock)
{
    void* block = Mem_Duplicate("abcdefgh", 8);
    // The result isn't assigned to block, since the old block stays valid after a failure and is
    // used below.
    EXPECT_EQ(AllocationFailure(0).During([&] { return Mem_Realloc(block, 12, 8); }), nullptr);
    block = Mem_Realloc(block, 3, 8);
    // The last argument is the old size. Only three bytes count as content, so the d to h of the
    // first block must not reappear.
    block = Mem_Realloc(block, 8, 3);
    EXPECT_EQ(Bytes(block, 8), "abc\0\0\0\0\0"sv);

    ASSERT_EQ(Mem_Renew(&block, 4), 1);
    EXPECT_EQ(Bytes(block, 4), std::string(4, '\0'));
    // Unlike reallocating, a failed renewal doesn't keep the old block: the pointer becomes null.
    EXPECT_EQ(AllocationFailure(0).During([&] { return Mem_Renew(&block, 4); }), 0);
    EXPECT_EQ(block, nullptr);
}

} // namespace
} // namespace kit
