/*
 * Drives one Tesseract instance through a page or a line and turns its iterators into findings,
 * words and laid-out blocks of the engine's own. Each read first sets mode, image and resolution,
 * then recognises under a monitor that watches for cancelling, then copies the results out before
 * the page is cleared. AnalysePage stops after the layout when all text stands upright, so that
 * ReadLine can read the lines one by one; otherwise it recognises the whole page at once. The
 * loaded languages outlast the pages, but the results of a page do not.
 */
#include "engine/reading/recogniser.h"

#include "engine/objects/region.h"
#include "engine/reading/language_data.h"
#include "engine/reading/line_ink.h"
#include "engine/reading/table_finding.h"
#include "platform/process_functions.h"
#include "platform/utf8.h"

#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using namespace tesseract;

/// Tesseract's OpenMP threads cost more than they gain. The setting belongs to the calling thread, and is looked up
/// rather than linked because Tesseract may be built with any OpenMP runtime, or with none.
void KeepWorkOnThisThread()
{
    // With zero active levels, OpenMP runs each parallel region on the calling thread alone. Where
    // no such function is found, nothing is set.
    if (const platform::FunctionAddress setMaxActiveLevels = platform::FindProcessFunction("omp_set_max_active_levels"))
        reinterpret_cast<void (*)(int)>(setMaxActiveLevels)(0);
}

std::wstring SymbolAt(const ResultIterator& position)
{
    constexpr std::wstring_view kBlanksAndDirectionMarks = L" \n\u200E\u200F";
    // Tesseract allocates this text with new[] and leaves it to the caller to free; it may also be
    // null.
    const std::unique_ptr<char[]> text(position.GetUTF8Text(RIL_SYMBOL));
    std::wstring symbol = platform::FromUtf8(text ? text.get() : "");
    std::erase_if(symbol, [&](wchar_t c) { return kBlanksAndDirectionMarks.find(c) != std::wstring_view::npos; });
    return symbol;
}

/// Moves the position on to the next word; false at the end of the page.
bool ReadWord(ResultIterator& position, FoundBlock& block)
{
    // Everything about the word is asked for before the loop below, which moves the position past
    // it. The block's rotation must be set by now, as the baseline depends on it.
    FoundWord word;
    word.rect = RectOf(position, RIL_WORD);
    word.score = static_cast<LONG>(std::lround(position.Confidence(RIL_WORD)));
    word.isRightToLeft = position.WordDirection() == DIR_RIGHT_TO_LEFT;
    word.startsLine = position.IsAtBeginningOf(RIL_TEXTLINE);
    word.startsParagraph = position.IsAtBeginningOf(RIL_PARA);
    if (const char* code = position.WordRecognitionLanguage())
        word.language = LanguageIdOf(code);

    float descenders = 0, ascenders = 0;
    position.RowAttributes(&word.lineHeight, &descenders, &ascenders);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    position.Baseline(RIL_WORD, &x1, &y1, &x2, &y2);
    const bool isSideways = block.rotation == Rotation::Clockwise || block.rotation == Rotation::CounterClockwise;
    // One coordinate stands for the baseline, the middle of its two ends: a y for level lines, an
    // x for sideways ones. An upright word whose baseline goes from (10, 100) to (200, 104) gets
    // 102.
    word.baseline = isSideways ? (x1 + x2) / 2 : (y1 + y2) / 2;

    bool goesOn = true;
    do {
        if (std::wstring symbol = SymbolAt(position); !symbol.empty())
            word.symbols.push_back(std::move(symbol));
        // The position starts on the word's first symbol, so the test for a new word has to come
        // after the first step.
        goesOn = position.Next(RIL_SYMBOL);
    } while (goesOn && !position.IsAtBeginningOf(RIL_WORD));

    // A word of nothing but blanks is dropped, so each word kept has a first character, which
    // ReadTextBlock relies on.
    if (!word.symbols.empty())
        block.words.push_back(std::move(word));
    return goesOn;
}

// Takes a copy of the position, so the caller's stays on this block and its next step leads to the
// block after it.
FoundBlock ReadTextBlock(ResultIterator position)
{
    Orientation orientation{};
    WritingDirection direction{};
    TextlineOrder order{};
    float skew = 0;
    position.Orientation(&orientation, &direction, &order, &skew);
    // Indexed by Tesseract's Orientation, so the order must follow that enumeration: page up,
    // right, down, left.
    constexpr Rotation kRotations[] = {Rotation::None, Rotation::Clockwise, Rotation::UpsideDown,
                                       Rotation::CounterClockwise};

    FoundBlock block{FoundBlock::Kind::Text, RectOf(position, RIL_BLOCK), kRotations[orientation]};
    const bool runsDown = direction == WRITING_DIRECTION_TOP_TO_BOTTOM && orientation == ORIENTATION_PAGE_UP;
    if (runsDown)
        block.rotation = Rotation::Clockwise;
    while (ReadWord(position, block) && !position.IsAtBeginningOf(RIL_BLOCK)) {
    }

    // Tesseract takes all lines that run down the page for stacked characters, which only the script can tell.
    const auto isStackable = [](const FoundWord& word) { return IsIdeographic(word.symbols.front().front()); };
    // More than half of the words must be ideographic: 3 of 5 are enough (6 > 5), 2 of 4 are not.
    // The words were read while the rotation was clockwise, so their baselines remain x positions.
    if (runsDown && 2 * std::ranges::count_if(block.words, isStackable) > std::ssize(block.words)) {
        block.isStacked = true;
        block.rotation = Rotation::None;
    }
    return block;
}

