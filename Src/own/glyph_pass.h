#pragma once

#include "Src/own/engine_calls.h"
#include "Src/own/results.h"
#include "platform/thread_pool.h"

#include <deque>

namespace own {

/// A bitmap on loan from the engine. It is handed back and deleted, and its handle closed, when this goes.
class LentBitmap {
public:
    /// Borrows the bitmap of a handle, which may be null.
    explicit LentBitmap(InterfacePtr<IImageHandle> handle);
    LentBitmap(LentBitmap&&) noexcept = default;
    ~LentBitmap();

    /// Null when the engine lent none.
    HBITMAP Get() const { return m_pBitmap; }

private:
    InterfacePtr<IImageHandle> m_handle;
    HBITMAP m_pBitmap;
};

/// A character's bitmap that waits to be outlined.
struct GlyphJob {
    LentBitmap bitmap;
    int32_t baselineOffset = 0;
    /// The letter is the bitmap's set bits as it stands: light text on a dark ground.
    bool keepBits = false;
};

/// The outline of a 1-bit bitmap. Any other bitmap gives no points and a warning in the log for `page`.
std::vector<GlyphPoint> ConvertImageToPath(HBITMAP bitmap, bool keepBits, uint32_t page);

/// Outlines the glyphs of words side by side, while the words after them are read.
class GlyphOutliner {
public:
    /// Warnings name `page`.
    GlyphOutliner(platform::ThreadPool& pool, uint32_t page) : m_pool(pool), m_page(page) {}
    GlyphOutliner(const GlyphOutliner&) = delete;
    GlyphOutliner& operator=(const GlyphOutliner&) = delete;
    /// Waits for the outlines that are still being made.
    ~GlyphOutliner() = default;

    /// Starts outlining the glyphs of the word that will stand at `word` in the list given to Finish, and empties the
    /// jobs. When it throws, none of them is being outlined.
    void Start(std::vector<GlyphJob>& jobs, size_t word);

    /// Waits for every outline and appends each word's glyphs to it, in the order of its jobs. Answers the first
    /// failure, if there was one; the word that it befell is removed then, and so are all that follow it.
    std::exception_ptr Finish(std::vector<WordInfo>& words) noexcept;

private:
    struct Word {
        size_t index = 0;
        std::vector<GlyphJob> jobs;
        /// After the jobs, so that it waits for its tasks before they go.
        platform::TaskBatch<GlyphInfo> glyphs;
    };

    platform::ThreadPool& m_pool;
    const uint32_t m_page;
    /// A deque, since the tasks hold on to the jobs.
    std::deque<Word> m_words;
};

} // namespace own
