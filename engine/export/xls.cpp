// A BIFF8 workbook: records of a type, a length and a body, with the least significant byte of each number first.

#include "engine/export/containers.h"
#include "engine/export/encoding.h"
#include "engine/export/formats.h"
#include "engine/export/little_endian.h"
#include "engine/export/workbook.h"
#include "platform/com_error.h"

#include <bit>
#include <cstdint>

namespace engine::writers {
namespace {

// The number that Record writes ahead of the length. Readers expect the records of a substream in
// a set order, which WriteXls and Worksheet keep, so a new one has to go in at its own place.
enum class RecordType : uint16_t {
    Eof = 0x000A,
    Font = 0x0031,
    Continue = 0x003C,
    Window1 = 0x003D,
    CodePage = 0x0042,
    ColInfo = 0x007D,
    BoundSheet = 0x0085,
    Xf = 0x00E0,
    Sst = 0x00FC,
    LabelSst = 0x00FD,
    Dimensions = 0x0200,
    Number = 0x0203,
    Window2 = 0x023E,
    Style = 0x0293,
    Format = 0x041E,
    Bof = 0x0809,
};

enum class Substream : uint16_t { Globals = 0x0005, Worksheet = 0x0010 };

// In bytes, without the type and the length. SharedTexts is what cuts its body to keep within
// this.
constexpr size_t kLongestBody = 8224;
// Row numbers go out in 16 bits, so the last one is 65535.
constexpr size_t kMostRows = 65536;

// The flag byte before a text's characters.
constexpr uint8_t kNarrowText = 0;
constexpr uint8_t kWideText = 1;

// Fifteen style formats and the default cell format must come first; ours follow them, the one for texts and then one
// for each number format.
constexpr uint16_t kDefaultFormat = 15;
constexpr uint16_t kTextFormat = 16;
constexpr uint16_t kFirstNumberFormat = 17;
/// Those below are the format's own.
constexpr uint16_t kFirstCustomFormat = 164;

// The length has one byte, so the text may have at most 255 characters.
std::string ShortText(std::string_view ascii)
{
    return Concat(U8(ascii.size()), U8(kNarrowText), ascii);
}

template <class... Fields>
std::string Record(RecordType type, const Fields&... fields)
{
    // Joined first, as its size stands before it. The empty view leaves Concat something to join
    // when there are no fields, as for Eof.
    const std::string body = Concat(std::string_view(), fields...);
    return Concat(U16(static_cast<size_t>(type)), U16(body.size()), body);
}

std::string Bof(Substream substream)
{
    constexpr uint16_t kBiff8 = 0x0600;
    constexpr uint16_t kBuild = 0x0DBB;
    constexpr uint16_t kYear = 1996;
    constexpr uint32_t kOldestReader = 6;
    return Record(RecordType::Bof, U16(kBiff8), U16(static_cast<size_t>(substream)), U16(kBuild), U16(kYear), U32(0),
                  U32(kOldestReader));
}

// After the flags, the zeros make the first sheet the active one and its tab the first in view,
// and the 1 is the count of selected tabs. This must agree with Worksheet, which marks the first
// sheet alone as selected.
std::string WorkbookWindow()
{
    constexpr uint16_t kScrollBarsAndTabs = 0x0038;
    constexpr uint16_t kTabBarPerMille = 600;
    return Record(RecordType::Window1, U16(0), U16(0), U16(10 * kTwipsPerInch), U16(6 * kTwipsPerInch),
                  U16(kScrollBarsAndTabs), U16(0), U16(0), U16(1), U16(kTabBarPerMille));
}

// Heights are in twips, so 10 points are 200. The cell formats name font 0, the first of these.
std::string Fonts()
{
    constexpr uint16_t kAutomaticColour = 0x7FFF;
    constexpr uint16_t kNormalWeight = 400;
    const std::string font = Record(RecordType::Font, U16(10 * kTwipsPerPoint), U16(0), U16(kAutomaticColour),
                                    U16(kNormalWeight), U16(0), U32(0), ShortText("Arial"));
    // Readers count on four.
    return Concat(font, font, font, font);
}

// Cells name a format by its place among the Xf records, so their order must match kDefaultFormat,
// kTextFormat and kFirstNumberFormat. With two number formats, the codes get the numbers 164 and
// 165, and the Xf records are 0 to 14 for styles, 15 the default, 16 for texts, and 17 and 18 for
// numbers.
std::string Formats(std::span<const std::string> numberFormats)
{
    constexpr uint16_t kStyle = 0xFFF5;
    constexpr uint16_t kCell = 0x0001;
    // Keeps "=1+1" a text even when someone edits it.
    constexpr uint16_t kQuotePrefix = 0x0008;
    constexpr uint32_t kAlignBottom = 0x0020;
    constexpr uint16_t kSystemColours = 0x20C0;
    constexpr uint32_t kNormalStyle = 0xFF008000;
    const auto format = [](size_t kind, size_t numberFormat = 0) {
        return Record(RecordType::Xf, U16(0), U16(numberFormat), U16(kind), U32(kAlignBottom), U32(0), U32(0),
                      U16(kSystemColours));
    };

    std::string records;
    for (size_t index = 0; index < numberFormats.size(); ++index)
        records += Record(RecordType::Format, U16(kFirstCustomFormat + index), U16(numberFormats[index].size()),
                          U8(kNarrowText), numberFormats[index]);
    for (size_t index = 0; index < kDefaultFormat; ++index)
        records += format(kStyle);
    records += format(kCell) + format(kCell | kQuotePrefix);
    for (size_t index = 0; index < numberFormats.size(); ++index)
        records += format(kCell, kFirstCustomFormat + index);
    return records + Record(RecordType::Style, U32(kNormalStyle));
}

/// The table goes on in Continue records. It may be cut between characters, where the flag byte is then repeated, but
/// neither within a text's header nor between that and its first character.
std::string SharedTexts(std::span<const std::wstring> texts)
{
    constexpr size_t kHeaderSize = 3;
    // Kept free behind a header, so that the text's first character fits even when it is a
    // surrogate pair.
    constexpr size_t kPairSize = 2 * sizeof(char16_t);

    std::string records;
    // These eight bytes are there even without texts, so that the table still gets its Sst record.
    std::string body = U32(texts.size()) + U32(texts.size());
    // Only the first record finds `records` empty and becomes the Sst; those after it are Continue
    // records.
    const auto endRecord = [&] {
        records += Record(records.empty() ? RecordType::Sst : RecordType::Continue, body);
        body.clear();
    };

    for (const std::wstring& text : texts) {
        const std::u16string units = ToUtf16(text);
        // A body of 8217 bytes still takes the header and a pair, 8224 in all; one of 8218 does
        // not. The new record then starts with the header itself, without a repeated flag byte.
        if (body.size() + kHeaderSize + kPairSize > kLongestBody)
            endRecord();
        Append(body, U16(units.size()), U8(kWideText));
        for (const char16_t unit : units) {
            // A high surrogate also asks for the room of its low one, so a pair is never cut. At
            // 8222 bytes a plain unit still fits, but a high surrogate starts a new record.
            if (body.size() + (IsHighSurrogate(unit) ? kPairSize : sizeof unit) > kLongestBody) {
                endRecord();
                body = U8(kWideText);
            }
            body += U16(unit);
        }
    }
    endRecord();
    return records;
}

std::string Worksheet(const Sheet& sheet, bool isShown)
{
    // Widths are in 256ths of a character, so 10 characters give 2560. The field has 16 bits,
    // which hold at most 255 whole characters.
    constexpr size_t kWidthUnitsPerCharacter = 256;
    constexpr uint16_t kGridAndHeadings = 0x00B6;
    constexpr uint16_t kSelectedAndShown = 0x0600;
    constexpr uint32_t kGridColour = 64;

    if (sheet.rows.size() > kMostRows)
        throw platform::ComError{E_FAIL, L"A page has more lines than an XLS sheet has rows."};

    std::string records = Bof(Substream::Worksheet);
    for (size_t column = 0; column < sheet.columnWidths.size(); ++column)
        records += Record(RecordType::ColInfo, U16(column), U16(column),
                          U16(sheet.columnWidths[column] * kWidthUnitsPerCharacter), U16(kDefaultFormat), U32(0));
    // Rows and columns are given as the first and the one past the last, which is why the plain
    // counts serve as ends.
    records +=
        Record(RecordType::Dimensions, U32(0), U32(sheet.rows.size()), U16(0), U16(sheet.columnWidths.size()), U16(0));
    for (size_t row = 0; row < sheet.rows.size(); ++row)
        for (size_t column = 0; column < sheet.rows[row].size(); ++column) {
            // A text goes out as its index in the shared table, so SharedTexts must keep the order
            // of the workbook's texts. A number goes out as the eight bytes of its double.
            const SheetCell& cell = sheet.rows[row][column];
            records += cell.text
                           ? Record(RecordType::LabelSst, U16(row), U16(column), U16(kTextFormat), U32(*cell.text))
                           : Record(RecordType::Number, U16(row), U16(column), U16(kFirstNumberFormat + cell.format),
                                    U64(std::bit_cast<uint64_t>(cell.number)));
        }
    records += Record(RecordType::Window2, U16(kGridAndHeadings | (isShown ? kSelectedAndShown : 0)), U32(0),
                      U32(kGridColour), U32(0), U32(0));
    return records + Record(RecordType::Eof);
}

// The offset has four bytes whatever its value, so an entry's size depends on the name alone.
// WriteXls counts on that when it measures entries with offset 0.
std::string SheetEntry(const Sheet& sheet, size_t offset)
{
    return Record(RecordType::BoundSheet, U32(offset), U16(0), ShortText(sheet.name));
}

} // namespace

std::string WriteXls(std::span<const Page> pages)
{
    constexpr uint16_t kUtf16CodePage = 1200;
    const Workbook workbook = MakeWorkbook(pages);
    std::string head = Concat(Bof(Substream::Globals), Record(RecordType::CodePage, U16(kUtf16CodePage)),
                              WorkbookWindow(), Fonts(), Formats(workbook.numberFormats));
    const std::string tail = SharedTexts(workbook.texts) + Record(RecordType::Eof);

    // The entries stand between the two, and tell where in the stream each sheet begins.
    size_t globalsSize = head.size() + tail.size();
    // Offsets count from the start of the stream, so the size of all entries must be known before
    // the first is written. With a head of 1000 bytes, a tail of 500 and two entries of 18, the
    // first sheet begins at 1536; if it takes 300 bytes, the second begins at 1836.
    for (const Sheet& sheet : workbook.sheets)
        globalsSize += SheetEntry(sheet, 0).size();

    std::string sheets;
    for (const Sheet& sheet : workbook.sheets) {
        // The entry must be made before its sheet is added, while the size of `sheets` is still
        // where that sheet begins. `sheets` is empty for the first one only, as a worksheet has at
        // least its Bof and Eof.
        head += SheetEntry(sheet, globalsSize + sheets.size());
        sheets += Worksheet(sheet, sheets.empty());
    }
    return PackCompoundFile({"Workbook", Concat(head, tail, sheets)});
}

} // namespace engine::writers