Findings CollectFindings(ResultIterator& position)
{
    Findings findings;
    for (bool goesOn = !position.Empty(RIL_BLOCK); goesOn; goesOn = position.Next(RIL_BLOCK)) {
        const PolyBlockType type = position.BlockType();
        if (PTIsImageType(type))
            findings.push_back({FoundBlock::Kind::Picture, RectOf(position, RIL_BLOCK)});
        else if (PTIsLineType(type))
            findings.push_back({FoundBlock::Kind::Rule, RectOf(position, RIL_BLOCK)});
        else if (!position.Empty(RIL_WORD))
            findings.push_back(ReadTextBlock(position));
    }
    return findings;
}

/// Lets go of the page when the work on it ends, however it ends.
struct ClearsThePage {
    void operator()(TessBaseAPI* used) const { used->Clear(); }
};

using PageInUse = std::unique_ptr<TessBaseAPI, ClearsThePage>;

PageInUse SetPage(TessBaseAPI& api, PageSegMode mode, const Raster& image, int dpi, ReadingProgress& progress)
{
    progress.ThrowIfCancelled();
    KeepWorkOnThisThread();
    // Held before the image is set, so that the page is cleared even if a later step throws.
    PageInUse inUse(&api);
    api.SetPageSegMode(mode);
    api.SetImage(image);
    // Tesseract takes a resolution only for an image that it already has, so this comes after
    // SetImage.
    api.SetSourceResolution(dpi);
    return inUse;
}

Findings Recognise(TessBaseAPI& api, ReadingProgress& progress, bool reportsPercent)
{
    ETEXT_DESC monitor;
    // One pointer serves both callbacks: Tesseract hands it to `cancel`, and the progress callback
    // takes it from the monitor.
    monitor.cancel_this = &progress;
    monitor.cancel = [](void* watched, int) { return static_cast<ReadingProgress*>(watched)->isCancelled.load(); };
    if (reportsPercent)
        monitor.progress_callback2 = [](ETEXT_DESC* self, int, int, int, int) {
            static_cast<ReadingProgress*>(self->cancel_this)->percent = self->progress;
            return true;
        };

    const bool failed = api.Recognize(&monitor) != 0;
    // Checked before the result, so that a cancelled read ends in E_ABORT and not in the failure
    // below.
    progress.ThrowIfCancelled();
    if (failed)
        throw ComError{E_FAIL, L"The recogniser could not read the page."};
    const std::unique_ptr<ResultIterator> position(api.GetIterator());
    return position ? CollectFindings(*position) : Findings{};
}

Findings Read(TessBaseAPI& api, PageSegMode mode, const Raster& image, int dpi, ReadingProgress& progress)
{
    // Has to live until the findings are collected, since the iterator reads from the page that it
    // clears.
    const PageInUse inUse = SetPage(api, mode, image, dpi, progress);
    return Recognise(api, progress, false);
}

/// Lines are read level, and Tesseract turns only lines that run down the page.
bool StandsUpright(PageIterator layout)
{
    // Works on a copy, which leaves the caller's layout at the first block for BlocksOf. One
    // turned text block is enough to fail the page; a page without text passes.
    for (bool goesOn = !layout.Empty(RIL_BLOCK); goesOn; goesOn = layout.Next(RIL_BLOCK)) {
        Orientation orientation{};
        WritingDirection direction{};
        TextlineOrder order{};
        float skew = 0;
        layout.Orientation(&orientation, &direction, &order, &skew);
        const bool isText = !PTIsImageType(layout.BlockType()) && !PTIsLineType(layout.BlockType());
        if (isText && (orientation != ORIENTATION_PAGE_UP || direction == WRITING_DIRECTION_TOP_TO_BOTTOM))
            return false;
    }
    return true;
}

std::vector<LaidOutBlock> BlocksOf(PageIterator& layout, const Raster& page, const Raster& pageInk)
{
    std::vector<LaidOutBlock> blocks;
    // Made before the loop moves the layout on.
    const PageLines lines(layout, pageInk);
    size_t index = 0;
    // The index counts every block, pictures, rules and skipped ones too, so it stays the block's
    // place in the layout.
    for (bool goesOn = !layout.Empty(RIL_BLOCK); goesOn; goesOn = layout.Next(RIL_BLOCK), ++index) {
        const PolyBlockType type = layout.BlockType();
        if (PTIsImageType(type))
            blocks.push_back({{FoundBlock::Kind::Picture, RectOf(layout, RIL_BLOCK)}});
        else if (PTIsLineType(type))
            blocks.push_back({{FoundBlock::Kind::Rule, RectOf(layout, RIL_BLOCK)}});
        else if (!layout.Empty(RIL_TEXTLINE))
            blocks.push_back({{FoundBlock::Kind::Text, RectOf(layout, RIL_BLOCK)}, lines.OfBlock(index, page)});
    }
    return blocks;
}

} // namespace

