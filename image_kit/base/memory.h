#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace kit {

struct KitContext;

/// A zeroed block, its size rounded up to a multiple of 4, for Mem_Free. Null for size 0 and on failure. A failure,
/// which includes a size that overflows, adds a line to "Memoryfail.txt" in the current folder.
void* Mem_Alloc(size_t size);
/// Mem_Alloc of `count` elements.
void* Mem_Calloc(size_t count, size_t elementSize);
/// Mem_Alloc without the clearing, for a block that its caller is about to write whole.
void* Mem_AllocForOverwrite(size_t size);
/// Mem_Alloc with every byte of the rounded block set to the low byte of `value`.
void* Mem_AllocFilled(size_t size, int value);

/// These ignore null.
void Mem_Free(void* block);
void Mem_FreePlain(void* block);
void Mem_FreeWithContext(void* block, KitContext* ctx);
void Mem_FreeNoContext(void* block);
/// Frees `*ref` and sets it to null.
void Mem_FreeRef(void** ref);

/// Frees `*ref` and stores a new zeroed block there; 1 when there is one.
int Mem_Renew(void** ref, size_t size);
/// Moves what fits of `block` into a new zeroed block and frees the old one. On failure answers null and keeps the
/// old block; a `newSize` of 0 is no failure: it frees the block and answers null.
void* Mem_Realloc(void* block, size_t newSize, size_t oldSize);
/// A new block with a copy of `source`; null for a null source, size 0 or failure.
void* Mem_Duplicate(const void* source, size_t size);

/// The ranges may overlap. Does nothing when either pointer is null. Answers `dest`.
void* Mem_Move(void* dest, const void* source, size_t count);
/// Fills with the low byte of `value`. Does nothing for null. Answers `dest`.
void* Mem_Set(void* dest, int value, size_t count);

/// The product, or on overflow a size that no allocation can have.
size_t SaturatingProduct(size_t a, size_t b);

struct BlockDeleter {
    void operator()(void* block) const { Mem_Free(block); }
};

/// Owns an array from the kit's allocator.
template <class T>
using Block = std::unique_ptr<T[], BlockDeleter>;

/// `count` zeroed elements; empty for a count of 0 and on failure.
template <class T>
Block<T> AllocBlock(size_t count)
{
    static_assert(std::is_trivially_copyable_v<T>, "no constructor or destructor is run");
    return Block<T>(static_cast<T*>(Mem_Calloc(count, sizeof(T))));
}

/// Owns one plain record from the kit's allocator, but nothing that the record points to.
template <class T>
using Record = std::unique_ptr<T, BlockDeleter>;

/// A zeroed record; empty on failure.
template <class T>
Record<T> AllocRecord()
{
    return Record<T>(AllocBlock<T>(1).release());
}

} // namespace kit
