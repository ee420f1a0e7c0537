// On Windows every allocation in the engine's module, its own, its libraries' and the compiler runtime's, comes from
// mimalloc, whose threads each allocate from a heap of their own. msvcrt's heap, which would serve them otherwise, has
// a single lock, and the recognisers' threads, which allocate all the time, would spend most of a page waiting on it.
// Linked into the module as an object, these definitions take the place of the runtime's for every object and static
// library in it.
//
// A block is freed by the allocator that gave it. The runtime's functions that hand their caller a block to free are
// replaced as well, so that no block of the runtime's heap reaches the free below: they let the runtime do the work and
// copy its answer. tests/engine/windows_heap_test.cpp checks that the engine imports none of the runtime's others.

#include "platform/win32.h"

#include <mimalloc.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <cwchar>

namespace {

template <typename Function>
Function* RuntimeFunction(HMODULE runtime, const char* name)
{
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(runtime, name)));
}

/// The runtime's own versions of what is replaced here, from the module that the compiler's runtime lives in.
struct Runtime {
    Runtime()
    {
        HMODULE module = nullptr;
        // _errno is one of the runtime's functions that stays the runtime's: its address lies in the runtime's module.
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           reinterpret_cast<const wchar_t*>(reinterpret_cast<void (*)()>(&_errno)), &module);
        free = RuntimeFunction<void(void*)>(module, "free");
        fullPath = RuntimeFunction<char*(char*, const char*, size_t)>(module, "_fullpath");
        wideFullPath = RuntimeFunction<wchar_t*(wchar_t*, const wchar_t*, size_t)>(module, "_wfullpath");
        currentFolder = RuntimeFunction<char*(char*, int)>(module, "_getcwd");
        wideCurrentFolder = RuntimeFunction<wchar_t*(wchar_t*, int)>(module, "_wgetcwd");
    }

    void (*free)(void*) = nullptr;
    char* (*fullPath)(char*, const char*, size_t) = nullptr;
    wchar_t* (*wideFullPath)(wchar_t*, const wchar_t*, size_t) = nullptr;
    char* (*currentFolder)(char*, int) = nullptr;
    wchar_t* (*wideCurrentFolder)(wchar_t*, int) = nullptr;
};

const Runtime& TheRuntime()
{
    static const Runtime runtime;
    return runtime;
}

size_t Length(const char* text)
{
    return std::strlen(text);
}

size_t Length(const wchar_t* text)
{
    return std::wcslen(text);
}

/// A copy of `text` in our heap, of at least `minimum` characters, or null with errno set. A null `text` is passed on.
template <typename Char>
Char* Copy(const Char* text, size_t minimum = 0)
{
    if (!text)
        return nullptr;
    const size_t length = Length(text) + 1;
    auto* copy = static_cast<Char*>(mi_calloc(std::max(length, minimum), sizeof(Char)));
    if (!copy) {
        errno = ENOMEM;
        return nullptr;
    }
    std::memcpy(copy, text, length * sizeof(Char));
    return copy;
}

/// What a runtime function answered when asked to allocate its answer: our copy of it, its own block freed.
template <typename Char>
Char* Adopt(Char* text, size_t minimum = 0)
{
    Char* copy = Copy(text, minimum);
    if (text)
        TheRuntime().free(text);
    return copy;
}

} // namespace

// The replacements. A function that the runtime's headers declare as imported is reached through a pointer of the
// name that the import would have had, which each gets beside its own name.

