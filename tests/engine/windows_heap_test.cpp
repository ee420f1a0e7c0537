// The engine's allocator on Windows. This program links it as the engine does, so its own blocks come from it too.

#include "platform/win32.h"

#include <gtest/gtest.h>
#include <mimalloc.h>

#include <direct.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// Pairs a way to get a block with the function that must release it, since aligned blocks and
// those of operator new may not go to free.
struct Allocation {
    const char* what;
    std::function<void*()> allocate;
    void (*release)(void*);
};

void ReleaseAligned(void* block)
{
    _aligned_free(block);
}

void ReleaseNew(void* block)
{
    ::operator delete(block);
}

TEST(WindowsHeap, ServesEveryRuntimeFunctionThatHandsOutABlock)
{
    // The path functions are given a null buffer, which makes them allocate the result themselves
    // and leave it to the caller to free. The reallocations grow a block of 8 bytes to 4000, so
    // that one too large for its old place is covered.
    const std::vector<Allocation> allocations = {
        {"malloc", [] { return std::malloc(40); }, std::free},
        {"calloc", [] { return std::calloc(5, 8); }, std::free},
        {"realloc of null", [] { return std::realloc(nullptr, 40); }, std::free},
        {"realloc", [] { return std::realloc(std::malloc(8), 4000); }, std::free},
        {"_strdup", [] { return static_cast<void*>(_strdup("text")); }, std::free},
        {"strdup", [] { return static_cast<void*>(strdup("text")); }, std::free},
        {"_fullpath", [] { return static_cast<void*>(_fullpath(nullptr, "a\\b", 0)); }, std::free},
        {"_wfullpath", [] { return static_cast<void*>(_wfullpath(nullptr, L"a\\b", 0)); }, std::free},
        {"_getcwd", [] { return static_cast<void*>(_getcwd(nullptr, 0)); }, std::free},
        {"_wgetcwd", [] { return static_cast<void*>(_wgetcwd(nullptr, 0)); }, std::free},
        {"_aligned_malloc", [] { return _aligned_malloc(40, 64); }, ReleaseAligned},
        {"_aligned_realloc", [] { return _aligned_realloc(_aligned_malloc(8, 64), 4000, 64); }, ReleaseAligned},
        {"operator new", [] { return ::operator new(40); }, ReleaseNew},
    };
    for (const Allocation& allocation : allocations) {
        void* block = allocation.allocate();
        // Stops the test here, so that a failed allocation is not taken for a block from the wrong
        // heap.
        ASSERT_NE(block, nullptr) << allocation.what;
        // Asks mimalloc whether the address lies in memory that it manages. A block from the
        // runtime's own heap does not.
        EXPECT_TRUE(mi_is_in_heap_region(block)) << allocation.what << " is served by the runtime's heap";
        allocation.release(block);
    }
}

TEST(WindowsHeap, AnswersAsTheRuntimeWouldHave)
{
    // The call that fills the caller's buffer gives the reference answer. The allocating forms
    // below must return the same text.
    std::array<char, MAX_PATH> folder{};
    ASSERT_NE(_getcwd(folder.data(), static_cast<int>(folder.size())), nullptr);
    const std::unique_ptr<char, decltype(&std::free)> copied(_getcwd(nullptr, 0), std::free);
    EXPECT_STREQ(copied.get(), folder.data());
    // With a null buffer the size is the least to allocate, so 1000 bytes must be usable although
    // the path fitted into MAX_PATH characters above.
    const std::unique_ptr<char, decltype(&std::free)> roomy(_getcwd(nullptr, 1000), std::free);
    EXPECT_STREQ(roomy.get(), folder.data());
    EXPECT_GE(mi_usable_size(roomy.get()), 1000U);

    // The relative name is joined to the current folder. Nothing called a\b has to exist for this.
    const std::unique_ptr<char, decltype(&std::free)> path(_fullpath(nullptr, "a\\b", 0), std::free);
    EXPECT_EQ(std::string(path.get()), std::string(folder.data()) + "\\a\\b");
    std::array<wchar_t, MAX_PATH> widePath{};
    ASSERT_NE(_wfullpath(widePath.data(), L"a\\b", widePath.size()), nullptr);
    const std::unique_ptr<wchar_t, decltype(&std::free)> copiedWide(_wfullpath(nullptr, L"a\\b", 0), std::free);
    EXPECT_STREQ(copiedWide.get(), widePath.data());

    // Callers written for the runtime let go of a block by asking for none of it.
    EXPECT_EQ(std::realloc(std::malloc(8), 0), nullptr);
    // The block is already released when null comes back, so nothing is left to free here.
    EXPECT_EQ(_aligned_realloc(_aligned_malloc(8, 64), 0, 64), nullptr);
    // An alignment of 256 is far stricter than what malloc promises, so a block that ignored the
    // request would hardly pass by chance.
    void* aligned = _aligned_malloc(100, 256);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(aligned) % 256, 0U);
    _aligned_free(aligned);
}

