/*
 * Measures how far the text lines of a page lean, and turns pages level or upright. The slope from
 * MeasureSkew goes into Straightened, which returns the turned pixels with a map from source to
 * result coordinates. SourceArea inverts such a map to tell the source's pixels from the filled
 * corners, which CornersHidden paints over. Angles are clockwise and y grows downwards, so a
 * positive slope means lines that sink to the right.
 */
#include "engine/imaging/straightening.h"

#include "engine/imaging/evenly_lit.h"
#include "engine/imaging/tones.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

struct Lines {
    float degrees = 0;
    /// How sharply the lines stand out at that angle; 0 when they do not.
    float score = 0;
};

Lines FindHorizontalLines(const Raster& ink)
{
    // Leptonica distrusts a peak in the last steps of its sweep, so the sweep is wider than the promised 15 degrees.
    constexpr float kSweepRange = 17;
    constexpr float kSweepStep = 1;
    constexpr float kPrecision = 0.01f;
    constexpr float kMinConfidence = 1.2f;
    constexpr int kSweepReduction = 4;
    constexpr int kSearchReduction = 2;

    Lines lines;
    float confidence = 0;
    const bool failed = pixFindSkewSweepAndSearchScorePivot(ink, &lines.degrees, &confidence, &lines.score,
                                                            kSweepReduction, kSearchReduction, 0, kSweepRange,
                                                            kSweepStep, kPrecision, L_SHEAR_ABOUT_CENTER);
    // Leptonica's confidence is the ratio of the best score to the worst, so near 1 no angle
    // stands out. The empty result also drops whatever a failed search left in `lines`.
    if (failed || confidence < kMinConfidence)
        return {};

    // The search cannot tell lines that rise by less than one of its pixels to either side from level ones.
    const RECT bounds = InkBounds(ink, ink.Bounds());
    // On ink 1000 pixels wide, 0.2 degrees is a rise of 3.5 pixels, below the limit of 4, and
    // counts as level; 0.25 degrees gives 4.4 and is kept.
    if (std::abs(std::tan(lines.degrees * kRadiansPerDegree)) * (bounds.right - bounds.left) < 2 * kSearchReduction)
        lines.degrees = 0;
    // The score outlives a zeroed angle, so that level lines can still win against lines down the
    // page in MeasureSkew.
    return lines;
}

/// Turns clockwise about the centre.
Raster Rotated(const Raster& raster, double radians, COLORREF cornerColour)
{
    const auto angle = static_cast<float>(radians);
    if (raster.Type() == ColourType::Colour)
        return Raster(pixRotateAMColor(raster, angle, raster.ValueOf(cornerColour)));
    // Bits are turned as gray, which keeps the edges of the letters smooth.
    const Raster gray = Converted(raster, ColourType::Gray);
    return Converted(Raster(pixRotateAMGray(gray, angle, static_cast<l_uint8>(GrayOf(cornerColour)))), raster.Type());
}

} // namespace

Skew MeasureSkew(const Raster& tones, LONG mode)
{
    const Raster ink = InkOf(tones);
    const Lines across = mode & CSM_CorrectSkewByHorizontalText ? FindHorizontalLines(ink) : Lines{};
    const Lines down =
        mode & CSM_CorrectSkewByVerticalText ? FindHorizontalLines(Raster(pixRotateOrth(ink, 1))) : Lines{};
    const bool vertical = down.score > across.score;
    const double degrees = vertical ? down.degrees : across.degrees;
    // Leptonica gives the turn that levels the lines, which is opposite to their slope. Testing
    // for 0 avoids a negative zero.
    return {degrees == 0 ? 0.0 : -std::tan(degrees * kRadiansPerDegree), vertical};
}

