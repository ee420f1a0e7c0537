#pragma once

#include "Src/own/engine_calls.h"
#include "Src/own/results.h"
#include "platform/thread_pool.h"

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

/// Outlines the jobs side by side, appends the glyphs to the word in their order, and empties the list. When it throws,
/// no task is running any more.
void CollectGlyphResults(std::vector<GlyphJob>& jobs, WordInfo& word, platform::ThreadPool& pool, uint32_t page);

} // namespace own
