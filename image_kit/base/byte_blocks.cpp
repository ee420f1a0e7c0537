/*
 * Copies, searches and compares runs of bytes and converts integers to and from bytes in either
 * order, with both copying functions resting on Mem_Move.
 */
#include "image_kit/base/byte_blocks.h"

#include "image_kit/base/memory.h"
#include "image_kit/base/string_search.h"

#include <algorithm>
#include <cstring>

namespace kit {

void* Mem_Copy(void* dest, const void* source, size_t count)
{
    return Mem_Move(dest, source, count);
}

void* Mem_CopyUntil(void* dest, const void* source, uint8_t stop, uint32_t count)
{
    // This comes before the null test, so a count of 0 answers null whatever the pointers are.
    if (count == 0)
        return nullptr;
    if (!dest || !source)
        return dest;
    // The length is settled before the move, because overlapping ranges can overwrite the source.
    const auto* found = static_cast<const uint8_t*>(std::memchr(source, stop, count));
    const size_t length = found ? found + 1 - static_cast<const uint8_t*>(source) : count;
    Mem_Move(dest, source, length);
    return found ? static_cast<uint8_t*>(dest) + length : nullptr;
}

const void* Mem_FindByte(const void* block, int value, size_t count)
{
    // memchr looks only at the low byte of the value, so without the range test 353 would find 97.
    // Here -1 finds a byte of 255, and 255 finds nothing.
    return block && value >= INT8_MIN && value <= INT8_MAX ? std::memchr(block, value, count) : nullptr;
}

int Mem_Compare(const void* a, const void* b, size_t count)
{
    if (!a || !b)
        return kNotComparable;
    const auto* first = static_cast<const uint8_t*>(a);
    const auto [left, right] = std::mismatch(first, first + count, static_cast<const uint8_t*>(b));
    // The end is tested first, as neither pointer may be read there.
    return left == first + count ? 0 : *left - *right;
}

int Mem_AllZeroDownward(const void* block, size_t count)
{
    if (!block)
        return 0;
    // The byte at `block` is itself included: a count of 3 tests `block - 2` to `block`.
    const uint8_t* end = static_cast<const uint8_t*>(block) + 1;
    return std::all_of(end - count, end, [](uint8_t byte) { return byte == 0; });
}

uint32_t Bytes_ReadInt(const uint8_t* source, int count, int littleEndian)
{
    uint32_t value = 0;
    // The most significant byte is taken first: bytes 1 and 2 give 258, or 513 as little endian.
    for (int i = 0; source && i < count; ++i)
        value = value << 8 | source[littleEndian ? count - 1 - i : i];
    return value;
}

uint32_t Bytes_WriteInt(uint8_t* dest, int count, uint32_t value, int littleEndian)
{
    for (int i = 0; dest && i < count; ++i, value >>= 8)
        dest[littleEndian ? i : count - 1 - i] = static_cast<uint8_t>(value);
    return value;
}

} // namespace kit
