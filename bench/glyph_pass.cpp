/*
 * Times a page of 4,000 glyph bitmaps outlined by a GlyphOutliner on a thread pool against the
 * same glyphs converted one by one on the calling thread. Both sides go through ReadPage, which
 * makes a new bitmap for each glyph, so that cost is in both times. It gathers the bitmaps into
 * words and passes each word's jobs to a callback. One side only starts them there and collects
 * the outlines with Finish after the last word; the other converts them on the spot.
 */
#include "Src/own/glyph_pass.h"
#include "bench/ratios.h"
#include "engine/objects/image_objects.h"
#include "platform/memory_bitmap.h"
#include "tests/support/rendered_text.h"

#include <algorithm>

namespace {

constexpr size_t kGlyphsOnPage = 4000;
constexpr size_t kWordLengths[] = {3, 7, 6, 4, 1, 6, 2, 5, 4, 4, 6, 3, 8, 6};

struct Glyph {
    int width;
    int height;
    std::vector<uint8_t> bits;
};

std::vector<Glyph> PackedGlyphs()
{
    std::vector<Glyph> glyphs;
    for (const test::GrayBitmap& glyph : test::RenderGlyphs(42)) {
        // ReadPage copies the rows as one run of bytes, so they are packed with the pitch of the
        // platform's bitmaps.
        const auto pitch = static_cast<int>(platform::MemoryBitmapPitch(glyph.width, glyph.height, 1));
        glyphs.push_back({glyph.width, glyph.height, PackBits(glyph, pitch, test::InkBit::Clear)});
    }
    return glyphs;
}

/// Lends the bitmaps of a page word by word, as an engine does, and has `outline` deal with each word as it is listed.
template <class Outline>
std::vector<own::WordInfo> ReadPage(const std::vector<Glyph>& glyphs, Outline outline)
{
    std::vector<own::WordInfo> words;
    std::vector<own::GlyphJob> jobs;
    for (size_t index = 0; index < kGlyphsOnPage; ++index) {
        const Glyph& glyph = glyphs[index % glyphs.size()];
        const auto bitmap = platform::CreateMemoryBitmap(glyph.width, glyph.height, 1);
        std::ranges::copy(glyph.bits, bitmap.rows);
        jobs.push_back({own::LentBitmap(engine::MakeImageHandle(bitmap.handle))});
        // The lengths repeat after 14 words and 65 glyphs. The second test closes the last word
        // early: 4,000 is 61 rounds and 35 glyphs, which fill eight more words and leave one glyph
        // for the ninth.
        if (jobs.size() == kWordLengths[words.size() % std::size(kWordLengths)] || index + 1 == kGlyphsOnPage) {
            outline(jobs, words.size(), words.emplace_back());
            jobs.clear();
        }
    }
    return words;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<Glyph> glyphs = PackedGlyphs();
    const auto sideBySide = [&] {
        // Made anew in each run, so starting and ending the threads counts as part of our time.
        platform::ThreadPool pool;
        own::GlyphOutliner outliner(pool, 0);
        std::vector<own::WordInfo> words =
            ReadPage(glyphs, [&](auto& jobs, size_t index, own::WordInfo&) { outliner.Start(jobs, index); });
        // Finish returns a failure instead of throwing it; thrown on, it stops the benchmark and
        // cannot pass for a quick run.
        if (const std::exception_ptr failure = outliner.Finish(words))
            std::rethrow_exception(failure);
    };
    const auto oneAfterAnother = [&] {
        ReadPage(glyphs, [](auto& jobs, size_t, own::WordInfo& word) {
            for (const own::GlyphJob& job : jobs)
                word.glyphs.push_back({.points = own::ConvertImageToPath(job.bitmap.Get(), job.keepBits, 0)});
        });
    };
    return bench::RunComparisons(argc, argv, "The glyph pass against outlining on one thread",
                                 {{"a page of 4,000 glyphs", sideBySide, oneAfterAnother}});
}
