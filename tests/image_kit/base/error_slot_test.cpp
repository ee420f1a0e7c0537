/*
 * Checks the slot that holds the latest error: which errors may replace which, how the message is
 * put together and cut, and that threads can share it. The force argument decides whether a stored
 * error may be replaced, so tests that set several errors in a row pass 1 or reset first. Messages
 * are compared as whole strings, since the format itself is under test.
 */
#include "image_kit/base/error_slot.h"

#include "tests/support/kit_test.h"

#include <gmock/gmock.h>

#include <climits>
#include <thread>

namespace kit {
namespace {

using namespace test;
using ErrorSlot = KitTest;

TEST_F(ErrorSlot, GraverErrorsStay)
{
    const struct {
        // Without force, a stored error stays. With it, 3 replaces 22 and 2 replaces 4, but 22
        // doesn't replace 4, and nothing here replaces 2.
        int stored, code, force, taken;
    } cases[] = {{0, 22, 0, 1}, {22, 3, 0, 0}, {22, 3, 1, 1}, {2, 22, 1, 0},
                 {2, 2, 1, 0},  {4, 22, 1, 0}, {4, 2, 0, 0},  {4, 2, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " over " << c.stored << ", force " << c.force);
        // Needed in each round, because a 2 left by an earlier case would keep the next starting
        // value out.
        Error_Reset();
        Error_Set(nullptr, c.stored, nullptr, 0);
        EXPECT_EQ(Error_Report(nullptr, c.code, nullptr, c.force, "file", 1), c.taken);
        EXPECT_EQ(ErrorCode(), c.taken ? c.code : c.stored);
    }
}

TEST_F(ErrorSlot, TheTextHoldsCodeNameAndDetail)
{
    const auto textOf = [](int code, const char* detail) {
        Error_Set(nullptr, code, detail, 1);
        return ErrorText();
    };
    EXPECT_EQ(textOf(22, "a.bmp"), " 22, write file; a.bmp");
    EXPECT_EQ(textOf(81, nullptr), " 81, FID init");
    // A code without a name leaves the name empty but keeps both separators. Short codes are
    // padded to three places.
    EXPECT_EQ(textOf(INT_MIN, "x"), "-2147483648, ; x");
    EXPECT_EQ(textOf(99, std::string(150, 'x').c_str()), " 99, ; " + std::string(100, 'x'));
}

TEST_F(ErrorSlot, TheTextIsCutToItsBuffer)
{
    Error_Set(nullptr, 22, "page.bmp", 0);
    // The size includes the terminator. At 20 there would be room for part of the detail, but it
    // is left out whole; from 21 on it is added and cut.
    const std::pair<int, std::string> cases[] = {
        {1, ""}, {3, " 2"}, {8, " 22, wr"}, {20, " 22, write file"}, {21, " 22, write file; pag"}};
    for (const auto& [size, expected] : cases) {
        std::string buffer(32, '~');
        EXPECT_EQ(Error_GetText(nullptr, 0, buffer.data(), size), 22);
        // The tildes behind the terminator show that nothing was written past it.
        EXPECT_EQ(buffer, expected + '\0' + std::string(31 - expected.size(), '~'));
    }
    char untouched = '~';
    Error_GetText(nullptr, 0, &untouched, 0);
    EXPECT_EQ(untouched, '~');
}

TEST_F(ErrorSlot, ThreadsNeverSeeAMixedRecord)
{
    const auto report = [](int code, const char* detail) {
        for (int i = 0; i < 2000; ++i) {
            Error_Set(nullptr, code, detail, 1);
            // Either thread may have written last, so both messages are valid, but not one's code
            // with the other's detail. Each thread sets an error before it reads, so an empty slot
            // can't be seen.
            ASSERT_THAT(ErrorText(), testing::AnyOf(" 21, read file; first", " 22, write file; the second"));
        }
    };
    // The jthread joins in its destructor, so the test doesn't end before both loops have.
    const std::jthread other(report, 21, "first");
    report(22, "the second");
}

TEST_F(ErrorSlot, HandsOutItsNames)
{
    ErrorNameTable names{};
    ErrorNameTable_Fill(names.data());
    EXPECT_STREQ(names[2].name, "No memory");
    EXPECT_EQ(names.back().code, 81);
}

} // namespace
} // namespace kit
