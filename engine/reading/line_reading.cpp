/*
 * Reads a page in two rounds on the recognisers: one task analyses the layout, then a task for
 * each line reads its words. The words are kept by line index, so the order in which tasks finish
 * does not matter, and are then moved into the blocks or cells that the analysis made. Findings
 * that the analysis already brings are returned at once, without a second round.
 */
#include "engine/reading/line_reading.h"

#include "engine/reading/recogniser_pool.h"

namespace engine {
namespace {

/// The layout analysis takes about a sixth of the time of a page.
constexpr int kAnalysedPercent = 15;
constexpr int kAllPercent = 100;

} // namespace

Findings ReadPageByLines(const Raster& page, int dpi, const Languages& languages, ReadingProgress& progress)
{
    // The lines will want a recogniser on every thread, and the analysis leaves time enough to load them.
    PageAnalysis analysis;
    std::vector<RecognitionTask> analysing(RecogniserThreads());
    analysing.front() = [&](Recogniser& recogniser) { analysis = recogniser.AnalysePage(page, dpi, progress); };
    RunOnRecognisers(languages, std::move(analysing), progress, kAnalysedPercent);
    if (analysis.findings)
        return std::move(*analysis.findings);

    std::vector<const FoundLine*> lines;
    for (const LaidOutBlock& laidOut : analysis.blocks)
        for (const FoundLine& line : laidOut.lines)
            lines.push_back(&line);
    // Sized before the tasks run, so that each writes to its own element and none moves another's.
    std::vector<std::vector<FoundWord>> wordsOfLines(lines.size());
    std::vector<RecognitionTask> tasks;
    for (size_t index = 0; index < lines.size(); ++index)
        tasks.emplace_back([&, index](Recogniser& recogniser) {
            wordsOfLines[index] = recogniser.ReadLine(*lines[index], dpi, progress);
        });
    RunOnRecognisers(languages, std::move(tasks), progress, kAllPercent);

    Findings findings;
    // Runs on across the blocks, in the same order in which `lines` was filled.
    auto read = wordsOfLines.begin();
    for (LaidOutBlock& laidOut : analysis.blocks) {
        FoundBlock& block = laidOut.block;
        for (size_t line = 0; line < laidOut.lines.size(); ++line, ++read) {
            const int cell = laidOut.lines[line].cell;
            std::ranges::move(*read, std::back_inserter(cell >= 0 ? block.cells.at(cell).words : block.words));
        }
        // A text block without words is dropped; blocks of other kinds stay even when empty.
        if (block.kind != FoundBlock::Kind::Text || !block.words.empty())
            findings.push_back(std::move(block));
    }
    return findings;
}

} // namespace engine
