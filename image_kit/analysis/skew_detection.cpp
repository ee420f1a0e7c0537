/*
 * Estimates a page's skew in two passes over a private copy. Specks and components that are not
 * text are erased first, so that they do not block the scan lines. Tiles then vote for a coarse
 * slope, the copy is turned by it, and a second vote with flatter slopes measures what is left.
 * The sum of both angles is the answer. The fine slopes cover less than 5 degrees, so the second
 * vote depends on the turn before it.
 */
#include "image_kit/analysis/skew_detection.h"

#include "image_kit/analysis/component_editing.h"
#include "image_kit/analysis/skew_scoring.h"
#include "image_kit/geometry/bit_packing.h"
#include "image_kit/geometry/fixed_rotation.h"
#include "image_kit/geometry/ink_box.h"

#include <algorithm>
#include <cstdlib>

namespace kit {
namespace {

// The arrays run in parallel, one entry for each slope, with sines and cosines in ten-thousandths.
// A slope of 9 columns to a row is 6.34 degrees, with a sine of 0.1104 and a cosine of 0.9939.
struct SkewSlopeTable {
    int slopes[kTileSlopeCount];
    /// In hundredths of a degree.
    int angles[kTileSlopeCount];
    int sines[kTileSlopeCount];
    int cosines[kTileSlopeCount];
};

constexpr SkewSlopeTable kCoarse = {{9, 7, 6, 5, 4, 3, 2},
                                    {634, 813, 946, 1130, 1400, 1840, 2650},
                                    {1104, 1414, 1644, 1961, 2425, 3162, 4472},
                                    {9939, 9899, 9864, 9806, 9701, 9487, 8944}};
constexpr SkewSlopeTable kFine = {{60, 45, 35, 25, 18, 14, 12},
                                  {95, 127, 164, 229, 317, 409, 476},
                                  {167, 222, 286, 400, 555, 712, 830},
                                  {9999, 9998, 9996, 9992, 9985, 9975, 9965}};

constexpr int kMostComponents = 10000;

/// A table's value for a slope as the tiles answer it, which takes the slope's sign.
int Signed(const int (&values)[kTileSlopeCount], int slope)
{
    // Places count from 1, so -3 reads entry 2 of the table and negates it. kNoSlope would index
    // far outside the table, but a vote does not answer it.
    return slope == 0 ? 0 : slope > 0 ? values[slope - 1] : -values[-slope - 1];
}

/// Clears the pixels of 255 that have at most two such neighbours.
void RemoveSpecks(RasterImage& page)
{
    // The outermost pixels are skipped because they lack neighbours. Clearing happens in place, so
    // the pixels above and to the left have already been cleaned when they are read, and a line
    // one pixel thick can vanish as a whole.
    for (int y = 1; y < page.height - 1; ++y) {
        const uint8_t* above = page.rows[y - 1];
        uint8_t* row = page.rows[y];
        const uint8_t* below = page.rows[y + 1];
        for (int x = 1; x < page.width - 1; ++x) {
            if (row[x] == UINT8_MAX && above[x - 1] + above[x] + above[x + 1] + row[x - 1] + row[x + 1] + below[x - 1] +
                                               below[x] + below[x + 1] <=
                                           2 * UINT8_MAX)
                row[x] = 0;
        }
    }
}

bool IsFrameOrPicture(const ComponentRecord& c, const RasterImage& page)
{
    constexpr int kLargestCharacter = 300;
    const bool spansThePage = 3 * c.height > page.height || 3 * c.width > page.width;
    // Less than a sixth of the box is ink, as in a ruled frame. The product is taken in 64 bits so
    // that a large box cannot overflow.
    const bool isSparse = 6 * int64_t{c.pixelCount} < int64_t{c.width} * c.height;
    return (spansThePage && isSparse) || (c.height > kLargestCharacter && c.width > kLargestCharacter);
}

int MeanCharacterHeight(const ComponentList& list)
{
    // Lower components are left out so that dots and dust do not pull the mean down. If nothing
    // remains, the mean is 0 and no component counts as too small.
    constexpr int kSmallestCharacter = 10;
    int sum = 0;
    int count = 0;
    for (const ComponentRecord& component : list.Records()) {
        if (component.height >= kSmallestCharacter) {
            sum += component.height;
            ++count;
        }
    }
    return count > 0 ? sum / count : 0;
}

void KeepOnlyText(const ComponentList& list, RasterImage& page)
{
    const int meanHeight = MeanCharacterHeight(list);
    for (ComponentRecord& component : list.Records())
        if (IsFrameOrPicture(component, page) || 3 * std::max(component.height, component.width) < meanHeight)
            Component_Erase(&component, page.rows);
}

/// A page with less text gets fewer and larger tiles.
int TileMode(int componentCount)
{
    constexpr int kFewComponents = 420;
    constexpr int kManyComponents = 900;
    return componentCount < kFewComponents ? 1 : componentCount < kManyComponents ? 2 : 0;
}

int Vote(const RasterImage& page, const SkewSlopeTable& table, int mode)
{
    // The box is taken anew for each vote, as turning the page moves its ink.
    const KitRect box = InkBoxOrWhole(page);
    return Skew_VoteTiles(page.rows, &box, table.slopes, mode);
}

/// Positive angles are rounded up, and negative ones toward zero.
int ToHundredthsOfRadian(int hundredthsOfDegree)
{
    constexpr double kRoughPi = 3.14159;
    // 634 becomes 11.07 and is answered as 12, while -634 gives -11.
    return static_cast<int>(hundredthsOfDegree * kRoughPi / 180) + (hundredthsOfDegree > 0 ? 1 : 0);
}

} // namespace

int RasterImage_DetectSkew(const RasterImage* image)
{
    const ImagePtr page = UnpackedCopy(image);
    if (!page)
        return 0;
    RemoveSpecks(*page);
    const ComponentListPtr components = LabelImage(*page, kEightNeighbours).list;
    if (!components || components->count > kMostComponents)
        return 0;
    KeepOnlyText(*components, *page);

    const int mode = TileMode(components->count);
    const int coarse = Vote(*page, kCoarse, mode);
    // The sine carries the direction of the turn and the cosine is the same for both, hence the
    // absolute place.
    if (coarse != 0 &&
        !RasterImage_RotateFixed(page.get(), Signed(kCoarse.sines, coarse), kCoarse.cosines[std::abs(coarse) - 1]))
        return 0;
    const int fine = Vote(*page, kFine, mode);
    // A coarse place of 1 and a fine one of -2 give 634 - 127 = 507 hundredths of a degree, which
    // is answered as 9.
    return ToHundredthsOfRadian(Signed(kCoarse.angles, coarse) + Signed(kFine.angles, fine));
}

} // namespace kit
