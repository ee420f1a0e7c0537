#pragma once

// A line of text as the recogniser is to see it: its own ink on its own ground, and nothing else that lay beside it.

#include "engine/reading/recogniser.h"

#include <tesseract/publictypes.h>

namespace tesseract {
class PageIterator;
}

namespace engine {

/// The room around a line's ink, as Tesseract gives its own line recogniser. The recogniser scales what it is given to
/// one height, so the room sways the letters that are a close call, such as an i or an l of large type on a 1-bit page.
constexpr int kLineMargin = 4;

/// Where the layout analysis places the object at a position, on the page.
RECT RectOf(const tesseract::PageIterator& position, tesseract::PageIteratorLevel level);

/// What the layout analysis gave one line.
struct LineInk {
    /// Around the line's components, on the page.
    RECT bounds = {};
    /// 1 bit, the size of `bounds`: the line's components, set.
    Raster mask;
    bool startsParagraph = false;
};

/// The lines of the text blocks of a page, each with the ink that the layout analysis gave it.
class PageLines {
public:
    /// `layout` is where the page's first block starts; `pageInk` is the page as the analysis thresholded it, 1 bit.
    PageLines(const tesseract::PageIterator& layout, const Raster& pageInk);

    /// The lines of the page's block of this index, in reading order, each on its own where it can be read so.
    /// Lines that overlap each other, and a line far taller than most of the page's, such as one that holds a drop
    /// cap, are read together as a block.
    std::vector<FoundLine> OfBlock(size_t block, const Raster& page) const;

private:
    /// None for a block without text.
    std::vector<std::vector<LineInk>> m_blocks;
    int m_usualHeight = 0;
};

/// The pixels of `place` on the page that lie on or right beside the set bits of the mask, which is the size of
/// `place`; elsewhere the ground right around them.
Raster InkUnder(const Raster& page, const RECT& place, const Raster& mask);

} // namespace engine
