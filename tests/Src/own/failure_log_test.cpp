/*
 * Tests how failures become text and how the text reaches the log. CheckHResult turns a failed
 * result into a thrown wide string, Guarded turns whatever is thrown into a record, and
 * WriteExceptionLog frames the record with a rule and the time. The tests follow that path and end
 * with several threads writing at once.
 */
#include "Src/own/failure_log.h"

#include "platform/com_error.h"
#include "platform/error_description.h"
#include "tests/support/exception_log.h"

#include <gmock/gmock.h>

#include <thread>

namespace own {
namespace {

using testing::ElementsAre;

std::wstring FailureText(uint32_t code)
{
    try {
        CheckHResult(L"Call()", L"a.cpp", 12, static_cast<HRESULT>(code));
    } catch (const std::wstring& text) {
        return text;
    }
    // Reached only when the code counts as a success, as S_FALSE does.
    return L"nothing thrown";
}

TEST(FailureLog, AFailedResultNamesItsCallAndItsCause)
{
    const std::wstring head = L"File: a.cpp\nLine: 12\nLine Description: Call()\n Description: ";
    platform::SetErrorDescription(L"no paper");
    // A success must not use up the description set above, which the next failure still reports.
    EXPECT_EQ(FailureText(S_FALSE), L"nothing thrown");
    EXPECT_EQ(FailureText(0x80004005), head + L"no paper");
    // The number is the code's distance from 0x80040200: 0x8004F205 less that is 0xF005, or 61445.
    EXPECT_EQ(FailureText(0x8004F205), head + L"Com Error\nIDispatch error #61445");
    EXPECT_EQ(FailureText(0xA0FF0200), head + L"Com Error\nUnknown error 0xA0FF0200");

    const std::wstring system = FailureText(0x8007000E);
    EXPECT_TRUE(system.starts_with(head + L"Com Error\n") && system.find(L"memory") != std::wstring::npos);
    // The system's message must have lost its trailing line break.
    EXPECT_GT(system.back(), L' ');

    platform::SetErrorDescription(std::wstring(5000, L'x').c_str());
    // The limit covers the whole text, including the head, and not just the description.
    EXPECT_EQ(FailureText(0x80004005).size(), 2047u);
}

TEST(FailureLog, TellsEveryKindOfExceptionApart)
{
    test::ExceptionLog log;
    Guarded([] { throw platform::ComError{E_FAIL, L"described"}; });
    Guarded([] { throw platform::ComError{static_cast<HRESULT>(0xA0FF0200)}; });
    // Wide text is logged as UTF-8, where U+4E2D becomes the three bytes E4 B8 AD.
    Guarded([] { throw std::wstring(L"wide \u4e2d"); });
    Guarded([] { throw "narrow"; });
    Guarded([] { throw std::runtime_error("standard"); });
    Guarded([] { throw 42; });
    EXPECT_THAT(log.Take(), ElementsAre("described", "Unknown error 0xA0FF0200", "wide \xE4\xB8\xAD", "narrow",
                                        "standard", "unknown exception!"));
}

TEST(FailureLog, ARecordIsARuleTheTimeAndTheMessage)
{
    test::ExceptionLog log;
    WriteExceptionLog(L"two\nlines");
    std::string record = log.TakeText();
    // Turning each digit into 0 makes the time comparable while keeping its layout.
    std::ranges::replace_if(
        record, [](char c) { return c >= '0' && c <= '9'; }, '0');
    EXPECT_THAT(record, testing::StartsWith(std::string(83, '*') + "\r\n0000-00-00\t00:00:00("));
    EXPECT_THAT(record, testing::EndsWith("day)\r\ntwo\r\nlines\r\n"));
}

TEST(FailureLog, RecordsOfSeveralThreadsStayWhole)
{
    test::ExceptionLog log;
    const std::string message = std::string(9000, 'a') + "\nend";
    {
        // The threads are joined at the end of this block, so all 4 × 10 = 40 records are written
        // before the log is taken.
        std::vector<std::jthread> writers(4);
        for (std::jthread& writer : writers)
            writer = std::jthread([&] {
                for (int i = 0; i < 10; ++i)
                    WriteExceptionLog(message.c_str());
            });
    }
    EXPECT_TRUE(log.Take() == std::vector(40, message));
}

} // namespace
} // namespace own
