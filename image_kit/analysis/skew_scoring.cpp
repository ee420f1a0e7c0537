/*
 * Finds the slope at which the most scan lines cross a box without touching ink. Scoring starts
 * from the level count, then traces a line from each row at each slope, upward and downward, and
 * keeps the best tally. Voting cuts a larger box into tiles, scores the ink box of each
 * well-filled tile and adds a weight to the slope it chose. The election then weighs the best
 * tilted slope against the level votes.
 */
#include "image_kit/analysis/skew_scoring.h"

#include "image_kit/geometry/ink_box.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace kit {
namespace {

// Rows are numbered downward, so a rising line subtracts.
constexpr int kUp = -1;
constexpr int kDown = 1;
constexpr int kHundredths = 100;

struct Scoring {
    /// What a slope is multiplied by to give hundredths of a column.
    int runUnit;
    /// A band of text is more than this many scan lines that met ink.
    int bandHits;
    bool countsEmptyColumns;
};

constexpr Scoring kTileScoring = {kHundredths, 20, true};
constexpr Scoring kRegionScoring = {1, 10, false};

// Dropped is a line that left the box before it met ink. It counts neither as clear nor as a hit.
enum class Trace { Clear, Hit, Dropped };

Trace TraceLine(uint8_t* const* rows, const KitRect& box, int y, int64_t run, int direction)
{
    int64_t moves = 0;
    // The column of the next move is worked out from the start of the line, so rounding does not
    // add up: a run of 250 moves at columns 2, 5 and 7.
    const auto nextMove = [&] { return run * (moves + 1) / kHundredths; };
    for (int column = 0; column < box.Width();) {
        if (column >= nextMove()) {
            ++moves;
            y += direction;
            if (y < box.top || y > box.bottom)
                return Trace::Dropped;
        }
        // The pixels up to the next move lie in one row and are tested together. With a run below
        // 100 the next move may already be due, and the lower bound of one column keeps the loop
        // advancing.
        const auto end = static_cast<int>(std::clamp<int64_t>(nextMove(), column + 1, box.Width()));
        if (RowHasInk(rows, y, box.left + column, box.left + end - 1))
            return Trace::Hit;
        column = end;
    }
    return Trace::Clear;
}

struct Tally {
    int clearLines = 0;
    int bands = 0;
};

Tally TraceAllLines(uint8_t* const* rows, const KitRect& box, int64_t run, int direction, int bandHits)
{
    Tally tally;
    for (int y = box.top, hits = 0; y <= box.bottom; ++y) {
        const Trace trace = TraceLine(rows, box, y, run, direction);
        hits += trace == Trace::Hit;
        tally.clearLines += trace == Trace::Clear;
        // Hits need not be consecutive, as a clear line resets them only when it closes a band.
        // With a limit of 20, 12 hits, a clear line, 9 hits and another clear line make one band.
        // Hits that no clear line follows make none.
        if (trace == Trace::Clear && hits > bandHits) {
            ++tally.bands;
            hits = 0;
        }
    }
    return tally;
}

int CountLevelLines(uint8_t* const* rows, const KitRect& box, bool countsEmptyColumns)
{
    int emptyRows = 0;
    for (int y = box.top; y <= box.bottom; ++y)
        emptyRows += !RowHasInk(rows, y, box.left, box.right);
    int emptyColumns = 0;
    for (int x = box.left; countsEmptyColumns && x <= box.right; ++x)
        emptyColumns += !ColumnHasInk(rows, x, box.top, box.bottom);
    // The larger count is taken, not the sum: 30 empty rows and 12 empty columns give 30.
    return std::max(emptyRows, emptyColumns);
}

bool IsScorable(uint8_t* const* rows, const KitRect* box, const int* slopes)
{
    return rows && box && slopes && box->left >= 0 && box->top >= 0 && box->Width() > 0 && box->Height() > 0;
}

int Score(uint8_t* const* rows, const KitRect& box, int* strength, std::span<const int> slopes, const Scoring& scoring)
{
    // Level starts as the winner with no bands, so its strength is 1.
    Tally best = {CountLevelLines(rows, box, scoring.countsEmptyColumns), 0};
    int winner = 0;
    // The slope is widened to 64 bits before it is multiplied by the unit.
    for (int index = 1; const int64_t slope : slopes) {
        for (const int direction : {kUp, kDown}) {
            const Tally tally = TraceAllLines(rows, box, slope * scoring.runUnit, direction, scoring.bandHits);
            // Only a strictly higher count wins, so a tie stays with level or the earlier slope.
            if (tally.clearLines > best.clearLines) {
                best = tally;
                winner = direction == kUp ? index : -index;
            }
        }
        ++index;
    }
    if (strength)
        *strength = best.bands + 1;
    return best.clearLines == 0 ? kNoSlope : winner;
}

int TileSide(int span, int mode)
{
    constexpr int kSmallestTile = 120;
    const int tilesAcross = mode == 1 ? 2 : mode == 2 ? 3 : 6;
    // A span of 600 in mode 0 would give tiles of 100. They are raised to 120, and five fit
    // across.
    return std::max(span / tilesAcross, kSmallestTile);
}

/// By slope, from the most steeply falling one.
using Votes = std::array<int, 2 * kTileSlopeCount + 1>;

int Elect(Votes votes)
{
    constexpr int kWeakMajority = 4;
    constexpr int kStrongMajority = 13;
    // Level sits in the middle of the votes and is taken out of this copy, or it could hide the
    // best tilted slope.
    const int level = std::exchange(votes[kTileSlopeCount], 0);
    const auto* winner = std::ranges::max_element(votes);
    // From 13 votes on, a slope needs only more than half the level votes: 13 beats 25, since 25 /
    // 2 is 12. With 4 to 12 votes it must exceed level outright.
    const bool wins = *winner >= kStrongMajority ? *winner > level / 2 : *winner >= kWeakMajority && *winner > level;
    return wins ? static_cast<int>(winner - votes.data()) - kTileSlopeCount : 0;
}

} // namespace

