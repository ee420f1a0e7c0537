/*
 * Exports small pages of text and checks what comes back, how pages and lines are laid out, and
 * what is left on disk when an export fails. Typeset and PageOf build the pages, the Export
 * fixture writes them to a temporary folder, and independent readers return the text or the
 * printed lines with their places. Tests for several formats take them as a parameter, while those
 * for one format or for failures use the fixture directly. Expected places follow from the
 * geometry in Typeset, so its widths and line spacing cannot change alone.
 */
#include "engine/export/export.h"
#include "tests/engine/export/formats.h"

#include "platform/com_error.h"
#include "platform/utf8.h"
#include "tests/support/allocation_failure.h"
#include "tests/support/files.h"
#include "tests/support/independent_reader.h"
#include "tests/support/process_limits.h"

#include <gmock/gmock.h>

#include <locale>

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// The pages have a pixel for each point.
constexpr int kDpi = 72;

/// Sets text in characters half an em wide. Runs of spaces make gaps; '|' parts words that have no space between them.
ParagraphRecord Typeset(std::wstring_view text, LONG left, LONG top, LONG size = 12, LONG language = kEnglish)
{
    ParagraphRecord paragraph;
    LONG x = left;
    bool inWord = false;
    for (const wchar_t c : text) {
        // Any sign moves x on by half its size, '|' included, so "日本|語" has a gap of 6 pixels at
        // size 12 though its text has no space.
        const RECT rect = {x, top, x + size / 2, top + size};
        const bool isLetter = c != L' ' && c != L'\n' && c != L'|';
        if (isLetter && !inWord)
            paragraph.words.push_back({L"", static_cast<LONG>(paragraph.text.size()), rect});
        if (isLetter) {
            paragraph.words.back().text += c;
            paragraph.words.back().rect.right = rect.right;
        }
        // Of a run of spaces the text keeps the one right after a word; the rest show only as
        // distance. Six spaces at size 12 leave one space in the text and 36 pixels between the
        // words. Text and characters grow together, so a position in one fits the other.
        if (c != L'|' && (c != L' ' || inWord)) {
            paragraph.text += c;
            paragraph.characters.push_back({.rect = rect, .language = language, .fontSize = size * kTwipsPerPoint});
        }
        inWord = isLetter;
        x = c == L'\n' ? left : rect.right;
        // Lines are one and a half sizes apart: at size 10, a line set at 500 is followed by one
        // at 515.
        top += c == L'\n' ? size * 3 / 2 : 0;
    }
    return paragraph;
}

// Puts the paragraphs in one text block. With none, the page is blank but still has a layout.
ExportPage PageOf(std::vector<ParagraphRecord> paragraphs, int width = 600, int height = 800)
{
    auto layout = std::make_shared<LayoutRecord>();
    layout->blocks.push_back({.text = {.paragraphs = std::move(paragraphs)}});
    return {width, height, kDpi, layout};
}

class Export : public Test {
protected:
    fs::path Write(const std::vector<ExportPage>& pages, const Format& format)
    {
        // The name has an accent, a space and an ampersand, so the exports that use it also try
        // such a path.
        const fs::path path = m_folder / ("résultat & co." + format.extension);
        ExportPages(pages, path, format.format, format.mode);
        return path;
    }

    // Tries an export and gives the reason for its failure as UTF-8, or "no failure" if it went
    // through. Exceptions other than ComError pass on to the test.
    static std::string FailureOf(const fs::path& destination, FileExportFormat format = FEF_RTF, size_t pageCount = 1)
    {
        try {
            ExportPages(std::vector(pageCount, PageOf({Typeset(L"Text", 0, 0)})), destination, format,
                        PSM_RTFExactCopy);
        } catch (const platform::ComError& error) {
            return platform::ToUtf8(error.description);
        }
        return "no failure";
    }

    // Counts the entries directly in the folder, links and folders among them.
    ptrdiff_t FileCount() const { return std::distance(fs::directory_iterator(m_folder.Path()), {}); }

