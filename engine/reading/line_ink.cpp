#include "engine/reading/line_ink.h"

#include "engine/objects/region.h"

#include <tesseract/pageiterator.h>

#include <algorithm>
#include <array>
#include <numeric>

namespace engine {
namespace {

using namespace tesseract;

/// The recogniser reads the grey edges of the ink, which thresholding leaves outside the components.
constexpr int kEdge = 3;
/// How far around the ink its ground is taken from.
constexpr int kGroundReach = 3 * kEdge;
/// Lines of one block whose ink overlaps by more than this share of the lower line's height are not read apart.
constexpr double kTangledShare = 0.25;
/// The sizes of a mark that the analysis left out of every line and that is still read with the first line whose
/// rectangle holds it, as shares of the height of most lines: punctuation and accents, which the analysis may set
/// aside as noise where the page is specked. Specks are smaller, and letters larger.
constexpr std::array kMarkShare = {0.1, 0.3};
/// A line more than this many times as tall as most lines of the page holds more than one line of text.
constexpr double kTallLine = 1.6;

int HeightOf(const RECT& rect)
{
    return rect.bottom - rect.top;
}

/// Combines the image of something that lies at `rect` on the page with an image that lies at `place`.
void Combine(const Raster& image, const RECT& place, const Raster& part, const RECT& rect, int operation)
{
    pixRasterop(image, rect.left - place.left, rect.top - place.top, part.Width(), part.Height(), operation, part, 0,
                0);
}

LineInk InkOfLine(const PageIterator& line)
{
    LineInk ink{RectOf(line, RIL_TEXTLINE), {}, line.IsAtBeginningOf(RIL_PARA)};
    if (IsEmpty(ink.bounds))
        return ink;
    ink.mask = Raster::Create(ink.bounds.right - ink.bounds.left, HeightOf(ink.bounds), ColourType::BlackWhite);
    PageIterator symbol = line;
    do
        if (PIX* component = symbol.GetBinaryImage(RIL_SYMBOL))
            Combine(ink.mask, ink.bounds, Raster(component), RectOf(symbol, RIL_SYMBOL), PIX_SRC | PIX_DST);
    while (symbol.Next(RIL_SYMBOL) && !symbol.IsAtBeginningOf(RIL_TEXTLINE));

    // What a component encloses belongs to it: light letters on a dark band are the holes of the band.
    const Raster holes(pixHolesByFilling(ink.mask, 4));
    pixOr(ink.mask, ink.mask, holes);

    // A line whose components are not to be had is read from all that lies in its rectangle, as it was found.
    l_int32 isBlank = 0;
    pixZero(ink.mask, &isBlank);
    if (isBlank)
        pixSetAll(ink.mask);
    return ink;
}

std::vector<LineInk> InkOfLines(PageIterator line)
{
    std::vector<LineInk> lines;
    do
        if (LineInk ink = InkOfLine(line); !IsEmpty(ink.bounds))
            lines.push_back(std::move(ink));
    while (line.Next(RIL_TEXTLINE) && !line.IsAtBeginningOf(RIL_BLOCK));
    return lines;
}

/// Moves the marks of `unclaimed`, the page's ink that is in no line, that lie in the line's rectangle to the line.
void AddStrayMarks(LineInk& line, const Raster& unclaimed, int usualHeight)
{
    const Raster inside = unclaimed.Clipped(line.bounds);
    PIXA* pieces = nullptr;
    BOXA* boxes = pixConnComp(inside, &pieces, 8);
    const auto destroy = [&] {
        boxaDestroy(&boxes);
        pixaDestroy(&pieces);
    };
    if (!boxes || !pieces) {
        destroy();
        throw std::bad_alloc();
    }
    for (int index = 0; index < boxaGetCount(boxes); ++index) {
        BOX box{};
        boxaGetBoxGeometry(boxes, index, &box.x, &box.y, &box.w, &box.h);
        const int size = std::max(box.w, box.h);
        if (size < kMarkShare.front() * usualHeight || size > kMarkShare.back() * usualHeight)
            continue;
        PIX* piece = pixaGetPix(pieces, index, L_CLONE);
        pixRasterop(line.mask, box.x, box.y, box.w, box.h, PIX_SRC | PIX_DST, piece, 0, 0);
        pixDestroy(&piece);
    }
    destroy();
    Combine(unclaimed, unclaimed.Bounds(), line.mask, line.bounds, PIX_NOT(PIX_SRC) & PIX_DST);
}

/// The lower median, so that one tall line among two does not count.
int UsualHeight(std::vector<int> heights)
{
    if (heights.empty())
        return 0;
    const auto middle = heights.begin() + static_cast<ptrdiff_t>((heights.size() - 1) / 2);
    std::ranges::nth_element(heights, middle);
    return *middle;
}

/// The lines of a block that are read together, by the index of the first of them.
class LineGroups {
public:
    explicit LineGroups(size_t count) : m_first(count) { std::iota(m_first.begin(), m_first.end(), size_t{0}); }

    size_t FirstOf(size_t line)
    {
        while (m_first[line] != line)
            line = m_first[line] = m_first[m_first[line]];
        return line;
    }

