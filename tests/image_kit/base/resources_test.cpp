/*
 * Checks loading packages into slots, finding entries by name, lending and releasing their data,
 * and switching contexts. Package builds the file bytes, the fixture writes them as "pack", and
 * each test loads that into a context of its own. Loading reads the directory, and the entries
 * follow when a listed name is first looked up, so several tests change the file or the current
 * folder between the two steps. Slots must be unloaded before the context goes away.
 */
#include "image_kit/base/resources.h"

#include "image_kit/base/context.h"
#include "image_kit/base/file.h"
#include "image_kit/base/memory.h"
#include "image_kit/base/resource_files.h"
#include "platform/paths.h"
#include "tests/support/allocation_failure.h"
#include "tests/support/kit_test.h"

#include <optional>
#include <vector>

namespace kit {
namespace {

using namespace test;
namespace fs = std::filesystem;

std::string BigEndian(size_t value, int bytes)
{
    std::string text;
    while (bytes-- > 0)
        text += static_cast<char>(value >> 8 * bytes);
    return text;
}

// Lays out a 16-byte header, whose last four bytes give the directory's length, then the
// directory, then the entries. Each part carries its own length, which counts the length field
// too.
std::string Package(const std::vector<std::pair<std::string, std::string>>& contents)
{
    std::string directory;
    std::string entries;
    for (const auto& [name, data] : contents) {
        // 7 is the two length bytes, four filler bytes and the terminator.
        directory += BigEndian(name.size() + 7, 2) + "????" + name + '\0';
        std::string field = name;
        // The name field is padded to 28 bytes, or to 36 for longer names such as the fixture's 30
        // letters.
        field.resize(name.size() < 28 ? 28 : 36);
        // Each entry starts at a multiple of four, counted from the first entry.
        entries.resize((entries.size() + 3) / 4 * 4);
        entries += BigEndian(4 + field.size() + data.size(), 4) + field + data;
    }
    return BigEndian(0x48440000, 4) + "????????" + BigEndian(directory.size(), 4) + directory + entries;
}

std::string Absolute(const char* name)
{
    return fs::absolute(name).string();
}

class Resources : public KitTest {
protected:
    Resources() { WriteFile("pack", Package({{"a.dat", "hello"}, {longName, "long"}, {"empty", ""}})); }
    // Runs before the base class is torn down and while ctx and its buffers still exist.
    ~Resources() override { Resource_UnloadAll(&ctx); }

    // Tells a missing entry, nullopt, from an empty one, "". Each loan is ended at once, so
    // lookups leave the slot's use count as it was. The bytes are copied after that, which relies
    // on the package staying in memory.
    std::optional<std::string> Find(const char* name)
    {
        uint32_t size = 0;
        const uint8_t* data = Resource_Find(name, &size, &ctx);
        if (!data)
            return std::nullopt;
        EXPECT_EQ(Resource_Release(data, &ctx), 1);
        return std::string(data, data + size);
    }

