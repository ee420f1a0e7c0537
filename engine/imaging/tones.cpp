/*
 * Converts images between colour types and decides which tones are ink and which are ground. Both
 * Converted and SeparateInk cut gray images at the level that Threshold finds in their histogram,
 * where pixels below the level turn black. InkOf then judges the ground by the share of black,
 * while SeparateInk compares a ground colour that the caller supplies. GroundColour and
 * PaperColour differ only in where they take samples; MedianColour picks from both.
 */
#include "engine/imaging/tones.h"

#include "engine/objects/region.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace engine {
namespace {

constexpr int kLevels = 256;
constexpr int kMidGray = kLevels / 2;
/// Tones that are closer than this are the grain of one surface.
constexpr double kMinContrast = 24.0;
/// Clear of the letters' soft edges.
constexpr int kFrameDistance = 3;

using Histogram = std::array<int64_t, kLevels>;

Histogram HistogramOf(const Raster& gray)
{
    Histogram histogram{};
    const int width = gray.Width();
    for (int y = 0; y < gray.Height(); ++y) {
        // GET_DATA_BYTE finds the pixel in Leptonica's 32-bit words whatever the byte order, which
        // plain byte access would not.
        l_uint32* row = gray.Row(y);
        for (int x = 0; x < width; ++x)
            ++histogram[GET_DATA_BYTE(row, x)];
    }
    return histogram;
}

/// The mean of the levels from `first` up to, but without, `last`.
std::optional<double> MeanLevel(const Histogram& histogram, int first, int last)
{
    int64_t count = 0;
    int64_t sum = 0;
    for (int level = first; level < last; ++level) {
        count += histogram[level];
        sum += histogram[level] * level;
    }
    // A range without pixels has no mean; Threshold takes that as a sign that there is only one
    // tone.
    return count ? std::optional(static_cast<double>(sum) / static_cast<double>(count)) : std::nullopt;
}

/// The lowest light level: halfway between the mean of the levels below it and the mean of the others.
int Threshold(const Raster& gray)
{
    const Histogram histogram = HistogramOf(gray);
    const auto isUsed = [](int64_t count) { return count > 0; };
    const auto darkest = std::ranges::find_if(histogram, isUsed) - histogram.begin();
    const auto lightest = histogram.rend() - std::find_if(histogram.rbegin(), histogram.rend(), isUsed) - 1;

    // Takes 80 pixels at level 40, 20 at 110 and 900 at 200: the start is 241 / 2 = 120, the means
    // are 54 and 200, and halfway is 127. The next round splits the pixels alike, gets 127 again
    // and stops.
    auto threshold = static_cast<int>(darkest + lightest + 1) / 2;
    for (int round = 0; round < kLevels; ++round) {
        const auto dark = MeanLevel(histogram, 0, threshold);
        const auto light = MeanLevel(histogram, threshold, kLevels);
        // One surface goes to one side as a whole: 256 lies above all levels and makes it black, 0
        // makes it white. Levels from 90 to 100 start at 95, their means are too close, and 95 is
        // below mid-gray, so the answer is 256.
        if (!dark || !light || *light - *dark < kMinContrast)
            return threshold < kMidGray ? kLevels : 0;
        const auto halfway = static_cast<int>(std::ceil((*dark + *light) / 2));
        if (std::exchange(threshold, halfway) == halfway)
            break;
    }
    return threshold;
}

COLORREF MedianColour(std::vector<COLORREF> colours)
{
    // One of the colours, rather than a mix: the library looks for a pixel that has it.
    const auto middle = colours.begin() + std::ssize(colours) / 2;
    // Needs at least one colour. Only brightness orders them, and the list is a copy because this
    // shuffles it.
    std::ranges::nth_element(colours, middle, {}, GrayOf);
    return *middle;
}

} // namespace

Raster Converted(const Raster& raster, ColourType type)
{
    if (raster.Type() == type)
        return raster;
    if (type == ColourType::Colour)
        return Raster(pixConvertTo32(raster));
    Raster gray = raster.Type() == ColourType::Gray ? raster : Raster(pixConvertTo8(raster, 0));
    return type == ColourType::Gray ? gray : Raster(pixThresholdToBinary(gray, Threshold(gray)));
}

Raster WithoutNeedlessColour(const Raster& raster)
{
    if (raster.Type() != ColourType::Colour)
        return raster;
    for (int y = 0; y < raster.Height(); ++y) {
        const l_uint32* row = raster.Row(y);
        for (int x = 0; x < raster.Width(); ++x) {
            const l_uint32 pixel = row[x];
            const l_uint32 red = pixel >> L_RED_SHIFT & 0xFF;
            if ((pixel >> L_GREEN_SHIFT & 0xFF) != red || (pixel >> L_BLUE_SHIFT & 0xFF) != red)
                return raster;
        }
    }
    return Converted(raster, ColourType::Gray);
}

bool IsMostlyBlack(const Raster& blackWhite)
{
    float share = 0;
    pixForegroundFraction(blackWhite, &share);
    return share > 0.5f;
}

Raster InkOf(const Raster& raster)
{
    Raster blackWhite = Converted(raster, ColourType::BlackWhite);
    // Inverts into a new image, since `blackWhite` may be the very raster that was handed in.
    return IsMostlyBlack(blackWhite) ? Raster(pixInvert(nullptr, blackWhite)) : blackWhite;
}

COLORREF GroundColour(const Raster& raster, const RECT& rect)
{
    const RECT inside = Intersection(rect, raster.Bounds());
    if (IsEmpty(inside))
        throw ComError{E_INVALIDARG, L"The rectangle lies outside the image."};
    // The rectangle (10, 20, 50, 30) gives the frame (7, 17, 53, 33), so columns 7 and 52 and rows
    // 17 and 32 are sampled. At the image's border the frame is cut off and runs along the border
    // itself.
    const RECT frame = Intersection(Grown(inside, kFrameDistance), raster.Bounds());
    std::vector<COLORREF> colours;
    for (int x = frame.left; x < frame.right; ++x)
        colours.insert(colours.end(), {raster.ColourAt(x, frame.top), raster.ColourAt(x, frame.bottom - 1)});
    for (int y = frame.top; y < frame.bottom; ++y)
        colours.insert(colours.end(), {raster.ColourAt(frame.left, y), raster.ColourAt(frame.right - 1, y)});
    return MedianColour(std::move(colours));
}

COLORREF PaperColour(const Raster& raster)
{
    constexpr int kGridLines = 64;
    std::vector<COLORREF> colours;
    // The step exceeds a 64th of the side, so at most 64 rows and 64 columns are read: a height of
    // 6400 gives steps of 101. Sides below 64 are read in full.
    for (int y = 0; y < raster.Height(); y += raster.Height() / kGridLines + 1)
        for (int x = 0; x < raster.Width(); x += raster.Width() / kGridLines + 1)
            colours.push_back(raster.ColourAt(x, y));
    return MedianColour(std::move(colours));
}

Patch SeparateInk(const Raster& raster, const RECT& rect, COLORREF ground)
{
    const Raster gray = Converted(raster.Clipped(rect), ColourType::Gray);
    const int threshold = Threshold(gray);
    // With a ground of 30 and letters of 220 the threshold is 125, so the ground came out black
    // and has to be inverted. A patch of one tone ends without ink either way: at 256 all is black
    // and gets inverted, at 0 nothing is black.
    Patch patch{Raster(pixThresholdToBinary(gray, threshold)), GrayOf(ground) < threshold};
    if (patch.isLightOnDark)
        pixInvert(patch.ink, patch.ink);
    return patch;
}

} // namespace engine