MovedRaster Straightened(const Raster& page, double slope, COLORREF cornerColour)
{
    // Leptonica makes no turn that is smaller.
    constexpr double kLeastTurn = 0.001;
    const double angle = -std::atan(slope);
    if (std::abs(angle) <= kLeastTurn)
        return {page, {}};

    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    const auto margin = [&](int side, int otherSide) {
        // Half of what the turned side needs beyond its present length. For a page of 1000 by 2000
        // and a slope of 0.1, the width needs (995.04 + 199.01 - 1000) / 2 = 97.02, so 98 pixels
        // at either side; the height needs 45.
        const auto needed = static_cast<int>(std::ceil((side * cosine + otherSide * std::abs(sine) - side) / 2));
        // A long side next to a short one can shrink in turning, which makes the need negative.
        // The upper bound keeps the side and its two margins within kMaxRasterSide.
        return std::clamp(needed, 0, (kMaxRasterSide - side) / 2);
    };
    const int dx = margin(page.Width(), page.Height());
    const int dy = margin(page.Height(), page.Width());
    CheckRasterSize(page.Width() + 2 * dx, page.Height() + 2 * dy);
    const Raster framed(pixAddBorderGeneral(page, dx, dx, dy, dy, page.ValueOf(cornerColour)));

    // Leptonica turns about the centre that integer division gives, so the map has to round down
    // as well.
    const double centreX = std::floor(framed.Width() / 2.0);
    const double centreY = std::floor(framed.Height() / 2.0);
    const AffineMap toCentre{.dx = dx - centreX, .dy = dy - centreY};
    return {Rotated(framed, angle, cornerColour), toCentre.Then({cosine, -sine, centreX, sine, cosine, centreY})};
}

SourceArea::SourceArea(const AffineMap& fromSource, const RECT& source)
    : m_toSource(fromSource.Inverse()), m_clean(Grown(source, -2))
{}

bool SourceArea::Contains(int x, int y) const
{
    const double sourceX = m_toSource.xx * x + m_toSource.xy * y + m_toSource.dx;
    const double sourceY = m_toSource.yx * x + m_toSource.yy * y + m_toSource.dy;
    return sourceX >= m_clean.left && sourceX < m_clean.right && sourceY >= m_clean.top && sourceY < m_clean.bottom;
}

bool SourceArea::Contains(const RECT& rect) const
{
    // The area is convex.
    return Contains(rect.left, rect.top) && Contains(rect.right - 1, rect.top) &&
           Contains(rect.left, rect.bottom - 1) && Contains(rect.right - 1, rect.bottom - 1);
}

Raster CornersHidden(const MovedRaster& page, const RECT& source)
{
    const SourceArea area(page.fromSource, source);
    const auto isInside = [&](int x, int y) { return area.Contains(x, y); };

    Raster hidden(pixCopy(nullptr, page.raster));
    const COLORREF paper = PaperColour(hidden);
    const int width = hidden.Width();
    for (int y = 0; y < hidden.Height(); ++y) {
        int left = 0;
        int right = width;
        // A row crosses the convex area in one run at most, so each scan may stop at its first
        // hit. In a row that lies wholly outside, `left` reaches `width` and the first Fill covers
        // it all.
        while (left < right && !isInside(left, y))
            ++left;
        while (left < right && !isInside(right - 1, y))
            --right;
        hidden.Fill({0, y, left, y + 1}, paper);
        hidden.Fill({right, y, width, y + 1}, paper);
    }
    return hidden;
}

MovedRaster SetUpright(const Raster& page, Rotation lying)
{
    const double width = page.Width();
    const double height = page.Height();
    switch (lying) {
    case Rotation::CounterClockwise:
        // The number counts clockwise quarter turns. For a height of 200, the source's corner (0,
        // 0) goes to (200, 0), the top right of the result.
        return {Raster(pixRotateOrth(page, 1)), {0, -1, height, 1, 0, 0}};
    case Rotation::UpsideDown:
        return {Raster(pixRotateOrth(page, 2)), {-1, 0, width, 0, -1, height}};
    case Rotation::Clockwise:
        return {Raster(pixRotateOrth(page, 3)), {0, 1, 0, -1, 0, width}};
    default:
        return {page, {}};
    }
}

} // namespace engine