void ReadingProgress::ThrowIfCancelled() const
{
    if (isCancelled)
        throw ComError{E_ABORT, L"The processing was cancelled."};
}

Recogniser::Recogniser(Languages languages) : m_languages(std::move(languages)), m_api(std::make_unique<TessBaseAPI>())
{
    std::string codes;
    // Tesseract wants the codes joined by plus signs: "eng" and "deu" become "eng+deu".
    for (const Language& language : m_languages)
        codes.append(codes.empty() ? "" : "+").append(language.code);

    // Our reader opens any name of the folder beside the engine; Tesseract's own search keeps its own way of reading.
    const std::string dataFolder = LanguageDataFolder(m_languages);
    const FileReader reader = dataFolder.empty() ? nullptr : ReadLanguageData;
    const bool started = m_api->Init(dataFolder.c_str(), 0, codes.c_str(), OEM_LSTM_ONLY, nullptr, 0, nullptr, nullptr,
                                     false, reader) == 0;

    // Tesseract is content when it finds any one of the languages.
    std::vector<std::string> loaded;
    // If the start failed, the list stays empty, and the first language is reported as missing.
    if (started)
        m_api->GetLoadedLanguagesAsVector(&loaded);
    for (const Language& language : m_languages)
        if (std::ranges::count(loaded, language.code) == 0)
            throw ComError{E_FAIL, L"The language \"" + std::wstring(language.name) +
                                       L"\" is not installed: Tesseract lacks " + platform::FromUtf8(language.code) +
                                       L".traineddata."};
}

// Defined here because the header only declares TessBaseAPI, and deleting it needs the whole type.
Recogniser::~Recogniser() = default;

Findings Recogniser::ReadPage(const Raster& page, int dpi, ReadingProgress& progress)
{
    const PageInUse inUse = SetPage(*m_api, PSM_AUTO, page, dpi, progress);
    return Recognise(*m_api, progress, true);
}

PageAnalysis Recogniser::AnalysePage(const Raster& page, int dpi, ReadingProgress& progress)
{
    const PageInUse inUse = SetPage(*m_api, PSM_AUTO, page, dpi, progress);
    const std::unique_ptr<PageIterator> layout(m_api->AnalyseLayout());
    // The layout analysis is given no monitor, so a cancelling meanwhile is noticed only here.
    progress.ThrowIfCancelled();
    if (!layout)
        return {};
    // Recognising the page goes on from the layout that was found.
    if (!StandsUpright(*layout))
        return {.findings = Recognise(*m_api, progress, true)};
    // The black and white image belongs to the page in use, so it is fetched before that is
    // cleared.
    return {.blocks = FindTables(BlocksOf(*layout, page, Raster(m_api->GetThresholdedImage())), page)};
}

std::vector<FoundWord> Recogniser::ReadLine(const FoundLine& line, int dpi, ReadingProgress& progress)
{
    std::vector<FoundWord> words;
    const PageSegMode mode = line.holdsSeveralLines ? PSM_SINGLE_BLOCK : PSM_SINGLE_LINE;
    for (FoundBlock& block : Read(*m_api, mode, line.image, dpi, progress)) {
        for (FoundWord& word : block.words) {
            // From the line's image to the page: with the place at (300, 500), a word at left 12
            // moves to 312, and a baseline of 20 to 520.
            word.rect = Moved(word.rect, line.place.left, line.place.top);
            word.baseline += line.place.top;
            // Inside lines read as a block, the recogniser finds where a line or a paragraph starts.
            word.startsLine = words.empty() || (line.holdsSeveralLines && word.startsLine);
            // The first word takes its paragraph start from the layout analysis, as a line read
            // alone cannot show it. `words` spans all blocks found, so a second block in a single
            // line starts nothing new.
            word.startsParagraph =
                words.empty() ? line.startsParagraph : line.holdsSeveralLines && word.startsParagraph;
            words.push_back(std::move(word));
        }
    }
    return words;
}

Findings Recogniser::ReadLines(const Raster& sample, int dpi, ReadingProgress& progress)
{
    return Read(*m_api, PSM_SINGLE_BLOCK, sample, dpi, progress);
}

void SilenceRecognisers()
{
    // `debug_file` is a global setting of Tesseract, so it outlasts this temporary instance and
    // holds for all later ones.
    TessBaseAPI().SetVariable("debug_file", "/dev/null");
}

} // namespace engine