// In each round eight threads make 2000 blocks each and free those of the round before, whose
// threads have ended. This exercises the handing over of a finished thread's memory and frees from
// a thread other than the one that allocated.
TEST(WindowsHeap, ThreadsComeAndGoAndFreeEachOthersBlocks)
{
    constexpr int kRounds = 20;
    constexpr int kThreads = 8;
    constexpr int kBlocks = 2000;
    constexpr DWORD kError = 0x2468;
    // Only the main thread changes this list, and only while no worker runs. The workers just read
    // it, so it needs no lock.
    std::vector<void*> previous;
    std::atomic<int> lostErrors = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Has one list for each thread before any thread starts, so the outer vector never moves
        // and each thread appends only to its own.
        std::vector<std::vector<void*>> made(kThreads);
        std::vector<std::thread> threads;
        for (int index = 0; index < kThreads; ++index)
            threads.emplace_back([&, index] {
                // The first allocation of a thread sets up its heap, which must leave the thread's last error alone.
                SetLastError(kError);
                made[index].push_back(std::malloc(16));
                if (GetLastError() != kError)
                    ++lostErrors;
                // The sizes vary between 16 and 615 bytes, so that blocks of many sizes are in use
                // together: block 1 has 53 bytes, block 17 has 45.
                for (int block = 1; block < kBlocks; ++block)
                    made[index].push_back(std::malloc(16 + (block * 37) % 600));
                // Blocks that the threads of the round before made, which have ended since.
                for (size_t block = index; block < previous.size(); block += kThreads)
                    std::free(previous[block]);
            });
        // All threads must have ended before the lists are touched, as they still read previous
        // and fill made until then.
        for (std::thread& thread : threads)
            thread.join();
        // Forgets the pointers only. The threads have freed the blocks between them: thread 3 took
        // 3, 11, 19 and so on, so each block went exactly once, and each thread freed some made by
        // every other.
        previous.clear();
        for (std::vector<void*>& blocks : made)
            previous.insert(previous.end(), blocks.begin(), blocks.end());
        // All these blocks are still held, so two equal addresses would mean that one piece of
        // memory has two owners.
        const std::set<void*> distinct(previous.begin(), previous.end());
        ASSERT_EQ(distinct.size(), previous.size()) << "a block was handed out twice in round " << round;
        // Several nulls would already have shown as duplicates above. This catches a single one.
        ASSERT_EQ(distinct.count(nullptr), 0U);
    }
    // The blocks of the last round have no later round to free them.
    for (void* block : previous)
        std::free(block);
    EXPECT_EQ(lostErrors, 0);
}

