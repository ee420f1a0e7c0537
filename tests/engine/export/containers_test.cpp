/*
 * Packs bytes into ZIP archives and compound files and has independent Python readers unpack them,
 * comparing the result byte for byte. Each script stops with an assertion error on a fault, which
 * shows as a nonzero exit code with its text in the errors. The tests need Python 3 in /usr/bin
 * with xlrd installed.
 */
#include "engine/export/containers.h"

#include "tests/support/files.h"
#include "tests/support/programs.h"

#include <gmock/gmock.h>

#include <random>

namespace engine::writers {
namespace {

namespace fs = std::filesystem;
using namespace testing;

std::string Noise(size_t size)
{
    // Seeded with the size, so each run gets the same bytes for the same size.
    std::mt19937 random(static_cast<unsigned>(size));
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

/// Python's own readers, which check what they read.
test::ProgramResult Python(std::string_view script, const fs::path& file, const fs::path& folder = {})
{
    // The script finds the file as sys.argv[1] and the folder as sys.argv[2], an empty string if
    // none is given.
    return test::RunProgram({"/usr/bin/python3", "-c", std::string(script), file.string(), folder.string()});
}

TEST(Containers, ZipMembersComeBackWholeWithoutZip64)
{
    // Covers a member with no bytes, noise that hardly shrinks, and a long run that shrinks
    // greatly.
    const std::vector<Member> members = {{"[Content_Types].xml", "<Types/>"},
                                         {"word/empty.xml", ""},
                                         {"word/media/noise.bin", Noise(300'000)},
                                         {"ppt/slides/slide1.xml", std::string(1'000'000, 'a')}};
    const test::TempFolder folder;
    const std::string zip = PackZip(members);
    test::WriteFile(folder / "packed.zip", zip);

    const auto result = Python(R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as archive:
    assert archive.testzip() is None
    for member in archive.infolist():
        assert member.compress_type == zipfile.ZIP_DEFLATED and member.extract_version < 45, member
        print(member.filename)
    archive.extractall(sys.argv[2])
)",
                               folder / "packed.zip", folder / "out");

    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(result.output, "[Content_Types].xml\nword/empty.xml\nword/media/noise.bin\nppt/slides/slide1.xml\n");
    for (const Member& member : members)
        EXPECT_TRUE(test::ReadFile(folder / "out" / member.name) == member.bytes) << member.name;
    // The directory's end, with no ZIP64 locator before it.
    EXPECT_EQ(zip.substr(zip.size() - 22, 4), "PK\x05\x06");
    // The end record takes 22 bytes and a locator would take the 20 before it, hence 42.
    EXPECT_NE(zip.substr(zip.size() - 42, 4), "PK\x06\x07");
}

TEST(Containers, ACompoundFileStreamComesBackWholeAtEverySize)
{
    // In the mini stream below 4096 bytes; beyond 109 sectors of the allocation table, which the header cannot list.
    const test::TempFolder folder;
    // With 512-byte sectors and 128 table entries in each, 7'400'000 bytes fill 14'454 sectors,
    // which need 113 table sectors.
    for (const size_t size : {1, 64, 65, 4095, 4096, 4097, 100'000, 7'400'000}) {
        const std::string bytes = Noise(size);
        test::WriteFile(folder / "packed", PackCompoundFile({"Workbook", bytes}));

        const auto result = Python(R"(
import io, sys
from xlrd.compdoc import CompDoc
log = io.StringIO()
with open(sys.argv[1], "rb") as packed:
    stream = CompDoc(packed.read(), logfile=log).get_named_stream("Workbook")
assert not log.getvalue(), log.getvalue()
sys.stdout.buffer.write(stream)
)",
                                   folder / "packed");

        ASSERT_EQ(result.exitCode, 0) << size << ": " << result.errors;
        // EXPECT_EQ would print megabytes of noise on failure.
        EXPECT_TRUE(result.output == bytes) << size;
    }
}

} // namespace
} // namespace engine::writers