    void Join(size_t a, size_t b)
    {
        const size_t one = FirstOf(a);
        const size_t other = FirstOf(b);
        m_first[std::max(one, other)] = std::min(one, other);
    }

private:
    std::vector<size_t> m_first;
};

bool AreTangled(const RECT& a, const RECT& b)
{
    const RECT overlap = Intersection(a, b);
    return overlap.left < overlap.right && HeightOf(overlap) > kTangledShare * std::min(HeightOf(a), HeightOf(b));
}

/// The middle value of the pixels under the mask, which is the size of the image; white where there are none.
l_uint32 GroundOf(const Raster& image, const Raster& around)
{
    l_int32 count = 0;
    pixCountPixels(around, &count, nullptr);
    if (count == 0)
        return image.ValueOf(kWhite);
    if (image.Type() == ColourType::BlackWhite) {
        const Raster dark(pixAnd(nullptr, image, around));
        l_int32 darkCount = 0;
        pixCountPixels(dark, &darkCount, nullptr);
        return image.ValueOf(2 * darkCount > count ? kBlack : kWhite);
    }
    // Leptonica answers the middle of a value's bin: 255.5 for white.
    const auto tone = [](l_float32 value) { return static_cast<BYTE>(std::clamp(value, 0.0F, 255.0F)); };
    l_float32 red = 0, green = 0, blue = 0;
    if (image.Type() == ColourType::Gray) {
        pixGetRankValueMasked(image, around, 0, 0, 1, 0.5, &red, nullptr);
        return tone(red);
    }
    pixGetRankValueMaskedRGB(image, around, 0, 0, 1, 0.5, &red, &green, &blue);
    return image.ValueOf(RGB(tone(red), tone(green), tone(blue)));
}

} // namespace

RECT RectOf(const PageIterator& position, PageIteratorLevel level)
{
    int left = 0, top = 0, right = 0, bottom = 0;
    position.BoundingBox(level, &left, &top, &right, &bottom);
    return {left, top, right, bottom};
}

PageLines::PageLines(const PageIterator& layout, const Raster& pageInk)
{
    PageIterator block = layout;
    for (bool goesOn = !block.Empty(RIL_BLOCK); goesOn; goesOn = block.Next(RIL_BLOCK)) {
        const PolyBlockType type = block.BlockType();
        const bool hasText = !PTIsImageType(type) && !PTIsLineType(type) && !block.Empty(RIL_TEXTLINE);
        m_blocks.push_back(hasText ? InkOfLines(block) : std::vector<LineInk>{});
    }

    std::vector<int> heights;
    for (const std::vector<LineInk>& lines : m_blocks)
        for (const LineInk& line : lines)
            heights.push_back(HeightOf(line.bounds));
    m_usualHeight = UsualHeight(std::move(heights));

    // The edges of a component that the analysis traced may differ by a pixel from the thresholded page.
    const Raster unclaimed(pixCopy(nullptr, pageInk));
    for (const std::vector<LineInk>& lines : m_blocks)
        for (const LineInk& line : lines)
            Combine(unclaimed, unclaimed.Bounds(), Raster(pixDilateBrick(nullptr, line.mask, kEdge, kEdge)),
                    line.bounds, PIX_NOT(PIX_SRC) & PIX_DST);
    for (std::vector<LineInk>& lines : m_blocks)
        for (LineInk& line : lines)
            AddStrayMarks(line, unclaimed, m_usualHeight);
}

std::vector<FoundLine> PageLines::OfBlock(size_t block, const Raster& page) const
{
    const std::vector<LineInk>& lines = m_blocks.at(block);
    LineGroups groups(lines.size());
    for (size_t a = 0; a < lines.size(); ++a)
        for (size_t b = a + 1; b < lines.size(); ++b)
            if (AreTangled(lines[a].bounds, lines[b].bounds))
                groups.Join(a, b);

    std::vector<FoundLine> found;
    for (size_t first = 0; first < lines.size(); ++first) {
        if (groups.FirstOf(first) != first)
            continue;
        std::vector<const LineInk*> members;
        RECT bounds = {};
        for (size_t line = first; line < lines.size(); ++line)
            if (groups.FirstOf(line) == first) {
                members.push_back(&lines[line]);
                bounds = Union(bounds, lines[line].bounds);
            }

        const RECT place = Intersection(Grown(bounds, kLineMargin), page.Bounds());
        const Raster mask = Raster::Create(place.right - place.left, HeightOf(place), ColourType::BlackWhite);
        for (const LineInk* member : members)
            Combine(mask, place, member->mask, member->bounds, PIX_SRC | PIX_DST);
        const bool isTall = HeightOf(bounds) > kTallLine * m_usualHeight;
        found.push_back({.image = InkUnder(page, place, mask),
                         .place = place,
                         .startsParagraph = lines[first].startsParagraph,
                         .holdsSeveralLines = members.size() > 1 || isTall});
    }
    return found;
}

Raster InkUnder(const Raster& page, const RECT& place, const Raster& mask)
{
    Raster image = page.Clipped(place);
    const Raster withEdges(pixDilateBrick(nullptr, mask, kEdge, kEdge));
    const Raster around(pixDilateBrick(nullptr, mask, kGroundReach, kGroundReach));
    pixSubtract(around, around, withEdges);
    pixInvert(withEdges, withEdges);
    pixSetMasked(image, withEdges, GroundOf(image, around));
    return image;
}

} // namespace engine