    test::TempFolder m_folder;
};

// Adds a format to the Export fixture, so tests with and without a parameter share its helpers.
// The empty classes below it let each list of formats have its own tests.
class FormatTest : public Export, public WithParamInterface<Format> {};
class EveryFormat : public FormatTest {};
class FlowingCopy : public FormatTest {};
class ExactCopy : public FormatTest {};
class Spreadsheet : public FormatTest {};

INSTANTIATE_TEST_SUITE_P(, EveryFormat, Values(kHtml, kRtf, kDocx, kPptx, kXlsx, kXls), PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, FlowingCopy, Values(kRtf, kDocx), PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, ExactCopy, Values(kExactRtf, kExactDocx, kPptx), PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, Spreadsheet, Values(kXlsx, kXls), PrintToStringParamName());

// Parts digits one by one, so that 1250 written through a stream with this locale becomes
// "1,2,5,0". Such a number in a file's markup or records would spoil it.
struct GroupedDigits : std::numpunct<char> {
    std::string do_grouping() const override { return "\1"; }
};

TEST_P(EveryFormat, HoldsAnyTextWhateverTheLocale)
{
    // A wide character has 16 bits on Windows, where a lone low surrogate takes the place of a value past Unicode.
    const auto beyond = static_cast<wchar_t>(sizeof(wchar_t) == 4 ? 0x110000 : 0xDC00);
    // Each text is paired with what must be read back. The one with control characters gives its
    // length, 10, because it holds a null that would otherwise end it; only its letters may
    // remain. The '|' leaves no space, and half a surrogate pair turns into U+FFFD.
    const std::pair<std::wstring, std::string> cases[] = {
        {L"<b>&amp; \"a\" 'b' ]]> <!--", "<b>&amp; \"a\" 'b' ]]> <!--"},
        {L"{\\rtf1 \\par} }} C:\\u1234", "{\\rtf1 \\par} }} C:\\u1234"},
        {L"Größe €5 Ελλάδα Россия 한국어", "Größe €5 Ελλάδα Россия 한국어"},
        {L"日本|語 𠮷 😀", "日本語 𠮷 😀"},
        {std::wstring(L"a\0b\x01\x0C\x1B\x7F\xFFFF\x85z", 10), "abz"},
        {std::wstring(L"lone\xD800 far") + beyond, "lone\uFFFD far\uFFFD"},
    };
    std::vector<ParagraphRecord> paragraphs;
    std::vector<std::string> expected;
    for (const auto& [text, read] : cases) {
        paragraphs.push_back(Typeset(text, 50, 50 + 40 * static_cast<LONG>(paragraphs.size())));
        expected.push_back(read);
    }
    // Nothing of this paragraph may remain, not even an empty line, so nothing is added to the
    // expected texts.
    paragraphs.push_back(Typeset(L"\x02", 50, 400));
    // The Hebrew letters are given in reverse and must come back in reading order, with the number
    // still after the word and its digits unturned. Position 5 is the '2' of 2024, after four
    // letters and a space; it alone is marked as English.
    paragraphs.push_back(Typeset(L"םולש 2024", 50, 500, 12, kHebrew));
    paragraphs.back().characters[5].language = kEnglish;
    expected.emplace_back("שלום 2024");
    // A sheet's name is read as a line of its own ahead of its rows.
    if (GetParam().extension.starts_with("xls"))
        expected.insert(expected.begin(), "[Page 1]");

    // Streams take the global locale when they are made, so it is changed for the export and put
    // back before the file is read. The locale owns the facet and deletes it.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new GroupedDigits));
    const fs::path path = Write({PageOf(paragraphs)}, GetParam());
    std::locale::global(previous);

    EXPECT_EQ(test::ReadDocumentText(path), expected);
}

