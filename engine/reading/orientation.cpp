/*
 * Judges from the symbols read with confidence whether a page is upright, and finds how it lies
 * when it is not. The densest patch of text is cut out and read as it lies, and only if that does
 * not look upright is it read in the three other ways. The way with the most legible symbols wins,
 * if it leads clearly.
 */
#include "engine/reading/orientation.h"

#include "engine/imaging/straightening.h"
#include "engine/objects/region.h"

#include <algorithm>

namespace engine {
namespace {

/// Text that is read the wrong way up seldom scores above this, and text that is read the right way seldom below.
constexpr LONG kConfidentScore = 80;

struct SymbolCount {
    size_t all = 0;
    /// Of confident words that stand upright.
    size_t legible = 0;
};

SymbolCount CountSymbols(const Findings& findings)
{
    SymbolCount count;
    // Words of a turned block count towards `all` but not as legible, so text on its side speaks
    // against an upright page.
    const auto countWords = [&](const std::vector<FoundWord>& words, Rotation rotation) {
        for (const FoundWord& word : words) {
            count.all += word.symbols.size();
            // A single symbol often reads as another when it is turned.
            if (rotation == Rotation::None && word.score >= kConfidentScore && word.symbols.size() > 1)
                count.legible += word.symbols.size();
        }
    };
    for (const FoundBlock& block : findings) {
        countWords(block.words, block.rotation);
        for (const FoundCell& cell : block.cells)
            countWords(cell.words, block.rotation);
    }
    return count;
}

LONG SizeOf(const RECT& rect)
{
    return std::max(rect.right - rect.left, rect.bottom - rect.top);
}

/// A square some words wide, where the letters stand most densely; empty when there are none.
RECT DensestText(const Raster& ink, int dpi)
{
    constexpr int kLettersToTheEdge = 14;
    constexpr size_t kPlacesTried = 100;
    // At 300 dpi, pieces from 7 to 300 pixels count as letters; smaller specks and larger pictures
    // or rules do not.
    const int smallestLetter = dpi / 40;
    const int largestLetter = dpi;

    std::vector<RECT> letters = ConnectedPieces(ink);
    std::erase_if(letters,
                  [&](const RECT& piece) { return SizeOf(piece) < smallestLetter || SizeOf(piece) > largestLetter; });
    if (letters.empty())
        return {};
    // Sorted by size, the middle element is the median letter: one of 20 pixels gives a reach of
    // 280.
    std::ranges::stable_sort(letters, {}, SizeOf);
    const LONG reach = kLettersToTheEdge * SizeOf(letters[letters.size() / 2]);

    RECT densest = {};
    ptrdiff_t most = 0;
    // Tries at most 100 squares, as each is held against every letter: 250 letters give a step of
    // 3 and 84 squares.
    for (size_t index = 0; index < letters.size(); index += letters.size() / kPlacesTried + 1) {
        const RECT square = Grown(letters[index], reach);
        const auto count =
            std::ranges::count_if(letters, [&](const RECT& letter) { return !IsEmpty(Intersection(letter, square)); });
        if (count > most) {
            most = count;
            densest = square;
        }
    }
    return Intersection(densest, ink.Bounds());
}

} // namespace

bool LooksUpright(const Findings& findings)
{
    const SymbolCount count = CountSymbols(findings);
    // More than two thirds must be legible. Findings without symbols give 0 > 0, and so do not
    // look upright.
    return 3 * count.legible > 2 * count.all;
}

Rotation DetectRotation(Recogniser& recogniser, const Raster& ink, int dpi, ReadingProgress& progress)
{
    constexpr size_t kLeastLead = 3;

    const RECT place = DensestText(ink, dpi);
    if (IsEmpty(place))
        return Rotation::None;
    const Raster sample = ink.Clipped(place);
    const Findings asItLies = recogniser.ReadLines(sample, dpi, progress);
    if (LooksUpright(asItLies))
        return Rotation::None;

    Rotation best = Rotation::None;
    // With 20 legible symbols as it lies, another way needs more than 33; with none, more than 3.
    // Later ways must then beat the best so far, and a tie keeps the earlier one.
    size_t toBeat = CountSymbols(asItLies).legible * 3 / 2 + kLeastLead;
    for (const Rotation lying : {Rotation::CounterClockwise, Rotation::Clockwise, Rotation::UpsideDown}) {
        const Findings turned = recogniser.ReadLines(SetUpright(sample, lying).raster, dpi, progress);
        if (const size_t legible = CountSymbols(turned).legible; legible > toBeat) {
            toBeat = legible;
            best = lying;
        }
    }
    return best;
}

} // namespace engine