/// The functions that the module at `path` imports, as "library!function", the C runtime's library named "runtime".
std::set<std::string> Imports(const wchar_t* path)
{
    // Maps the module as an image without running its entry point or loading the libraries it
    // needs. The tables can then be read at their image offsets from the base.
    HMODULE module = LoadLibraryExW(path, nullptr, DONT_RESOLVE_DLL_REFERENCES);
    // Callers must check for the empty set, since a module that could not be loaded would
    // otherwise look like one that imports nothing.
    if (!module)
        return {};
    const auto* base = reinterpret_cast<const unsigned char*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    // The old DOS header stands at the base and holds the offset of the real headers.
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    std::set<std::string> names;
    // The descriptors have no count. An entry whose name is zero ends them.
    for (auto* import = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
         import->Name != 0; ++import) {
        std::string library = reinterpret_cast<const char*>(base + import->Name);
        // The case of library names varies between import tables, so they are lowered to match the
        // names the tests spell. The cast to unsigned char keeps tolower defined for every byte.
        std::transform(library.begin(), library.end(), library.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // The runtime goes by several library names. Folding them into one lets a test ask for
        // "runtime!malloc", whether it comes from msvcrt.dll or from one of the api-ms-win-crt
        // libraries.
        if (library.rfind("msvcrt", 0) == 0 || library.rfind("ucrtbase", 0) == 0 ||
            library.rfind("api-ms-win-crt-", 0) == 0)
            library = "runtime";
        // This table keeps the names, while the loader writes addresses into the other one,
        // FirstThunk. An entry imported by ordinal has no name to read and is passed over.
        for (auto* thunk = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + import->OriginalFirstThunk);
             thunk->u1.AddressOfData != 0; ++thunk)
            if (!IMAGE_SNAP_BY_ORDINAL(thunk->u1.Ordinal))
                names.insert(library + "!" +
                             reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + thunk->u1.AddressOfData)->Name);
    }
    // The set holds copies of the names, so it outlives the mapping.
    FreeLibrary(module);
    return names;
}

TEST(WindowsHeap, TheEngineTakesNoBlockFromASharedHeap)
{
    const std::set<std::string> imports = Imports(ENGINE_FOLDER L"/FREngine.dll");
    // Proves that the table was read and the runtime recognised. Without this, an empty set would
    // pass every check for an absent name below.
    ASSERT_TRUE(imports.count("runtime!memcpy")) << "the engine's imports from the runtime were not found";
    // Every function of the runtime that allocates a block for its caller, or frees or measures one, and the
    // system's own heap functions.
    for (const char* name : {"runtime!malloc",
                             "runtime!calloc",
                             "runtime!realloc",
                             "runtime!free",
                             "runtime!_msize",
                             "runtime!_expand",
                             "runtime!_recalloc",
                             "runtime!_strdup",
                             "runtime!strdup",
                             "runtime!_wcsdup",
                             "runtime!_mbsdup",
                             "runtime!_strndup",
                             "runtime!_wcsndup",
                             "runtime!_fullpath",
                             "runtime!_wfullpath",
                             "runtime!_getcwd",
                             "runtime!_wgetcwd",
                             "runtime!_getdcwd",
                             "runtime!_wgetdcwd",
                             "runtime!_tempnam",
                             "runtime!_wtempnam",
                             "runtime!_dupenv_s",
                             "runtime!_wdupenv_s",
                             "runtime!_aligned_malloc",
                             "runtime!_aligned_realloc",
                             "runtime!_aligned_recalloc",
                             "runtime!_aligned_free",
                             "runtime!_aligned_msize",
                             "runtime!_aligned_offset_malloc",
                             "runtime!_aligned_offset_realloc",
                             "runtime!_aligned_offset_recalloc",
                             "kernel32.dll!HeapAlloc",
                             "kernel32.dll!HeapReAlloc",
                             "kernel32.dll!HeapFree"})
        EXPECT_EQ(imports.count(name), 0U) << "the engine imports " << name;
}

TEST(WindowsHeap, TheEngineNeedsNoLibraryThatWindowsLacks)
{
    // Its third-party libraries are linked in; a DLL of one would have to stand beside the engine. Wine has some
    // that Windows has not, such as zlib1.dll, so that only this list tells them apart.
    const std::set<std::string> system = {"advapi32.dll", "gdi32.dll",   "kernel32.dll", "ole32.dll",
                                          "oleaut32.dll", "shell32.dll", "runtime"};
    const std::set<std::string> imports = Imports(ENGINE_FOLDER L"/FREngine.dll");
    // The loop would pass without checking anything if the set were empty.
    ASSERT_FALSE(imports.empty()) << "the engine's imports were not found";
    for (const std::string& import : imports) {
        // Keeps the part before the mark: "kernel32.dll!HeapFree" gives "kernel32.dll".
        const std::string library = import.substr(0, import.find('!'));
        EXPECT_TRUE(system.count(library)) << "the engine imports " << import;
    }
}

} // namespace
