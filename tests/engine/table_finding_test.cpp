// Tables among prose, found by the engine's own reading of the page.

#include "engine/imaging/bitmap_rows.h"
#include "engine/imaging/tones.h"
#include "engine/objects/region.h"
#include "engine/reading/layout_builder.h"
#include "engine/reading/line_reading.h"
#include "engine/reading/recogniser_pool.h"
#include "tests/support/rendered_text.h"

#include <gmock/gmock.h>

#include <array>

namespace engine {
namespace {

using namespace testing;

constexpr int kDpi = 300;
constexpr int kTableTop = 520;

const std::vector<std::vector<std::wstring>> kSales = {
    {L"Region", L"Units", L"Price", L"Total"}, {L"North", L"120", L"4.50", L"540.00"},
    {L"South", L"85", L"3.20", L"272.00"},     {L"East", L"230", L"1.75", L"402.50"},
    {L"West", L"64", L"12.00", L"768.00"},     {L"Centre", L"9", L"150.00", L"1350.00"},
};

std::wstring TextOf(const FoundWord& word)
{
    std::wstring text;
    for (const std::wstring& symbol : word.symbols)
        text += symbol;
    return text;
}

std::wstring TextOf(const std::vector<FoundWord>& words)
{
    std::wstring text;
    for (const FoundWord& word : words)
        text += (text.empty() ? L"" : L" ") + TextOf(word);
    return text;
}

struct Spot {
    LONG x, y;
};

void Paste(const test::GrayBitmap& part, int left, int top, test::GrayBitmap& page)
{
    for (int y = 0; y < part.height && top + y < page.height; ++y)
        for (int x = 0; x < part.width && left + x < page.width; ++x)
            page.At(left + x, top + y) = std::min(page.At(left + x, top + y), part.At(x, y));
}

test::GrayBitmap WhitePage(int width, int height)
{
    return {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height, 255)};
}

Findings Read(const test::GrayBitmap& image)
{
    SilenceRecognisers();
    const Raster page = RasterFromRows(ColourType::Gray, image.width, image.height, image.width, image.pixels.data());
    ReadingProgress progress;
    return ReadPageByLines(page, kDpi, ParseLanguages(L"English"), progress);
}

/// A paragraph, the table, and another paragraph.
struct TablePage {
    explicit TablePage(test::TableRules rules)
        : table(test::RenderTable(kSales, rules, {.width = 1800, .height = 900, .margin = 150}))
    {
        const test::PageStyle prose{.width = 1800, .height = kTableTop - 40, .margin = 150};
        const test::TextPage above = test::RenderPage(test::SampleProse(50, 2), prose);
        const test::TextPage below = test::RenderPage(test::SampleProse(50, 3), prose);
        image = WhitePage(1800, kTableTop + 900 + prose.height);
        Paste(above.image, 0, 0, image);
        Paste(table.image, 0, kTableTop, image);
        Paste(below.image, 0, kTableTop + 900, image);
        proseWords = above.words;
        proseWords.insert(proseWords.end(), below.words.begin(), below.words.end());
    }

    /// The middle of a cell as drawn, on the page.
    Spot MiddleOf(size_t row, size_t column) const
    {
        return {(table.columnEdges[column] + table.columnEdges[column + 1]) / 2,
                kTableTop + (table.rowEdges[row] + table.rowEdges[row + 1]) / 2};
    }

    test::TablePage table;
    test::GrayBitmap image;
    std::vector<std::wstring> proseWords;
};

bool Holds(const RECT& rect, Spot point)
{
    return rect.left <= point.x && point.x < rect.right && rect.top <= point.y && point.y < rect.bottom;
}

class TableFinding : public TestWithParam<test::TableRules> {
protected:
    static void TearDownTestSuite() { StopRecognisers(); }
};

TEST_P(TableFinding, TakesATableApartIntoItsCellsAndLeavesTheProseAsItWas)
{
    const TablePage page(GetParam());
    const Findings findings = Read(page.image);

    std::vector<std::wstring> prose;
    const FoundBlock* table = nullptr;
    for (const FoundBlock& block : findings) {
        for (const FoundWord& word : block.words)
            prose.push_back(TextOf(word));
        if (block.kind == FoundBlock::Kind::Table) {
            ASSERT_EQ(table, nullptr) << "a second table";
            table = &block;
        }
    }
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->cells.size(), 24);
    constexpr std::array<size_t, 3> kRules = {0, 3, 12};
    EXPECT_EQ(table->rules.size(), kRules.at(static_cast<size_t>(GetParam())));