int Skew_ScoreTile(uint8_t* const* rows, const KitRect* box, int* strength, const int slopes[kTileSlopeCount])
{
    return IsScorable(rows, box, slopes) ? Score(rows, *box, strength, {slopes, kTileSlopeCount}, kTileScoring)
                                         : kNoSlope;
}

int Skew_ScoreRegion(uint8_t* const* rows, const KitRect* box, int* strength, const int runs[kRegionSlopeCount])
{
    return IsScorable(rows, box, runs) ? Score(rows, *box, strength, {runs, kRegionSlopeCount}, kRegionScoring)
                                       : kNoSlope;
}

int Skew_VoteTiles(uint8_t* const* rows, const KitRect* box, const int slopes[kTileSlopeCount], int mode)
{
    // A box too small for one tile gets no votes.
    if (!IsScorable(rows, box, slopes))
        return 0;
    const int tileWidth = TileSide(box->right - box->left, mode);
    const int tileHeight = TileSide(box->bottom - box->top, mode);
    Votes votes{};
    for (int top = box->top; top <= box->bottom - tileHeight; top += tileHeight) {
        for (int left = box->left; left <= box->right - tileWidth; left += tileWidth) {
            // The far edges of a rectangle are inclusive, so neighbouring tiles share a row or
            // column of pixels.
            KitRect ink = MakeRect(left, top, left + tileWidth, top + tileHeight);
            // Tiles with little text are left out: at 120 by 120, the ink must span more than 60
            // across and more than 40 down.
            if (!Rect_ShrinkToInk(rows, &ink) || ink.right - ink.left <= tileWidth / 2 ||
                ink.bottom - ink.top <= tileHeight / 3)
                continue;
            int strength = 0;
            if (const int slope = Skew_ScoreTile(rows, &ink, &strength, slopes); slope != kNoSlope)
                votes[kTileSlopeCount + slope] += strength + 1;
        }
    }
    return Elect(votes);
}

} // namespace kit
