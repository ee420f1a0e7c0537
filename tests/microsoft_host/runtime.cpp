// The little of a C++ runtime that the host needs when it is built for Microsoft's interface without one: an entry
// point, the heap, and the symbols that clang expects of Microsoft's runtime.

#include "host_output.h"

extern "C" {
int _fltused = 0;

void* memset(void* to, int value, size_t size)
{
    auto* bytes = static_cast<unsigned char*>(to);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<unsigned char>(value);
    return to;
}

void* memcpy(void* to, const void* from, size_t size)
{
    auto* target = static_cast<unsigned char*>(to);
    const auto* source = static_cast<const unsigned char*>(from);
    for (size_t i = 0; i < size; ++i)
        target[i] = source[i];
    return to;
}

int __cdecl _purecall()
{
    ExitProcess(4);
}

void HostEntry()
{
    ExitProcess(static_cast<unsigned>(HostMain()));
}
}

void* operator new(size_t size)
{
    void* block = HeapAlloc(GetProcessHeap(), 0, size ? size : 1);
    if (!block)
        ExitProcess(5);
    return block;
}
void* operator new[](size_t size)
{
    return operator new(size);
}
void operator delete(void* block) noexcept
{
    if (block)
        HeapFree(GetProcessHeap(), 0, block);
}
void operator delete[](void* block) noexcept
{
    operator delete(block);
}
void operator delete(void* block, size_t /*size*/) noexcept
{
    operator delete(block);
}
void operator delete[](void* block, size_t /*size*/) noexcept
{
    operator delete(block);
}
