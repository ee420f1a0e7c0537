/*
 * Checks the scoring of slopes against a slow reference that follows scan lines one pixel at a
 * time. `Stripes` draws pages of known slope, `MeetsInk` traces one line, and `NaiveScore` picks
 * the slope with the most lines that cross the box without ink. The fast routines must agree with
 * it on the slope and on the strength. The other tests cover empty columns and the vote among
 * tiles.
 */
#include "image_kit/analysis/skew_scoring.h"
#include "image_kit/raster/box_walks.h"
#include "tests/image_kit/analysis/pages.h"
#include "tests/support/pictures.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <utility>

namespace kit {
namespace {

using namespace test;

constexpr int kSlopes[] = {9, 7, 6, 5, 4, 3, 2};
// These runs are in hundredths of a column, so 1430 changes row at columns 14, 28, 42 and 57. The
// values in `kSlopes` are whole columns and are multiplied by 100 before tracing.
constexpr int kRuns[] = {1430, 951, 712, 567, 470, 401, 349, 308, 275, 248, 225, 205, 188, 173, 160, 150};

/// Stripes 25 rows thick and 8 apart that climb one row every `run` columns, or fall for a negative one.
ImagePtr Stripes(int side, int run)
{
    const auto image = BlankPage(side, side);
    // Adding `side` keeps the sum from going negative when `run` is negative, where the remainder
    // would be negative as well and would wrongly count as ink.
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image->rows[y][x] = (side + y + x / run) % 33 < 25;
    return WithSeparateRows(*image);
}

/// Whether a scan line meets ink, found a pixel at a time; nothing when it leaves the box first.
std::optional<bool> MeetsInk(uint8_t** rows, const KitRect& box, int y, int run, int dy)
{
    for (int column = 0, step = 1; column < box.Width(); ++column) {
        // The step number is multiplied before the division, so the rounding does not add up along
        // the line.
        if (column >= run * step / 100) {
            y += dy;
            ++step;
        }
        // A line that leaves the box is neither clear nor a hit, so it must not be reported as
        // false.
        if (y < box.top || y > box.bottom)
            return std::nullopt;
        if (rows[y][box.left + column])
            return true;
    }
    return false;
}

/// The slope and its strength, for a box without empty rows or columns.
std::pair<int, int> NaiveScore(uint8_t** rows, const KitRect& box, std::span<const int> slopes, int unit, int bandHits)
{
    std::pair result(kNoSlope, 1);
    int best = 0;
    for (int candidate = 0; candidate < 2 * std::ssize(slopes); ++candidate) {
        // Slopes are tried in pairs, climbing first and then falling. A climbing line has a dy of
        // -1 and gives a positive result.
        const int dy = candidate % 2 == 0 ? -1 : 1;
        int clear = 0;
        int bands = 0;
        for (int y = box.top, hits = 0; y <= box.bottom; ++y) {
            const auto meetsInk = MeetsInk(rows, box, y, slopes[candidate / 2] * unit, dy);
            hits += meetsInk == true;
            clear += meetsInk == false;
            // A band is closed by a clear line once more than `bandHits` lines have met ink.
            // Smaller counts are not reset and carry over to the next clear line.
            if (meetsInk == false && hits > bandHits) {
                ++bands;
                hits = 0;
            }
        }
        // On a tie the earlier candidate stays, which the fast routines have to match.
        if (clear > best) {
            best = clear;
            result = {-dy * (candidate / 2 + 1), bands + 1};
        }
    }
    return result;
}

TEST(SkewScoring, AgreesWithATraceOfEveryPixel)
{
    for (const int run : {2, -3, 4, -5, 6, -7, 8, 9, -9}) {
        const auto image = Stripes(150, run);
        const KitRect box{3, 2, 141, 147};
        std::pair<int, int> score;
        score.first = Skew_ScoreTile(image->rows, &box, &score.second, kSlopes);
        EXPECT_EQ(score, NaiveScore(image->rows, box, kSlopes, 100, 20)) << run;
        // The sign is checked against the drawing itself, as both scorers could otherwise agree on
        // the wrong direction.
        EXPECT_GT(score.first * run, 0);
        score.first = Skew_ScoreRegion(image->rows, &box, &score.second, kRuns);
        EXPECT_EQ(score, NaiveScore(image->rows, box, kRuns, 1, 10)) << run;
    }
}

TEST(SkewScoring, EmptyColumnsCountForLevelInATileOnly)
{
    const auto image = BlankPage(40, 40);
    FillBox(*image, 0, 0, 10, 40);
    const KitRect box{0, 0, 39, 39};
    int strength = 0;
    // Thirty of the 40 columns are empty. The tile scorer calls that level, while the region
    // scorer finds no slope, and it accepts a null strength.
    EXPECT_EQ(Skew_ScoreTile(image->rows, &box, &strength, kSlopes), 0);
    EXPECT_EQ(strength, 1);
    EXPECT_EQ(Skew_ScoreRegion(image->rows, &box, nullptr, kRuns), kNoSlope);
}

TEST(SkewScoring, TilesElectASlopeUnlessTheBoxIsSmallOrMostlyLevel)
{
    const auto image = Stripes(500, -5);
    const KitRect box = BoxOfImage(*image);
    // A run of 5 is the fourth entry of `kSlopes` and the stripes fall, hence -4.
    for (const int mode : {0, 1, 2})
        EXPECT_EQ(Skew_VoteTiles(image->rows, &box, kSlopes, mode), -4) << mode;

    // The same stripes give 0 when the box is only 100 columns wide.
    const KitRect narrow{0, 0, 99, 499};
    EXPECT_EQ(Skew_VoteTiles(image->rows, &narrow, kSlopes, 0), 0);

    // Level stripes in all tiles but one.
    for (int y = 0; y < 500; ++y)
        for (int x = y > 120 ? 0 : 121; x < 500; ++x)
            image->rows[y][x] = y % 33 < 25;
    // Only the corner of 121 by 121 pixels still slopes, and the level tiles outvote it.
    EXPECT_EQ(Skew_VoteTiles(image->rows, &box, kSlopes, 0), 0);
}

} // namespace
} // namespace kit
