/*
 * Checks the file wrapper on a real file and then on handles that have no stream, where reading,
 * writing, seeking and telling must all be harmless.
 */
#include "image_kit/base/file.h"

#include "image_kit/base/context.h"
#include "tests/support/kit_test.h"

namespace kit {
namespace {

using namespace test;
using File = KitTest;

TEST_F(File, ReadsBackWhatWasWritten)
{
    FilePtr file(File_Open("data", "wb+"));
    ASSERT_TRUE(file);
    // The record keeps two characters of the mode, though the file was opened for reading as well.
    EXPECT_STREQ(file->mode, "wb");
    EXPECT_EQ(file->context, KitContext_Get(nullptr));
    EXPECT_EQ(File_Write("abcdef", 2, 3, file.get()), 3u);
    // Four back from the end of six bytes is offset 2, so a read of up to seven gets the last
    // four.
    EXPECT_EQ(File_Seek(file.get(), -4, SEEK_END), 0);
    EXPECT_EQ(File_Tell(file.get()), 2);
    char text[8] = {};
    EXPECT_EQ(File_Read(text, 1, 7, file.get()), 4u);
    EXPECT_STREQ(text, "cdef");
    // Closing takes over the record, so the smart pointer must let go of it first.
    EXPECT_EQ(File_Close(file.release()), 1);
}

TEST_F(File, BadPathsAreNotOpened)
{
    // Repeating "./" names the same place as plain "data", so the length of 1024 characters is all
    // that sets this path apart.
    std::string longPath;
    while (longPath.size() < 1020)
        longPath += "./";
    longPath += "data";
    for (const char* path : {static_cast<const char*>(nullptr), "", "missing/data", longPath.c_str()})
        EXPECT_EQ(File_Open(path, "wb"), nullptr);
}

TEST_F(File, AHandleWithoutAStreamDoesNothing)
{
    const FilePtr handle(HandleRecord_Create(nullptr));
    EXPECT_STREQ(handle->mode, "r");
    char byte = 0;
    for (HandleRecord* closed : {handle.get(), static_cast<HandleRecord*>(nullptr)}) {
        EXPECT_EQ(File_Read(&byte, 1, 1, closed), 0u);
        EXPECT_EQ(File_Write(&byte, 1, 1, closed), 0u);
        EXPECT_EQ(File_Seek(closed, 1, SEEK_SET), 0);
        EXPECT_EQ(File_Tell(closed), 0);
    }
}

} // namespace
} // namespace kit
