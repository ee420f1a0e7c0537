/*
 * Draws one small table with each kind of rules, has the engine read it in black and white and in
 * colour, and compares the result with what was drawn. The cells serve as the expected words, row
 * by row. The page also reports where its column and row edges lie, so each word's rectangle can
 * be held against them.
 */
#include "tests/engine/engine_fixture.h"

namespace test {
namespace {

using namespace testing;

class Table : public EngineTest, public WithParamInterface<TableRules> {};

TEST_P(Table, IsReadCellByCellWithoutItsRules)
{
    const std::vector<std::vector<std::wstring>> rows = {
        {L"Item", L"Count", L"Weight"}, {L"Apples", L"24", L"3.60"}, {L"Pears", L"12", L"2.15"},
        {L"Plums", L"140", L"4.05"},    {L"Quinces", L"7", L"1.90"},
    };
    const TablePage table = RenderTable(rows, GetParam(), {.width = 1400, .height = 800, .margin = 120});
    std::vector<std::wstring> cells;
    for (const auto& row : rows)
        cells.insert(cells.end(), row.begin(), row.end());

    for (const PixelFormat format : {PixelFormat::BlackWhite, PixelFormat::Colour}) {
        SCOPED_TRACE(static_cast<int>(format));
        ASSERT_TRUE(Recognize(Canvas(table.image, 0x402010, 0xF0FFFF), format));
        EXPECT_GE(ShareRight(cells, Words()), 0.95);
        for (size_t i = 0; i < Ocr().GetWordCount(); ++i) {
            if (Ocr().IsSeparator(i))
                continue;
            const std::wstring text = Ocr().GetWordText(i);
            EXPECT_EQ(text.find(L'|'), std::wstring::npos) << text;
            const RECT rect = Ocr().GetWordRect(i);
            // Both comparisons are strict, so a word that only touches an edge passes. With an
            // edge at 300, a word from 300 to 380 is fine, but one from 250 to 380 has run two
            // cells together.
            const auto within = [&](const std::vector<int>& edges, auto low, auto high) {
                return std::ranges::any_of(edges, [&](int edge) { return low < edge && edge < high; });
            };
            EXPECT_FALSE(within(table.columnEdges, rect.left, rect.right)) << text << " crosses a column edge";
            EXPECT_FALSE(within(table.rowEdges, rect.top, rect.bottom)) << text << " crosses a row edge";
        }
    }
    EXPECT_THAT(m_log.Take(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Rules, Table, Values(TableRules::None, TableRules::Head, TableRules::Grid));

} // namespace
} // namespace test
