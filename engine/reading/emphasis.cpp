#include "engine/reading/emphasis.h"

#include "engine/objects/region.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace engine {
namespace {

/// The stems of book faces are about a tenth of their size, and those of bold faces about a sixth.
constexpr double kBoldStemPerEm = 0.125;
/// Italic and oblique faces lean by 10 to 15 degrees; upright letters seldom seem to lean by more than a few.
constexpr int kItalicDegrees = 6;
constexpr int kSteepestDegrees = 20;
/// How much better the columns of an italic word gather at its lean than at the opposite one.
constexpr double kClearlyLopsided = 1.05;

struct Run {
    int left;
    int right;
};

std::vector<Run> RunsOf(const Raster& ink, int y, const RECT& word)
{
    std::vector<Run> runs;
    const l_uint32* row = ink.Row(y);
    for (int x = word.left; x < word.right;) {
        if (!GET_DATA_BIT(row, x)) {
            ++x;
            continue;
        }
        const int left = x;
        while (x < word.right && GET_DATA_BIT(row, x))
            ++x;
        runs.push_back({left, x});
    }
    return runs;
}

bool Overlap(const Run& a, const Run& b)
{
    return a.left < b.right && b.left < a.right;
}

/// The pieces of strokes that run on from one row to the next, each one run in both.
class Strokes {
public:
    explicit Strokes(const Raster& ink, const RECT& word)
    {
        std::vector<Run> above = RunsOf(ink, word.top, word);
        for (int y = word.top + 1; y < word.bottom; ++y) {
            std::vector<Run> below = RunsOf(ink, y, word);
            for (const Run& run : below) {
                const auto meets = [&](const Run& other) { return Overlap(run, other); };
                const auto joined = std::ranges::find_if(above, meets);
                if (joined == above.end() || std::count_if(joined, above.end(), meets) != 1 ||
                    std::ranges::count_if(below, [&](const Run& other) { return Overlap(*joined, other); }) != 1)
                    continue;
                m_widths.push_back(run.right - run.left);
                AddEdge(joined->left - run.left);
                AddEdge(joined->right - run.right);
            }
            above = std::move(below);
        }
    }

    /// The median width of the strokes across the rows, which is that of most vertical strokes.
    double StemWidth()
    {
        if (m_widths.empty())
            return 0;
        const auto middle = m_widths.begin() + std::ssize(m_widths) / 2;
        std::ranges::nth_element(m_widths, middle);
        return *middle;
    }

    /// How far the edges of steep strokes move to the right from one row to the one above, on average. The two
    /// legs of an A or a v cancel out, and what is left is the slant of the face.
    double Lean() const { return m_edges > 0 ? static_cast<double>(m_shift) / static_cast<double>(m_edges) : 0; }

private:
    void AddEdge(int shift)
    {
        if (std::abs(shift) > kSteepShift)
            return;
        m_shift += shift;
        ++m_edges;
    }

    /// Edges that move further between rows belong to strokes that run across rather than up.
    static constexpr int kSteepShift = 1;

    std::vector<int> m_widths;
    long m_shift = 0;
    long m_edges = 0;
};

struct InkPixel {
    int x;
    int y;
};

std::vector<InkPixel> InkPixels(const Raster& ink, const RECT& word)
{
    std::vector<InkPixel> pixels;
    for (int y = word.top; y < word.bottom; ++y) {
        const l_uint32* row = ink.Row(y);
        for (int x = word.left; x < word.right; ++x)
            if (GET_DATA_BIT(row, x))
                pixels.push_back({x - word.left, y - word.top});
    }
    return pixels;
}

/// How sharply the ink gathers into columns once the rows are shifted back by a lean: the sum of the squared column
/// counts, which is largest where the stems stand upright.
double Sharpness(const std::vector<InkPixel>& pixels, const RECT& word, int degrees)
{
    const int height = word.bottom - word.top;
    const double lean = std::tan(degrees * std::numbers::pi / 180.0);
    const int shift = static_cast<int>(std::ceil(std::abs(lean) * height));
    std::vector<int> columns(static_cast<size_t>(word.right - word.left + 2 * shift + 1));
    for (const InkPixel& pixel : pixels) {
        const double x = pixel.x + shift - lean * (height - 1 - pixel.y);
        ++columns[static_cast<size_t>(std::lround(x))];
    }
    double sum = 0;
    for (const int count : columns)
        sum += static_cast<double>(count) * count;
    return sum;
}

struct ColumnLean {
    int degrees = 0;
    /// How much better the ink gathers at that lean than at the opposite one.
    double lopsidedness = 1;
};

ColumnLean LeanOfColumns(const Raster& ink, const RECT& word)
{
    const std::vector<InkPixel> pixels = InkPixels(ink, word);
    ColumnLean best;
    double sharpest = Sharpness(pixels, word, 0);
    for (int degrees = -kSteepestDegrees; degrees <= kSteepestDegrees; ++degrees) {
        if (const double sharpness = Sharpness(pixels, word, degrees); sharpness > sharpest) {
            sharpest = sharpness;
            best.degrees = degrees;
        }
    }
    best.lopsidedness = sharpest / Sharpness(pixels, word, -best.degrees);
    return best;
}

/// Each measure of the slant has words that mislead it: the columns, those of diagonal letters such as A and w; the
/// edges, those of round or broken ones such as s and k, and figures such as 2 and 7. The columns decide where they
/// are clear, and the edges where the columns at least lean the same way.
bool IsItalic(const Raster& ink, const RECT& word, const Strokes& strokes)
{
    const ColumnLean columns = LeanOfColumns(ink, word);
    if (columns.degrees >= kItalicDegrees && columns.lopsidedness >= kClearlyLopsided)
        return true;
    return columns.degrees > 0 && strokes.Lean() >= std::tan(kItalicDegrees * std::numbers::pi / 180);
}

} // namespace

Emphasis MeasureEmphasis(const Raster& ink, const RECT& word, double pixelsPerEm)
{
    const RECT within = Intersection(word, ink.Bounds());
    if (IsEmpty(within) || pixelsPerEm <= 0)
        return {};
    Strokes strokes(ink, within);
    return {.isBold = strokes.StemWidth() >= kBoldStemPerEm * pixelsPerEm, .isItalic = IsItalic(ink, within, strokes)};
}

} // namespace engine
