#pragma once

#include "engine/imaging/raster.h"
#include "engine/reading/findings.h"
#include "engine/reading/languages.h"

#include <atomic>
#include <optional>

namespace tesseract {
class TessBaseAPI;
}

namespace engine {

/// Between a thread that reads and one that watches it.
struct ReadingProgress {
    /// Set by the watcher; the reader then throws E_ABORT.
    std::atomic<bool> isCancelled = false;
    std::atomic<int> percent = 0;

    void ThrowIfCancelled() const;
};

/// A line of text that the layout analysis found, to be read on its own.
struct FoundLine {
    /// Cut from the page, with some room around the line's ink, and nothing but that ink on its own ground.
    Raster image;
    /// Where the image lies on the page.
    RECT place = {};
    bool startsParagraph = false;
    /// In a table, the index of the cell that the line lies in.
    int cell = -1;
    /// The image holds lines that cannot be read apart, which are read as a block.
    bool holdsSeveralLines = false;
};

struct LaidOutBlock {
    /// Without its words yet.
    FoundBlock block;
    /// In reading order; none but in text and table blocks.
    std::vector<FoundLine> lines = {};
};

/// What the layout analysis of a page found.
struct PageAnalysis {
    /// In reading order.
    std::vector<LaidOutBlock> blocks = {};
    /// Set instead when some text does not stand upright, which the lines alone do not show: the page is read whole.
    std::optional<Findings> findings = {};
};

/// Tesseract, loaded with some languages. One thread at a time may use it, and that thread must be one of our own.
class Recogniser {
public:
    /// Throws when the data of a language is not installed.
    explicit Recogniser(Languages languages);
    ~Recogniser();

    const Languages& LoadedLanguages() const { return m_languages; }

    /// Analyses the layout of a page, and reads its text.
    Findings ReadPage(const Raster& page, int dpi, ReadingProgress& progress);
    /// Analyses the layout of a page, and leaves the reading of its lines to the caller, where it can.
    PageAnalysis AnalysePage(const Raster& page, int dpi, ReadingProgress& progress);
    /// Reads a line that the analysis of its page found; the words are placed on the page.
    std::vector<FoundWord> ReadLine(const FoundLine& line, int dpi, ReadingProgress& progress);
    /// Reads an image as level lines of upright text, whatever it holds.
    Findings ReadLines(const Raster& sample, int dpi, ReadingProgress& progress);

private:
    Languages m_languages;
    std::unique_ptr<tesseract::TessBaseAPI> m_api;
};

/// Keeps Tesseract from writing to the console. Call it before the first recogniser is made.
void SilenceRecognisers();

} // namespace engine
