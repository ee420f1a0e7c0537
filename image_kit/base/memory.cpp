#include "image_kit/base/memory.h"

#include "image_kit/base/diagnostics.h"
#include "image_kit/base/runtime.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace kit {
namespace {

constexpr size_t kGranule = 4;
constexpr size_t kImpossibleSize = size_t{PTRDIFF_MAX} + 1;

size_t RoundedSize(size_t size)
{
    return (std::min(size, kImpossibleSize) + kGranule - 1) / kGranule * kGranule;
}

template <class Allocator>
void* AllocateOrLog(size_t size, Allocator allocate)
{
    if (size == 0)
        return nullptr;
    const size_t rounded = RoundedSize(size);
    void* block = rounded < kImpossibleSize ? allocate(rounded) : nullptr;
    if (!block) {
        DebugPrintf("Memory alloc fail (%ld)\n", static_cast<long>(rounded));
        AppendLineToFile("Memoryfail.txt", "Memoryfail");
    }
    return block;
}

} // namespace

void* Mem_Alloc(size_t size)
{
    // calloc knows when its pages come fresh from the system and need no clearing.
    return AllocateOrLog(size, [](size_t rounded) { return std::calloc(1, rounded); });
}

void* Mem_Calloc(size_t count, size_t elementSize)
{
    return Mem_Alloc(SaturatingProduct(count, elementSize));
}

void* Mem_AllocForOverwrite(size_t size)
{
    return AllocateOrLog(size, Sys_Malloc);
}

void* Mem_AllocFilled(size_t size, int value)
{
    return value == 0 ? Mem_Alloc(size) : Mem_Set(Mem_AllocForOverwrite(size), value, RoundedSize(size));
}

void Mem_Free(void* block)
{
    Sys_Free(block);
}

void Mem_FreePlain(void* block)
{
    Mem_Free(block);
}

void Mem_FreeWithContext(void* block, KitContext* /*ctx*/)
{
    Mem_Free(block);
}

void Mem_FreeNoContext(void* block)
{
    Mem_FreeWithContext(block, nullptr);
}

void Mem_FreeRef(void** ref)
{
    if (!ref)
        return;
    Mem_Free(*ref);
    *ref = nullptr;
}

int Mem_Renew(void** ref, size_t size)
{
    if (!ref)
        return 0;
    Mem_FreeRef(ref);
    *ref = Mem_Alloc(size);
    return *ref != nullptr;
}

void* Mem_Realloc(void* block, size_t newSize, size_t oldSize)
{
    void* moved = Mem_Move(Mem_Alloc(newSize), block, std::min(newSize, oldSize));
    if (moved || newSize == 0)
        Mem_Free(block);
    return moved;
}

void* Mem_Duplicate(const void* source, size_t size)
{
    return source ? Mem_Move(Mem_Alloc(size), source, size) : nullptr;
}

void* Mem_Move(void* dest, const void* source, size_t count)
{
    return dest && source ? std::memmove(dest, source, count) : dest;
}

void* Mem_Set(void* dest, int value, size_t count)
{
    return dest ? std::memset(dest, value, count) : nullptr;
}

size_t SaturatingProduct(size_t a, size_t b)
{
    return b != 0 && a > kImpossibleSize / b ? kImpossibleSize : a * b;
}

} // namespace kit