    size_t right = 0;
    for (size_t index = 0; index < table->cells.size(); ++index) {
        const FoundCell& cell = table->cells[index];
        const auto row = index / 4, column = index % 4;
        SCOPED_TRACE(testing::Message() << "cell " << row << ", " << column);
        EXPECT_EQ(cell.row, row);
        EXPECT_EQ(cell.column, column);
        EXPECT_TRUE(Holds(cell.rect, page.MiddleOf(row, column)));
        const std::wstring text = TextOf(cell.words);
        EXPECT_EQ(text.find(L'|'), std::wstring::npos) << text;
        right += text == kSales[row][column];
    }
    // The recogniser may misread a letter here and there, as it does in any line.
    EXPECT_GE(right, 23);

    EXPECT_EQ(prose, page.proseWords);
}

INSTANTIATE_TEST_SUITE_P(Rules, TableFinding,
                         Values(test::TableRules::None, test::TableRules::Head, test::TableRules::Grid));

TEST(TableFinding, TakesNoColumnsOfProseForATable)
{
    test::GrayBitmap page = WhitePage(1800, 1000);
    const test::PageStyle column{.width = 900, .height = 1000, .margin = 100};
    Paste(test::RenderPage(test::SampleProse(150, 4), column).image, 0, 0, page);
    Paste(test::RenderPage(test::SampleProse(150, 5), column).image, 900, 0, page);

    const Findings findings = Read(page);
    StopRecognisers();
    EXPECT_THAT(findings, Each(Field(&FoundBlock::kind, Ne(FoundBlock::Kind::Table))));
}

TEST(TableLayout, HoldsTheCellsAsTextBlocksAndTheRulesWithTheirThickness)
{
    const TablePage page(test::TableRules::Grid);
    const Findings findings = Read(page.image);
    StopRecognisers();
    const Raster raster = RasterFromRows(ColourType::Gray, page.image.width, page.image.height, page.image.width,
                                         page.image.pixels.data());
    const LayoutRecord layout = BuildLayout(findings, raster, raster, InkOf(raster), kDpi).layout;

    const auto table = std::ranges::find(layout.blocks, BlockType::Table, &BlockRecord::type);
    ASSERT_NE(table, layout.blocks.end());
    ASSERT_EQ(table->cells.size(), 24);
    const BlockRecord& cell = table->cells.at(7);
    EXPECT_EQ(cell.type, BlockType::Text);
    EXPECT_EQ(cell.row, 1);
    EXPECT_EQ(cell.column, 3);
    ASSERT_THAT(cell.text.paragraphs, SizeIs(1));
    EXPECT_EQ(cell.text.paragraphs[0].text, L"540.00");
    EXPECT_TRUE(Holds(cell.rect, page.MiddleOf(1, 3)));
    // Neighbouring cells share their edges.
    EXPECT_EQ(table->cells.at(6).rect.right, cell.rect.left);
    EXPECT_EQ(table->cells.at(3).rect.bottom, cell.rect.top);

    // Seven rules across and five down, each as thick as drawn.
    ASSERT_THAT(table->separators, SizeIs(12));
    const auto across = std::ranges::count_if(
        table->separators, [](const SeparatorRecord& rule) { return rule.ends.top == rule.ends.bottom; });
    EXPECT_EQ(across, 7);
    for (const SeparatorRecord& rule : table->separators)
        EXPECT_NEAR(rule.thickness, 3, 1);
}

} // namespace
} // namespace engine
