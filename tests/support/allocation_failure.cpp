#include "tests/support/allocation_failure.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

/// Allocations still to succeed before one fails; negative when none is to.
std::atomic<std::ptrdiff_t> g_countdown = -1;

bool ShouldFail()
{
    return g_countdown.load() >= 0 && g_countdown.fetch_sub(1) == 0;
}

bool ShouldFailInC()
{
    return !test::AllocationFailure::sparesC && ShouldFail();
}

} // namespace

test::AllocationFailure::Armed::Armed(AllocationFailure& owner) : failure(owner)
{
    g_countdown = static_cast<std::ptrdiff_t>(failure.m_index);
}

test::AllocationFailure::Armed::~Armed()
{
    failure.m_happened = g_countdown.exchange(-1) < 0;
}

// The linker's --wrap option gives these their names, and wants them visible to the sanitizers' libraries.
#pragma GCC visibility push(default)
extern "C" {

void* __real_malloc(size_t size);
void* __real_calloc(size_t count, size_t size);
void* __real_realloc(void* block, size_t size);

void* __wrap_malloc(size_t size)
{
    return ShouldFailInC() ? nullptr : __real_malloc(size);
}

void* __wrap_calloc(size_t count, size_t size)
{
    return ShouldFailInC() ? nullptr : __real_calloc(count, size);
}

void* __wrap_realloc(void* block, size_t size)
{
    return ShouldFailInC() ? nullptr : __real_realloc(block, size);
}

} // extern "C"
#pragma GCC visibility pop

// The sanitizers bring every form of these operators, so every form is replaced to keep them paired.

void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    return ShouldFail() ? nullptr : __real_malloc(size ? size : 1);
}

void* operator new(size_t size)
{
    if (void* block = operator new(size, std::nothrow))
        return block;
    throw std::bad_alloc();
}

void* operator new[](size_t size, const std::nothrow_t&) noexcept
{
    return operator new(size, std::nothrow);
}

void* operator new[](size_t size)
{
    return operator new(size);
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, size_t) noexcept
{
    std::free(block);
}

void operator delete[](void* block) noexcept
{
    std::free(block);
}

void operator delete[](void* block, size_t) noexcept
{
    std::free(block);
}