TEST_P(EveryFormat, LeavesNoFileWhenMemoryRunsOut)
{
    const std::vector pages = {PageOf({Typeset(L"One line      of text", 50, 50)})};
    const fs::path path = m_folder / "out";
    // A trial ends with a file that can be removed or with std::bad_alloc, and in both cases
    // nothing may be left in the folder. The name "out" has no extension, so the format comes from
    // the argument alone.
    const auto trial = [&](test::AllocationFailure& failure) {
        try {
            failure.During([&] { ExportPages(pages, path, GetParam().format, PSM_RTFExactCopy); });
            EXPECT_TRUE(fs::remove(path));
        } catch (const std::bad_alloc&) {
        }
        EXPECT_EQ(FileCount(), 0);
    };
    EXPECT_GT(test::ForEachAllocationFailure(trial), 0U);
}

/// A title and a paragraph of two lines, a blank page, a wide page and another blank one.
std::vector<ExportPage> FourPages()
{
    // "Wide page" starts at 650, beyond the 600 pixels of the other pages, so it fits only if page
    // three keeps its own width of 800.
    return {PageOf({Typeset(L"Title", 200, 100, 24), Typeset(L"First line\nsecond line", 300, 500, 10)}), PageOf({}),
            PageOf({Typeset(L"Wide page", 650, 300)}, 800, 600), PageOf({})};
}

auto About(int points)
{
    return AllOf(Ge(points - 2), Le(points + 2));
}

auto Line(const std::string& text, int fontSize)
{
    return AllOf(Field("text", &test::PrintedLine::text, text), Field("size", &test::PrintedLine::fontSize, fontSize));
}

// Size 24 set at 100 is expected at 100 - 24 / 5 = 96, give or take 2 points.
auto LineAt(const std::string& text, int fontSize, int left, int top)
{
    // A font's box begins about a fifth of an em above its tallest letters.
    return AllOf(Line(text, fontSize), Field("left", &test::PrintedLine::left, About(left)),
                 Field("top", &test::PrintedLine::top, About(top - fontSize / 5)));
}

TEST_P(FlowingCopy, JoinsLinesAndKeepsSizesAndPages)
{
    const auto pages = test::PrintDocument(Write(FourPages(), GetParam()));

    ASSERT_THAT(pages, SizeIs(4));
    // The break inside the second paragraph must turn into a space, as the text may wrap anew.
    EXPECT_THAT(pages[0].lines, ElementsAre(Line("Title", 24), Line("First line second line", 10)));
    EXPECT_THAT(pages[1].lines, IsEmpty());
    // The fields are the page's width, its height and its lines, in that order. Blank pages count
    // too, so the wide page has to be the third.
    EXPECT_THAT(pages[2], FieldsAre(About(800), About(600), ElementsAre(Line("Wide page", 12))));
}

TEST_P(ExactCopy, PutsEachParagraphWhereItStood)
{
    const auto pages = test::PrintDocument(Write(FourPages(), GetParam()));

    ASSERT_THAT(pages, SizeIs(4));
    // Here the lines stay apart, the second at 500 + 15. Their order is left open, since text put
    // at fixed places need not be read from top to bottom.
    EXPECT_THAT(pages[0].lines, UnorderedElementsAre(LineAt("Title", 24, 200, 100), LineAt("First line", 10, 300, 500),
                                                     LineAt("second line", 10, 300, 515)));
    EXPECT_THAT(pages[1].lines, IsEmpty());
    EXPECT_THAT(pages[2].lines, ElementsAre(LineAt("Wide page", 12, 650, 300)));
}

TEST_F(Export, HtmlKeepsSizesAndBreaksPages)
{
    const auto pages = test::PrintDocument(Write(FourPages(), kHtml));

    ASSERT_THAT(pages, SizeIs(4));
    EXPECT_THAT(pages[0].lines, ElementsAre(Line("Title", 24), Line("First line second line", 10)));
    EXPECT_THAT(pages[2].lines, ElementsAre(Line("Wide page", 12)));
}

