/*
 * Checks strings that carry their capacity, length and code page. Text owns the storage and
 * converts to the record pointer that the functions take, so temporaries can be passed straight
 * into a call. Expected pointers are offsets into the record's text, which shows where a match
 * lies and not just that there is one.
 */
#include "image_kit/base/counted_string.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kit {
namespace {

// Pairs a zeroed buffer with a record that points into it. The record's text is valid only as long
// as this object lives, and the capacity counts the terminator.
class Text {
public:
    explicit Text(const std::string& text, CodePageId id = kCodePageWestern, size_t spare = 0)
        : m_buffer(text.size() + 1 + spare), m_record{static_cast<uint16_t>(m_buffer.size()),
                                                      static_cast<uint16_t>(text.size()),
                                                      id,
                                                      m_buffer.data(),
                                                      {}}
    {
        text.copy(m_buffer.data(), text.size());
    }

    operator CountedString*() { return &m_record; }
    CountedString* operator->() { return &m_record; }

private:
    // Declared before m_record, whose initializers read its size and address.
    std::vector<char> m_buffer;
    CountedString m_record;
};

TEST(CountedString, WritesAreCutToTheCapacity)
{
    // The capacity is 5 + 1 + 2 = 8, so at most seven characters fit before the terminator.
    Text s("abcde", kCodePageWestern, 2);
    EXPECT_STREQ(CountedString_Append(s, Text("xyz"))->text, "abcdexy");
    EXPECT_EQ(CountedString_Length(s), 7);
    EXPECT_EQ(CountedString_LengthMax(s, 3), 3);
    EXPECT_STREQ(CountedString_AssignN(s, Text("xyz"), 2)->text, "xy");
    // Source and target are the same record, so appending must stop at the length it had at the
    // start.
    EXPECT_STREQ(CountedString_Append(s, s)->text, "xyxy");
    EXPECT_STREQ(CountedString_AppendN(s, s, 1)->text, "xyxyx");
    EXPECT_STREQ(CountedString_Assign(s, Text("0123456789"))->text, "0123456");

    // Without room for even a terminator, assigning fails, while appending returns the record
    // unchanged.
    s->capacity = 0;
    EXPECT_EQ(CountedString_Assign(s, Text("x")), nullptr);
    EXPECT_STREQ(CountedString_Append(s, Text("x"))->text, "0123456");
    s->capacity = 1;
    EXPECT_EQ(CountedString_Assign(s, nullptr)->length, 0);
}

TEST(CountedString, CaseFollowsTheCodePage)
{
    Text s("i\xE7xyz", kCodePageTurkish);
    CountedString copy{};
    char buffer[4];
    // The buffer of 4 takes three characters and a terminator, so the last two are cut.
    EXPECT_STREQ(CountedString_UpperCopy(&copy, s, buffer, 4, 1)->text, "\xDD\xC7X");
    EXPECT_EQ(copy.length, 3);
    // Lowering doesn't restore the original: i became 0xDD, which lowers to 0xFD.
    EXPECT_STREQ(CountedString_ToLower(&copy)->text, "\xFD\xE7x");
    // With a last argument of 0 the copy shares the source's text and the buffer isn't used.
    EXPECT_EQ(CountedString_UpperCopy(&copy, s, buffer, 4, 0)->text, s->text);
    EXPECT_EQ(CountedString_UpperCopy(&copy, s, buffer, 0, 1), nullptr);
    EXPECT_EQ(CountedString_FindChar(s, 0xC7, 1), s->text + 1);
}

TEST(CountedString, FoldsTheChosenSidesAtAnyLength)
{
    const std::string lower(700, 'a');
    const std::string upper(700, 'A');
    EXPECT_EQ(CountedString_CompareCase(Text(lower), Text(upper), 0, kFoldFirst), 0);
    // Folding raises letters, and just on the side named by the flag, so the first text stays
    // small here.
    EXPECT_EQ(CountedString_CompareCase(Text(lower), Text(upper), 0, kFoldSecond), 'a' - 'A');
    // The first 700 characters agree. Then the terminator of the shorter text meets the raised B,
    // giving 0 - 'B'. A count of 0 sets no limit.
    EXPECT_EQ(CountedString_CompareCase(Text(upper), Text(lower + "b"), 0, kFoldSecond), -'B');
    EXPECT_EQ(CountedString_CompareCase(Text(upper), Text(lower + "b"), 700, kFoldSecond), 0);
    EXPECT_EQ(CountedString_CompareCase(Text(upper), nullptr, 0, 0), -1);
    EXPECT_EQ(CountedString_Compare(Text("ab"), Text("aB")), 'b' - 'B');
    EXPECT_EQ(CountedString_CompareN(Text("ab"), Text("aB"), 1), 0);

    Text haystack(lower + "c" + lower + "b");
    // The try at offset 0 agrees for 700 characters and fails at the c, so the match starts right
    // behind it, at 701.
    EXPECT_EQ(CountedString_FindCase(haystack, Text(upper + "b"), 1, kFoldFirst | kFoldSecond), haystack->text + 701);
}

TEST(CountedString, FindsTheFirstOrLastMatchBetweenCharacters)
{
    Text single("\xC8x-xX\xC8x");
    Text paired(single->text, 2);
    EXPECT_EQ(CountedString_Find(single, Text("x"), 1), single->text + 1);
    EXPECT_EQ(CountedString_Find(single, Text("x"), 0), single->text + 6);
    // On page 2 the byte 0xC8 takes the next one with it. The x at offset 1 is half a character,
    // and the first free-standing x is at 3.
    EXPECT_EQ(CountedString_Find(paired, Text("x"), 1), paired->text + 3);
    EXPECT_EQ(CountedString_FindCase(paired, Text("X"), 0, kFoldFirst), paired->text + 4);
    EXPECT_EQ(CountedString_Find(paired, Text("\xC8x"), 0), paired->text + 5);
    EXPECT_EQ(CountedString_Find(paired, Text("\xC8"), 1), nullptr);
    EXPECT_EQ(CountedString_Find(Text("a\xC8", 2), Text("\xC8x"), 1), nullptr);
    EXPECT_EQ(CountedString_Find(single, Text(""), 1), nullptr);
    // The search for a single character ignores case: the last hit for X is the small x at offset
    // 6.
    EXPECT_EQ(CountedString_FindChar(single, 'X', 0), single->text + 6);
}

} // namespace
} // namespace kit