    const std::string longName = std::string(30, 'n');
    char folder[512] = {};
    char packageName[511] = {};
    // Points at the two buffers above, so a change of folder or package name can be read from them
    // directly.
    KitContext ctx{0, folder, packageName, {}, nullptr, 0};
};

TEST_F(Resources, AListedNameLoadsTheEntriesAndThenPrefixesMatch)
{
    ASSERT_EQ(Resource_Load("pack", 3, &ctx, 1), 1);
    // "a" isn't listed in full, so the entries aren't loaded and there is nothing to match a
    // prefix against. Once "A.DAT" has loaded them, the same lookup succeeds.
    EXPECT_EQ(Find("a"), std::nullopt);
    EXPECT_EQ(ctx.slots[3].handle->data, nullptr);
    // The folder part and the case of the name are ignored.
    EXPECT_EQ(Find("any\\folder/A.DAT"), "hello");
    EXPECT_EQ(Find("a"), "hello");
    EXPECT_EQ(Find(longName.c_str()), "long");
    EXPECT_EQ(Find("empty"), "");
    EXPECT_EQ(Find("a.data"), std::nullopt);
    EXPECT_STREQ(packageName, "");
}

TEST_F(Resources, TheEntriesComeFromTheSameFileAfterAChangeOfFolder)
{
    fs::create_directories("sub/sub");
    fs::rename("pack", "sub/pack");
    // After the change of folder below, the relative path "./sub" leads to this decoy. Finding
    // "hello" shows that the place was fixed at loading.
    WriteFile("sub/sub/pack", Package({{"a.dat", "other"}}));
    ASSERT_EQ(KitContext_SetBaseFolder("./sub", &ctx), 1);
    EXPECT_STREQ(KitContext_GetBaseFolder(&ctx), "./sub\\");
    ASSERT_EQ(Resource_Load("pack", 0, &ctx, 1), 1);
    EXPECT_STREQ(KitContext_GetPackageName(&ctx), "pack");
    fs::current_path("sub");
    EXPECT_EQ(Find("a.dat"), "hello");
}

TEST_F(Resources, APackageThatVanishesOrShrinksFindsNothingFromThenOn)
{
    const std::string bytes = ReadFile("pack");
    // -1 removes the file, and the other values cut it to that many bytes; 20 ends inside the
    // directory, which starts at 16.
    for (const int kept : {-1, 0, 5, 20}) {
        ASSERT_EQ(Resource_Load("pack", 0, &ctx, 1), 1);
        WriteFile("pack", bytes.substr(0, kept));
        if (kept < 0)
            fs::remove("pack");
        EXPECT_EQ(Find("a.dat"), std::nullopt);
        WriteFile("pack", bytes);
        // The file is whole again, but the failed attempt counts: the slot has to be loaded anew.
        EXPECT_EQ(Find("a.dat"), std::nullopt);
        Resource_UnloadAll(&ctx);
    }
}

TEST_F(Resources, DamagedLengthsEndTheSearch)
{
    const struct {
        size_t offset;
        std::string bytes;
        // The undamaged file has its directory at 16 to 23 and one entry of 33 bytes from 24.
        // Damage to the header stops the load, while damage further on shows when the name is
        // looked up. 0x10008 has the correct 8 in its low half, so the upper half must be read
        // too, and 34 is one byte more than the file holds.
        int loads;
    } damages[] = {{0, "XD", 0},
                   {12, BigEndian(0, 4), 0},
                   {12, BigEndian(500, 4), 0},
                   {12, BigEndian(0x10008, 4), 0},
                   {16, BigEndian(0, 2), 1},
                   {16, BigEndian(9, 2), 1},
                   {23, "x", 1},
                   {24, BigEndian(0, 4), 1},
                   {24, BigEndian(31, 4), 1},
                   {24, BigEndian(34, 4), 1},
                   {24, BigEndian(UINT32_MAX, 4), 1}};
    for (const auto& [offset, bytes, loads] : damages) {
        SCOPED_TRACE(offset);
        WriteFile("pack", Package({{"a", "x"}}).replace(offset, bytes.size(), bytes));
        EXPECT_EQ(Resource_Load("pack", 0, &ctx, 1), loads);
        EXPECT_EQ(Find("a"), std::nullopt);
        Resource_UnloadAll(&ctx);
    }
}

TEST_F(Resources, LentDataSurvivesAnotherLoadAndIsNeverFreed)
{
    ASSERT_EQ(Resource_Load("pack", 0, &ctx, 1), 1);
    const uint8_t* lent = Resource_Find("a.dat", nullptr, &ctx);
    // The slot is lent out, so it keeps its package. The call reports success although the file
    // doesn't exist.
    EXPECT_EQ(Resource_Load("missing", 0, &ctx, 1), 1);
    // 2 is a loaded slot that nobody uses, and the loan adds one.
    EXPECT_EQ(ctx.slots[0].handle->useState, 3);
    Resource_Free(lent, &ctx);
    Resource_FreeData(lent, &ctx);
    Resource_Free(ctx.slots[0].handle->data, &ctx);
    // After the calls above there is no loan left to end, so the answer is 0, not the 1 that Find
    // expects.
    EXPECT_EQ(Resource_Release(lent, &ctx), 0);
    EXPECT_EQ(Find("a.dat"), "hello");
}

TEST_F(Resources, ASlotFilledFromAnEntryOwnsACopyAndIsNoPackage)
{
    const std::string inner = Package({{"inner", "x"}});
    // The last 33 bytes of the inner package are its one entry, 4 + 28 + 1, without header or
    // directory. If slot 0 were searched like a package, "inner" would be found there.
    WriteFile("pack", Package({{"a.dat", inner.substr(inner.size() - 33)}}));
    ASSERT_EQ(Resource_Load("pack", 1, &ctx, 1), 1);
    // The last argument asks for a package, which these bytes are not. With 0 they are taken as
    // plain data.
    EXPECT_EQ(Resource_Load("a.dat", 0, &ctx, 1), 0);
    ASSERT_EQ(Resource_Load("a.dat", 0, &ctx, 0), 1);
    EXPECT_EQ(ctx.slots[0].handle->size, 33u);
    // The entry's package is back to being unused, so slot 0 doesn't hold a loan on it.
    EXPECT_EQ(ctx.slots[1].handle->useState, 2);
    EXPECT_EQ(Find("inner"), std::nullopt);
}

TEST_F(Resources, RefusesSlotsThatDoNotExistAndOverlongPaths)
{
    HandleRecord view{};
    for (const int slot : {-1, kResourceSlotCount}) {
        EXPECT_EQ(Resource_Load("pack", slot, &ctx, 0), 0);
        EXPECT_EQ(Package_FindEntry("a.dat", &view, slot, &ctx), 0);
    }
    EXPECT_EQ(KitContext_SetBaseFolder(std::string(600, 'x').c_str(), &ctx), 1);
    // The folder buffer has 512 bytes: 510 characters, the added separator and the terminator.
    EXPECT_EQ(folder, std::string(510, 'x') + '\\');
    EXPECT_EQ(Resource_Load(std::string(513, 'x').c_str(), 0, &ctx, 0), 0);
    EXPECT_EQ(KitContext_SetBaseFolder("", &ctx), 0);
    EXPECT_EQ(KitContext_SetBaseFolder("x", nullptr), 0);
}

TEST_F(Resources, PlainFilesAreReadByFullPathOrBesideTheProgram)
{
    WriteFile("plain", "text");
    uint32_t size = 9;
    // A relative name isn't looked up in the current folder, and on failure the size keeps its old
    // value. ReadPackageFileNoContext sets it to 0 instead.
    EXPECT_EQ(ReadWholeFile("plain", &size), nullptr);
    EXPECT_EQ(ReadWholeFile(std::string(300, 'x').c_str(), &size), nullptr);
    EXPECT_EQ(size, 9u);
    const uint8_t* text = Resource_FindOrRead(Absolute("plain").c_str(), &size, &ctx);
    EXPECT_STREQ(reinterpret_cast<const char*>(text), "text");
    EXPECT_EQ(size, 4u);
    Resource_Free(text, &ctx);
    EXPECT_EQ(ReadPackageFileNoContext("plain", &size), nullptr);
    EXPECT_EQ(size, 0u);

    char program[1024];
    ASSERT_TRUE(platform::GetProgramPath(program));
    // The test program itself serves as a file that is sure to lie beside the program.
    for (const std::string prefix : {"", ".\\"}) {
        Mem_FreeNoContext(ReadWholeFile((prefix + fs::path(program).filename().string()).c_str(), &(size = 0)));
        EXPECT_EQ(size, fs::file_size(program));
    }
}

TEST_F(Resources, InstallingCopiesTheSettingsButNotTheSlots)
{
    KitContext* builtIn = KitContext_Get(nullptr);
    // Taken before slot 1 is filled. The built-in context outlives this test, so its settings are
    // put back at the end.
    const KitContext saved = *builtIn;
    ASSERT_EQ(Resource_Load("pack", 1, nullptr, 1), 1);
    ASSERT_EQ(Resource_Load("pack", 0, &ctx, 1), 1);
    KitContext_SetFlag(5, &ctx);

    EXPECT_EQ(KitContext_Install(&ctx), &ctx);
    EXPECT_EQ(KitContext_Get(nullptr), &ctx);
    EXPECT_EQ(KitContext_Install(nullptr), builtIn);
    // The flag was set to 5 on ctx and arrives as 1.
    EXPECT_EQ(builtIn->callerRowsFlag, 1);
    // This pointer must refer to the context's own counter; copied as it stood, it would lead into
    // ctx.
    EXPECT_EQ(builtIn->ownArea, &builtIn->dumpCounter);
    EXPECT_EQ(builtIn->slots[0].handle, nullptr);
    EXPECT_NE(builtIn->slots[1].handle, nullptr);

    // Must come before the restore, which would overwrite the handle in slot 1. The slots of ctx
    // aren't affected.
    Resource_UnloadAll(nullptr);
    EXPECT_EQ(Find("a.dat"), "hello");
    *builtIn = saved;
}

TEST_F(Resources, RunningOutOfMemoryIsAPlainFailure)
{
    WriteFile("plain", "text");
    const std::string plain = Absolute("plain");
    const size_t failures = ForEachAllocationFailure([&](AllocationFailure& failure) {
        // Resource_Get hands over a copy that the caller frees, hence the Block.
        const Block<uint8_t> copy(failure.During([&] {
            return Resource_Load("pack", 0, &ctx, 1) && Resource_Load(plain.c_str(), 1, &ctx, 0)
                       ? Resource_Get("a.dat", nullptr, &ctx)
                       : nullptr;
        }));
        // An attempt may succeed despite a failed allocation, but then the data must be right.
        if (copy || !failure.Happened()) {
            EXPECT_STREQ(reinterpret_cast<const char*>(copy.get()), "hello");
        }
        for (const ResourceSlot& slot : ctx.slots)
            EXPECT_TRUE(slot.handle ? slot.handle->useState == 2 && slot.path : !slot.path);
        Resource_UnloadAll(&ctx);
    });
    EXPECT_GT(failures, 0u);
}

} // namespace
} // namespace kit