TEST_F(Export, APosterShrinksToTheLargestPaper)
{
    // The page is 3168 points wide and the paper expected is 1584, or 22 inches. Everything halves
    // with it: the height from 2000 to 1000, the letters from 40 to 20 and the place from (2000,
    // 1000) to (1000, 500).
    const auto pages =
        test::PrintDocument(Write({PageOf({Typeset(L"Poster", 2000, 1000, 40)}, 3168, 2000)}, kExactDocx));

    EXPECT_THAT(pages, ElementsAre(FieldsAre(About(1584), About(1000), ElementsAre(LineAt("Poster", 20, 1000, 500)))));
}

TEST_F(Export, LinesOfAScriptWithoutSpacesFlowTogetherButStayRows)
{
    ParagraphRecord joinedByNothing = Typeset(L"日本|語の|文章", 50, 100);
    // The last word moves to the start of a second row, while the text has no line break. The row
    // can be found only from the words' rectangles: a document joins it on without a space, and a
    // sheet starts a new row.
    joinedByNothing.words.back().rect = {50, 118, 62, 130};
    const std::vector pages = {PageOf({Typeset(L"中文\n句子", 50, 50), joinedByNothing})};

    EXPECT_THAT(test::ReadDocumentText(Write(pages, kDocx)), ElementsAre("中文句子", "日本語の文章"));
    EXPECT_THAT(test::ReadDocumentText(Write(pages, kXls)),
                ElementsAre("[Page 1]", "中文", "句子", "日本語の", "文章"));
}

TEST_P(Spreadsheet, HasASheetForEachPageAndTextCellsSplitAtWideGaps)
{
    // "Note" comes first in the list and stands one pixel lower, yet belongs at the end of the
    // first row. The two spaces in "Green  tea" do not split a cell, but six do. "=1+1" must stay
    // text and not become a formula, and "_x0041_", the form in which XLSX escapes an 'A', must
    // come back as written.
    const std::vector pages = {PageOf({Typeset(L"Note\nlater", 400, 51),
                                       Typeset(L"Green  tea      007\n=1+1      @SUM(A1)    _x0041_", 50, 50)}),
                               PageOf({}), PageOf({Typeset(L"End", 50, 50)})};

    EXPECT_THAT(test::ReadDocumentText(Write(pages, GetParam())),
                ElementsAre("[Page 1]", "Green tea\t007\tNote", "=1+1\t@SUM(A1)\t_x0041_\tlater", "[Page 2]",
                            "[Page 3]", "End"));
}

TEST_P(Spreadsheet, LosesNothingOfLongTextsAndRows)
{
    // Characters of one and of two UTF-16 units, so that records end at every place in a text and in its header.
    std::wstring longText;
    for (int index = 0; index < 20000; ++index)
        longText += index % 3 == 0 ? L"é😀" : L"😀";
    // Only the word's text is replaced, while the paragraph's text and characters still hold the
    // single "x". The sheet must therefore take its text from the words.
    ParagraphRecord longLine = Typeset(L"x", 0, 0);
    longLine.words.front().text = longText;

    // At size 2 a letter is one pixel wide, so the 300 numbers and their gaps take 2290 pixels and
    // fit the page's 2500.
    std::wstring manyCells;
    for (int index = 0; index < 300; ++index)
        manyCells += std::to_wstring(index) + L"     ";

    std::wstring manyLines;
    for (int index = 0; index < 400; ++index)
        manyLines += std::wstring(index % 7 + 1, L'ж') + L'\n';

    std::vector pages = {PageOf({longLine, Typeset(manyCells, 0, 50, 2)}, 2500)};
    pages.insert(pages.end(), 30, PageOf({Typeset(manyLines, 0, 0, 2)}, 600, 1300));
    const auto rows = test::ReadDocumentText(Write(pages, GetParam()));

    // The first page gives its name, the long text and two rows of numbers. The other 30 give a
    // name and 400 lines each.
    ASSERT_THAT(rows, SizeIs(4 + 30 * 401));
    std::string longRow = rows[1];
    // The text has 46667 UTF-16 units, more than the 32767 that a cell in Excel can hold, so it
    // must continue in a second cell. Without the tab between them it must be whole again.
    EXPECT_EQ(std::erase(longRow, '\t'), 1U);
    EXPECT_TRUE(longRow == platform::ToUtf8(longText));
    // A row ends after 256 cells, 0 to 255, and the remaining 44 numbers go to the next row.
    EXPECT_THAT(rows[2], AllOf(StartsWith("0\t1\t"), EndsWith("\t255")));
    EXPECT_THAT(rows[3], AllOf(StartsWith("256\t"), EndsWith("\t299")));
    for (size_t row = 4; row < rows.size(); ++row)
        if (const size_t line = (row - 4) % 401; line > 0) {
            ASSERT_EQ(platform::FromUtf8(rows[row]), std::wstring((line - 1) % 7 + 1, L'ж')) << row;
        }
}