extern "C" void* Malloc(size_t size) noexcept __asm__("malloc");
extern "C" void* Calloc(size_t count, size_t size) noexcept __asm__("calloc");
extern "C" void* Realloc(void* block, size_t size) noexcept __asm__("realloc");
extern "C" void Free(void* block) noexcept __asm__("free");
extern "C" void* AlignedMalloc(size_t size, size_t alignment) noexcept __asm__("_aligned_malloc");
extern "C" void* AlignedRealloc(void* block, size_t size, size_t alignment) noexcept __asm__("_aligned_realloc");
extern "C" void AlignedFree(void* block) noexcept __asm__("_aligned_free");
extern "C" char* DuplicateText(const char* text) noexcept __asm__("_strdup");
extern "C" char* DuplicateTextPosix(const char* text) noexcept __asm__("strdup");
extern "C" char* FullPath(char* buffer, const char* path, size_t size) noexcept __asm__("_fullpath");
extern "C" wchar_t* WideFullPath(wchar_t* buffer, const wchar_t* path, size_t size) noexcept __asm__("_wfullpath");
extern "C" char* CurrentFolder(char* buffer, int size) noexcept __asm__("_getcwd");
extern "C" char* CurrentFolderPosix(char* buffer, int size) noexcept __asm__("getcwd");
extern "C" wchar_t* WideCurrentFolder(wchar_t* buffer, int size) noexcept __asm__("_wgetcwd");

void* Malloc(size_t size) noexcept
{
    return mi_malloc(size);
}

void* Calloc(size_t count, size_t size) noexcept
{
    return mi_calloc(count, size);
}

void* Realloc(void* block, size_t size) noexcept
{
    // As the runtime does, a size of 0 frees the block and answers null, which is how callers written for it let go.
    if (block && size == 0) {
        mi_free(block);
        return nullptr;
    }
    return mi_realloc(block, size);
}

void Free(void* block) noexcept
{
    mi_free(block);
}

void* AlignedMalloc(size_t size, size_t alignment) noexcept
{
    return mi_malloc_aligned(size, alignment);
}

void* AlignedRealloc(void* block, size_t size, size_t alignment) noexcept
{
    if (block && size == 0) {
        mi_free(block);
        return nullptr;
    }
    return mi_realloc_aligned(block, size, alignment);
}

void AlignedFree(void* block) noexcept
{
    mi_free(block);
}

char* DuplicateText(const char* text) noexcept
{
    return Copy(text);
}

char* DuplicateTextPosix(const char* text) noexcept
{
    return Copy(text);
}

char* FullPath(char* buffer, const char* path, size_t size) noexcept
{
    if (buffer)
        return TheRuntime().fullPath(buffer, path, size);
    return Adopt(TheRuntime().fullPath(nullptr, path, 0));
}

wchar_t* WideFullPath(wchar_t* buffer, const wchar_t* path, size_t size) noexcept
{
    if (buffer)
        return TheRuntime().wideFullPath(buffer, path, size);
    return Adopt(TheRuntime().wideFullPath(nullptr, path, 0));
}

char* CurrentFolder(char* buffer, int size) noexcept
{
    if (buffer)
        return TheRuntime().currentFolder(buffer, size);
    // Asked for a buffer of its own, the runtime makes it at least `size` characters long.
    return Adopt(TheRuntime().currentFolder(nullptr, size), static_cast<size_t>(std::max(size, 0)));
}

char* CurrentFolderPosix(char* buffer, int size) noexcept
{
    return CurrentFolder(buffer, size);
}

wchar_t* WideCurrentFolder(wchar_t* buffer, int size) noexcept
{
    if (buffer)
        return TheRuntime().wideCurrentFolder(buffer, size);
    return Adopt(TheRuntime().wideCurrentFolder(nullptr, size), static_cast<size_t>(std::max(size, 0)));
}

// What a call through the runtime's import table would have read.
#define QUILLORN_IMPORTED_AS(function, name)                                                                           \
    extern "C" void* const function##Import __asm__("__imp_" name);                                                    \
    void* const function##Import = reinterpret_cast<void*>(&function)

QUILLORN_IMPORTED_AS(AlignedMalloc, "_aligned_malloc");
QUILLORN_IMPORTED_AS(AlignedRealloc, "_aligned_realloc");
QUILLORN_IMPORTED_AS(AlignedFree, "_aligned_free");
QUILLORN_IMPORTED_AS(DuplicateText, "_strdup");
QUILLORN_IMPORTED_AS(FullPath, "_fullpath");
QUILLORN_IMPORTED_AS(WideFullPath, "_wfullpath");
QUILLORN_IMPORTED_AS(CurrentFolder, "_getcwd");
QUILLORN_IMPORTED_AS(WideCurrentFolder, "_wgetcwd");
