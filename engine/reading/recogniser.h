#pragma once

#include "engine/imaging/raster.h"
#include "engine/reading/findings.h"
#include "engine/reading/languages.h"

#include <atomic>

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

/// Tesseract, loaded with some languages. One thread at a time may use it, and that thread must be one of our own.
class Recogniser {
public:
    /// Throws when the data of a language is not installed.
    explicit Recogniser(Languages languages);
    ~Recogniser();

    const Languages& LoadedLanguages() const { return m_languages; }

    /// Analyses the layout of a page, and reads its text.
    Findings ReadPage(const Raster& page, int dpi, ReadingProgress& progress);
    /// Reads an image as level lines of upright text, whatever it holds.
    Findings ReadLines(const Raster& sample, int dpi, ReadingProgress& progress);

private:
    Languages m_languages;
    std::unique_ptr<tesseract::TessBaseAPI> m_api;
};

/// Keeps Tesseract from writing to the console. Call it before the first recogniser is made.
void SilenceRecognisers();

} // namespace engine