TEST_F(Export, AFailureSaysWhyAndPrintsNothing)
{
    internal::CaptureStderr();
    EXPECT_THAT(FailureOf(m_folder / "missing/out.rtf"),
                AllOf(HasSubstr("missing/out.rtf"), HasSubstr("No such file")));
    // "Is a directory" on Linux; Windows refuses a folder as it refuses a file that may not be written.
    const std::string folderRefusal = test::WriteRefusal(m_folder.Path());
    // An empty refusal would be found in any message, so the check after it would prove nothing.
    ASSERT_NE(folderRefusal, "");
    EXPECT_THAT(FailureOf(m_folder.Path(), FEF_XLSX), HasSubstr(folderRefusal));
    EXPECT_THAT(FailureOf(""), HasSubstr("not the name of a file"));
    EXPECT_THAT(FailureOf(m_folder / "out", static_cast<FileExportFormat>(7)), HasSubstr("no export format 7"));
    EXPECT_THAT(FailureOf(m_folder / "out", FEF_RTF, 0), HasSubstr("no pages"));
    EXPECT_EQ(internal::GetCapturedStderr(), "");
    EXPECT_EQ(FileCount(), 0);
}

TEST_F(Export, AWriteThatIsCutShortLeavesTheOldFile)
{
    if (!test::FileSizeLimit::Available())
        GTEST_SKIP() << "A full disk cannot be feigned here: Windows has no limit on the size of a process's files";
    test::WriteFile(m_folder / "out", "old");

    std::string failure;
    {
        // The limit lasts for this block, so it is gone before the checks read the files.
        const test::FileSizeLimit limit(100);
        failure = FailureOf(m_folder / "out", FEF_XLSX);
    }

    EXPECT_THAT(failure, HasSubstr("File too large"));
    EXPECT_EQ(test::ReadFile(m_folder / "out"), "old");
    // The old file is the one entry, so nothing half-written may be left beside it.
    EXPECT_EQ(FileCount(), 1);
}

TEST_F(Export, ReplacingAFileKeepsItsLinksAndItsPrivacy)
{
    constexpr fs::perms kPrivate = fs::perms::owner_read | fs::perms::owner_write;
    test::WriteFile(m_folder / "file", "old");
    fs::permissions(m_folder / "file", kPrivate);
    std::error_code linked;
    // The link's target is relative to the folder. With the error code given, a refusal does not
    // throw, and the test is skipped.
    fs::create_symlink("file", m_folder / "link", linked);
    if (linked)
        GTEST_SKIP() << "No symbolic link can be made here: " << linked.message();

    EXPECT_EQ(FailureOf(m_folder / "link"), "no failure");

    // Had the new file taken the link's own place, the link would be gone and "file" would still
    // say "old".
    EXPECT_TRUE(fs::is_symlink(m_folder / "link"));
    EXPECT_THAT(test::ReadFile(m_folder / "file"), StartsWith("{\\rtf1"));
    EXPECT_EQ(fs::status(m_folder / "file").permissions(), kPrivate);
}

} // namespace
} // namespace engine
