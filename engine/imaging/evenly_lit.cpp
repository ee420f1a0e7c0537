#include "engine/imaging/evenly_lit.h"

#include "engine/imaging/tones.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <queue>
#include <vector>

namespace engine {
namespace {

/// Small enough to follow a shadow, and large enough that a tile of body text always holds some paper. A multiple of
/// four pixels, so that a tile's bytes lie in whole words of a row, in whatever order the words keep them.
constexpr int kTileSide = 32;
/// Light does not fall by more than this from one tile to the next: a tile that is darker than its neighbours by more
/// holds something dark, such as a picture, a band or a border.
constexpr int kStepPercent = 60;
/// Paper that is at least this share as light as its lightest part is lit evenly enough for one threshold.
constexpr int kEvenPercent = 85;

/// The light on the paper, one value a tile; 0 where it is not known.
struct LightMap {
    int columns = 0;
    int rows = 0;
    std::vector<float> light;

    float& At(int column, int row) { return light[static_cast<size_t>(row) * columns + column]; }
    float At(int column, int row) const { return light[static_cast<size_t>(row) * columns + column]; }

    /// The greatest value of the eight neighbours that `counts` takes by their index.
    template <typename Counts>
    float AroundOf(int column, int row, Counts counts) const
    {
        float greatest = 0;
        for (int y = std::max(row - 1, 0); y <= std::min(row + 1, rows - 1); ++y) {
            for (int x = std::max(column - 1, 0); x <= std::min(column + 1, columns - 1); ++x) {
                const size_t index = static_cast<size_t>(y) * columns + x;
                if ((x != column || y != row) && counts(index))
                    greatest = std::max(greatest, light[index]);
            }
        }
        return greatest;
    }
};

/// The lightest pixel of each tile that is mostly light, which is then the light on its paper, or on something flat.
/// Light letters on a dark ground leave their tiles unknown.
LightMap MeasureLight(const Raster& gray, const std::function<bool(const RECT&)>& isPage)
{
    LightMap map{gray.Width() / kTileSide, gray.Height() / kTileSide, {}};
    map.light.resize(static_cast<size_t>(map.columns) * map.rows);
    struct Tones {
        int darkest = 255;
        int lightest = 0;
        int sum = 0;
    };
    std::vector<Tones> tiles(map.columns);
    for (int row = 0; row < map.rows; ++row) {
        std::ranges::fill(tiles, Tones{});
        for (int y = row * kTileSide; y < (row + 1) * kTileSide; ++y) {
            const auto* bytes = reinterpret_cast<const l_uint8*>(gray.Row(y));
            for (Tones& tile : tiles) {
                const auto [darkest, lightest] = std::minmax_element(bytes, bytes + kTileSide);
                tile.darkest = std::min<int>(tile.darkest, *darkest);
                tile.lightest = std::max<int>(tile.lightest, *lightest);
                for (int x = 0; x < kTileSide; ++x)
                    tile.sum += bytes[x];
                bytes += kTileSide;
            }
        }
        for (int column = 0; column < map.columns; ++column) {
            const Tones& tile = tiles[column];
            const bool isMostlyLight = 2 * tile.sum >= (tile.darkest + tile.lightest) * kTileSide * kTileSide;
            const int left = column * kTileSide;
            const int top = row * kTileSide;
            const bool counts = !isPage || isPage({left, top, left + kTileSide, top + kTileSide});
            map.At(column, row) = isMostlyLight && counts ? static_cast<float>(tile.lightest) : 0;
        }
    }
    return map;
}

/// Forgets the tiles that are too much darker than a neighbour to be lit paper. A forgotten tile is held to have the
/// light of the neighbour that it was held against, which passes on through the tiles that are unknown, so that a dark
/// thing is forgotten from its edge inwards.
void ForgetDarkThings(LightMap& map)
{
    LightMap reach = map;
    std::vector<bool> passesOn(map.light.size());
    for (bool changed = true; changed;) {
        changed = false;
        for (int row = 0; row < map.rows; ++row) {
            for (int column = 0; column < map.columns; ++column) {
                float& light = map.At(column, row);
                const size_t index = static_cast<size_t>(row) * map.columns + column;
                if (light > 0) {
                    const float around = reach.AroundOf(column, row, [](size_t) { return true; });
                    if (100 * light < kStepPercent * around) {
                        light = 0;
                        reach.At(column, row) = around;
                        passesOn[index] = true;
                        changed = true;
                    }
                    continue;
                }
                const float passed = reach.AroundOf(column, row, [&](size_t neighbour) { return passesOn[neighbour]; });
                if (passed > reach.At(column, row)) {
                    reach.At(column, row) = passed;
                    passesOn[index] = true;
                    changed = true;
                }
            }
        }
    }
}

/// Gives each unknown tile the light of the nearest known one; false when none is known.
bool FillUnknown(LightMap& map)
{
    std::queue<std::pair<int, int>> known;
    for (int row = 0; row < map.rows; ++row)
        for (int column = 0; column < map.columns; ++column)
            if (map.At(column, row) > 0)
                known.emplace(column, row);
    if (known.empty())
        return false;
    while (!known.empty()) {
        const auto [column, row] = known.front();
        known.pop();
        for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            const int x = column + dx;
            const int y = row + dy;
            if (x >= 0 && x < map.columns && y >= 0 && y < map.rows && map.At(x, y) == 0) {
                map.At(x, y) = map.At(column, row);
                known.emplace(x, y);
            }
        }
    }
    return true;
}

/// Evens out the steps from tile to tile, which the light does not take.
LightMap Smoothed(const LightMap& map)
{
    LightMap smooth = map;
    for (int row = 0; row < map.rows; ++row) {
        for (int column = 0; column < map.columns; ++column) {
            float sum = 0;
            int count = 0;
            for (int y = std::max(row - 1, 0); y <= std::min(row + 1, map.rows - 1); ++y) {
                for (int x = std::max(column - 1, 0); x <= std::min(column + 1, map.columns - 1); ++x) {
                    sum += map.At(x, y);
                    ++count;
                }
            }
            smooth.At(column, row) = sum / static_cast<float>(count);
        }
    }
    return smooth;
}

/// Nothing when the light is even, or when no tile shows it.
std::optional<LightMap> MapUnevenLight(const Raster& gray, const std::function<bool(const RECT&)>& isPage)
{
    LightMap map = MeasureLight(gray, isPage);
    ForgetDarkThings(map);
    if (!FillUnknown(map))
        return std::nullopt;
    map = Smoothed(map);
    const auto [dimmest, brightest] = std::ranges::minmax(map.light);
    if (100 * dimmest >= kEvenPercent * brightest)
        return std::nullopt;
    return map;
}

/// Where a pixel lies between the middles of two tiles of a row or column.
struct Between {
    int first = 0;
    int second = 0;
    float towardsSecond = 0;
};

Between PlaceAmongTiles(int pixel, int tileCount)
{
    const float place =
        std::clamp((static_cast<float>(pixel) + 0.5f) / kTileSide - 0.5f, 0.0f, static_cast<float>(tileCount - 1));
    const auto first = static_cast<int>(place);
    return {first, std::min(first + 1, tileCount - 1), place - static_cast<float>(first)};
}

Raster Evened(const Raster& gray, const LightMap& map)
{
    // What each tile's pixels are multiplied by, which is spread smoothly between the tiles' middles.
    const float brightest = std::ranges::max(map.light);
    LightMap gains = map;
    for (float& gain : gains.light)
        gain = brightest / gain;
    std::vector<Between> places;
    places.reserve(gray.Width());
    for (int x = 0; x < gray.Width(); ++x)
        places.push_back(PlaceAmongTiles(x, map.columns));

    Raster evened(pixCreateTemplate(gray));
    std::vector<float> gainOfRow(map.columns);
    for (int y = 0; y < gray.Height(); ++y) {
        const Between row = PlaceAmongTiles(y, map.rows);
        for (int column = 0; column < map.columns; ++column) {
            const float above = gains.At(column, row.first);
            gainOfRow[column] = above + (gains.At(column, row.second) - above) * row.towardsSecond;
        }
        const l_uint32* source = gray.Row(y);
        l_uint32* target = evened.Row(y);
        for (int x = 0; x < gray.Width(); ++x) {
            const Between& column = places[x];
            const float left = gainOfRow[column.first];
            const float gain = left + (gainOfRow[column.second] - left) * column.towardsSecond;
            const float value = static_cast<float>(GET_DATA_BYTE(source, x)) * gain + 0.5f;
            SET_DATA_BYTE(target, x, static_cast<l_uint8>(std::min(value, 255.0f)));
        }
    }
    return evened;
}

} // namespace

Raster EvenlyLit(const Raster& page, const std::function<bool(const RECT&)>& isPage)
{
    if (page.Type() == ColourType::BlackWhite)
        return page;
    Raster gray = Converted(page, ColourType::Gray);
    if (gray.Width() < 2 * kTileSide || gray.Height() < 2 * kTileSide)
        return gray;
    const std::optional<LightMap> map = MapUnevenLight(gray, isPage);
    return map ? Evened(gray, *map) : gray;
}

} // namespace engine
