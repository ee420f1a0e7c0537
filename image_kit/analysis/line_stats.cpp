/*
 * Gathers components into text lines and measures the usual character size of each line and of the
 * page. The components are taken in list order, and each candidate is compared with the one before
 * it to decide whether it continues the line or begins a lower one. Sizes collect in the current
 * line and reach the page's totals only when the line closes with enough samples.
 */
#include "image_kit/analysis/line_stats.h"

#include <algorithm>

namespace kit {
namespace {

constexpr int kSmallestSize = 20;
constexpr int kLargestSize = 90;
constexpr int kLeastSamples = 5;

bool MayBeCharacter(const ComponentRecord& c)
{
    // Accepts a width of up to one and a half times the height: 45 by 30 passes, 46 by 30 does
    // not.
    return !c.removed && 2 * c.width <= 3 * c.height && std::max(c.width, c.height) >= kSmallestSize &&
           std::max(c.width, c.height) <= kLargestSize;
}

/// Widths, or heights.
struct Samples {
    int64_t sum = 0;
    int64_t count = 0;

    // A single sample also answers 0, so the second size offered is not yet held against a mean.
    uint16_t Mean() const { return static_cast<uint16_t>(count > 1 ? sum / count : 0); }

    /// Takes a size that is like the one before it and like the others.
    bool Offer(int size, int previous)
    {
        const int mean = Mean();
        // After a size of 40, only 31 to 49 is taken, and with a mean of 40 also only 21 to 59.
        // Both limits are excluded, so 20 and 90 themselves are refused although MayBeCharacter
        // lets them through.
        if (size <= kSmallestSize || size >= kLargestSize || size <= previous / 2 + previous / 4 ||
            size >= previous + previous / 4 || (mean != 0 && (size <= mean / 2 || size >= mean + mean / 2)))
            return false;
        sum += size;
        ++count;
        return true;
    }

    /// Adds a line's samples to these if they are enough to count, and enters them in the line's record.
    bool Absorb(const Samples& line, uint16_t& average, uint16_t& sampleCount)
    {
        if (line.count < kLeastSamples)
            return false;
        // Sums are added, not averages, so long lines weigh more: 5 samples adding up to 200 and
        // 10 adding up to 600 give a page mean of 53.
        sum += line.sum;
        count += line.count;
        average = line.Mean();
        sampleCount = static_cast<uint16_t>(line.count);
        return true;
    }
};

class LineCollector {
public:
    explicit LineCollector(TextLineStats& stats) : m_stats(stats)
    {
        // Offer takes nothing of 90 or more, so the first line that counts replaces these. The
        // other fields are not reset here, and the caller must hand over zeroed statistics.
        m_stats.narrowest.avgWidth = kLargestSize;
        m_stats.shortest.avgHeight = kLargestSize;
    }

    void Add(const ComponentRecord& character, const ComponentRecord& previous)
    {
        // After a character on rows 100 to 140, one on 105 to 138 crosses the middle, 120, and is
        // sampled. One on 150 to 190 closes the line, itself unsampled, and one on 122 to 139 does
        // neither.
        const int middle = (previous.minY + previous.maxY) / 2;
        if (character.minY < middle && character.maxY > middle)
            Sample(character, previous);
        else if (character.minY > previous.maxY)
            CloseLine();
    }

    void Finish()
    {
        // The last line has no lower character after it to close it.
        CloseLine();
        m_stats.meanWidth = m_pageWidths.Mean();
        m_stats.meanHeight = m_pageHeights.Mean();
        m_stats.widthSamples = static_cast<uint16_t>(m_pageWidths.count);
        m_stats.heightSamples = static_cast<uint16_t>(m_pageHeights.count);
    }

private:
    struct Line {
        Samples widths;
        Samples heights;
        TextLineRecord record = {0, 0, 0, 0, UINT16_MAX, UINT16_MAX, 0, 0};
    };

    void Sample(const ComponentRecord& character, const ComponentRecord& previous)
    {
        // Both sizes are offered before either answer is tested, so a refused height does not keep
        // the width from being sampled.
        const bool tookHeight = m_line.heights.Offer(character.height, previous.height);
        const bool tookWidth = m_line.widths.Offer(character.width, previous.width);
        if (!tookHeight && !tookWidth)
            return;
        TextLineRecord& box = m_line.record;
        box.minX = std::min(box.minX, character.minX);
        box.minY = std::min(box.minY, character.minY);
        box.maxX = std::max(box.maxX, character.maxX);
        box.maxY = std::max(box.maxY, character.maxY);
    }

    void CloseLine()
    {
        // Guards the array of lines. Once it is full, further lines count neither in the page's
        // means nor among the extremes.
        if (m_stats.lineCount >= TextLineStats::kMaxLines)
            return;
        TextLineRecord& line = m_line.record;
        // Both averages are entered before the extremes are updated, because those copy the whole
        // record.
        const bool hasWidth = m_pageWidths.Absorb(m_line.widths, line.avgWidth, line.widthCount);
        const bool hasHeight = m_pageHeights.Absorb(m_line.heights, line.avgHeight, line.heightCount);
        if (hasWidth)
            UpdateExtremes(line, &TextLineRecord::avgWidth, m_stats.narrowest, m_stats.widest);
        if (hasHeight)
            UpdateExtremes(line, &TextLineRecord::avgHeight, m_stats.shortest, m_stats.tallest);
        if (hasWidth || hasHeight)
            m_stats.lines[m_stats.lineCount++] = line;
        m_line = {};
    }

    static void UpdateExtremes(const TextLineRecord& line, uint16_t TextLineRecord::*size, TextLineRecord& least,
                               TextLineRecord& most)
    {
        // Strict comparisons keep the earlier of two equal lines.
        if (line.*size < least.*size)
            least = line;
        if (line.*size > most.*size)
            most = line;
    }

    TextLineStats& m_stats;
    Line m_line;
    Samples m_pageWidths;
    Samples m_pageHeights;
};

} // namespace

int TextLineRecord_Copy(TextLineRecord* dest, const TextLineRecord* source)
{
    if (!dest || !source)
        return 0;
    *dest = *source;
    return 1;
}

int Components_LineStats(const ComponentList* list, TextLineStats* stats)
{
    if (!list || !stats)
        return 0;
    LineCollector lines(*stats);
    const ComponentRecord* previous = nullptr;
    for (const ComponentRecord& component : list->Records()) {
        if (!MayBeCharacter(component))
            continue;
        if (previous)
            lines.Add(component, *previous);
        // A candidate becomes the reference even if its sizes were refused, whereas components
        // that cannot be characters are passed over. The first candidate serves only as a
        // reference.
        previous = &component;
    }
    lines.Finish();
    // Answers 1 even when no line was found; the means are then 0.
    return 1;
}

} // namespace kit
