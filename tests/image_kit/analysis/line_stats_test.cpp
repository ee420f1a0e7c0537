/*
 * Checks how component records are grouped into text lines and measured. The fixture collects
 * made-up characters row by row, and `Measure` passes them to the routine as a borrowed list. The
 * tests then vary the number, size and position of the characters to find what counts as a line.
 */
#include "image_kit/analysis/line_stats.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <vector>

namespace kit {
namespace {

using Fields = std::array<uint16_t, 8>;

Fields FieldsOf(const TextLineRecord& line)
{
    // The cast compiles only if the record is exactly eight 16-bit values in size, and it lets a
    // whole line be compared at once.
    return std::bit_cast<Fields>(line);
}

class LineSamples : public testing::Test {
protected:
    /// Characters at every hundredth column.
    void AddLine(int top, int count, int width, int height)
    {
        const auto u16 = [](int value) { return static_cast<uint16_t>(value); };
        for (int x = 0; x < 100 * count; x += 100)
            records.push_back(
                {1, u16(x), u16(x + width - 1), u16(top), u16(top + height - 1), u16(width), u16(height), nullptr, 0});
    }

    TextLineStats Measure()
    {
        const ComponentList list{static_cast<int32_t>(records.size()), records.data(), nullptr};
        TextLineStats stats{};
        EXPECT_EQ(Components_LineStats(&list, &stats), 1);
        return stats;
    }

    std::vector<ComponentRecord> records;
};

TEST_F(LineSamples, MoreThanFourOfEitherKindMakeALine)
{
    AddLine(0, 6, 30, 40);
    AddLine(100, 5, 80, 80);
    AddLine(200, 8, 10, 60);
    AddLine(300, 6, 36, 24);
    const TextLineStats stats = Measure();

    ASSERT_EQ(stats.lineCount, 3);
    // The fields are mean width and height, their sample counts, then left, top, right and bottom.
    // Six characters give five samples and the left edge is 100, so the first character is not
    // measured.
    EXPECT_EQ(FieldsOf(stats.lines[0]), (Fields{30, 40, 5, 5, 100, 0, 529, 39}));
    // Characters 10 wide count for the height only, which leaves a mean width of 0. The narrowest
    // line is still the first one, so a line without width samples is passed over.
    EXPECT_EQ(FieldsOf(stats.lines[1]), (Fields{0, 60, 0, 7, 100, 200, 709, 259}));
    EXPECT_EQ(FieldsOf(stats.narrowest), FieldsOf(stats.lines[0]));
    EXPECT_EQ(FieldsOf(stats.tallest), FieldsOf(stats.lines[1]));
    EXPECT_EQ(FieldsOf(stats.widest), FieldsOf(stats.lines[2]));
    EXPECT_EQ(FieldsOf(stats.shortest), FieldsOf(stats.lines[2]));
    // Five samples of 30 and five of 36 give 33.
    EXPECT_EQ(stats.meanWidth, 33);
    EXPECT_EQ(stats.widthSamples, 10);
    EXPECT_EQ(stats.meanHeight, (5 * 40 + 7 * 60 + 5 * 24) / 17);
}

TEST_F(LineSamples, ALineStaysOpenUntilACharacterStartsBelowTheLastOne)
{
    AddLine(0, 4, 30, 40);
    AddLine(39, 4, 30, 40);
    AddLine(79, 4, 30, 40);
    const TextLineStats stats = Measure();
    // The second row starts at 39, which is the last row of the first and not below it, so the
    // line goes on. The third starts at 79, below 78, and opens a new line, but four characters
    // are too few to keep it.
    EXPECT_EQ(stats.lineCount, 1);
    EXPECT_EQ(stats.heightSamples, 6);
}

TEST_F(LineSamples, WhatIsNoCharacterGivesNone)
{
    AddLine(0, 6, 30, 50);
    // Five characters remain in this row, too few for a line. The next two rows have nine each, so
    // there it is the shape that rules them out, 61 by 40 and 30 by 91.
    records[2].removed = 1;
    AddLine(100, 9, 61, 40);
    AddLine(200, 9, 30, 91);
    AddLine(300, 6, 25, 30);
    const TextLineStats stats = Measure();
    EXPECT_EQ(stats.lineCount, 1);
    EXPECT_EQ(stats.lines[0].minY, 300);
    EXPECT_EQ(stats.heightSamples, 5);
    EXPECT_EQ(stats.meanHeight, 30);
}

} // namespace
} // namespace kit
