/*
 * Tests the file helpers against real files in temporary folders: streams, whole-file replacement,
 * scratch files, and lookups in the running process. Failures are checked by their message, and
 * the folder's entries are counted to show that nothing is left behind.
 */
#include "platform/com_error.h"
#include "platform/files.h"
#include "platform/module_file.h"
#include "platform/paths.h"
#include "platform/process_functions.h"
#include "platform/scratch_file.h"
#include "platform/utf8.h"
#include "platform/whole_file.h"
#include "tests/support/files.h"

#include <gmock/gmock.h>

#include <array>
#include <cstring>

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// Counts direct entries only, without descending into subfolders; the empty braces are the end
// iterator.
ptrdiff_t FileCount(const fs::path& folder)
{
    return std::distance(fs::directory_iterator(folder), {});
}

// Returns a text in either case, so an unexpected success shows up as a readable mismatch in the
// matchers.
std::string FailureOf(const fs::path& destination)
{
    try {
        WriteWholeFile(destination, "new");
    } catch (const ComError& error) {
        return ToUtf8(error.description);
    }
    return "no failure";
}

TEST(Files, AnyNameOpens)
{
    const test::TempFolder folder;
    const fs::path name = folder / u8"日本語 größe.txt";
    const Stream written(OpenStream(name, "wb"));
    ASSERT_TRUE(written);
    EXPECT_EQ(std::fwrite("bytes", 1, 5, written.get()), 5U);
    // The writing stream stays open, so without the flush the bytes could still sit in its buffer
    // when the second stream reads.
    EXPECT_EQ(std::fflush(written.get()), 0);

    const Stream read(OpenStream(name, "rb"));
    ASSERT_TRUE(read);
    // ReadToEnd must append: the > stays in front, and reading from offset 1 skips the b.
    std::vector<char> bytes = {'>'};
    EXPECT_TRUE(SeekStream(read.get(), 1, SEEK_SET));
    EXPECT_TRUE(ReadToEnd(read.get(), bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), ">ytes");
    EXPECT_EQ(TellStream(read.get()), 5);
    // CreateStream must refuse a name that already exists.
    EXPECT_FALSE(CreateStream(name, fs::perms::owner_all));
}

TEST(Files, AWholeFileReplacesTheOldOneOrLeavesItAndNothingElse)
{
    const test::TempFolder folder;
    const fs::path name = folder / u8"größe.bin";
    WriteWholeFile(name, "first");
    WriteWholeFile(name, "second");
    EXPECT_EQ(test::ReadFile(name), "second");

    EXPECT_THAT(FailureOf(folder / "missing/file"), AllOf(HasSubstr("missing"), HasSubstr("No such file")));
    EXPECT_THAT(FailureOf(folder / u8"größe.bin/"), HasSubstr("not the name of a file"));
    EXPECT_THAT(FailureOf(folder.Path()), StartsWith("Cannot write \""));
    EXPECT_EQ(test::ReadFile(name), "second");
    // One entry means that neither the successful writes nor the failed ones left a second file in
    // the folder.
    EXPECT_EQ(FileCount(folder.Path()), 1);
}

TEST(Files, AScratchFileKeepsWhatWasWrittenWhereItWasWrittenAndThenGoes)
{
    const test::TempFolder folder;
    {
        ScratchFile scratch(folder.Path());
        const std::string bytes = "first second";
        // The later block is written first. The 12 bytes fill offsets 100 to 111, so "second"
        // begins at 106.
        EXPECT_TRUE(scratch.Write(100, std::as_bytes(std::span(bytes))));
        EXPECT_TRUE(scratch.Write(0, std::as_bytes(std::span(bytes).first(5))));

        std::array<char, 6> read{};
        EXPECT_TRUE(scratch.Read(106, std::as_writable_bytes(std::span(read))));
        EXPECT_EQ(std::string(read.data(), read.size()), "second");
        EXPECT_TRUE(scratch.Read(0, std::as_writable_bytes(std::span(read).first(5))));
        EXPECT_EQ(std::string(read.data(), 5), "first");
        // Six bytes from 110 would reach 115, past the end at 112, and a partial read counts as
        // failure.
        EXPECT_FALSE(scratch.Read(110, std::as_writable_bytes(std::span(read))));
    }
    EXPECT_EQ(FileCount(folder.Path()), 0);
    EXPECT_THROW(ScratchFile(folder / "missing"), ComError);
}

TEST(Files, FindsWhatTheProcessHasLoaded)
{
    // Both systems' C runtimes export it.
    const auto length = reinterpret_cast<size_t (*)(const char*)>(FindProcessFunction("strlen"));
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("four"), 4U);
    EXPECT_EQ(FindProcessFunction("no_such_function_anywhere"), nullptr);

    std::array<char, 4096> program{};
    ASSERT_TRUE(GetProgramPath(program));
    // Compares the files rather than the spelling of their paths; the address of FileCount lies in
    // this test program itself.
    EXPECT_TRUE(fs::equivalent(ModuleFileOf(reinterpret_cast<const void*>(&FileCount)), program.data()));
}

} // namespace
} // namespace platform
