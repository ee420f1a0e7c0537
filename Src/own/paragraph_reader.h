#pragma once

#include "Src/own/read_context.h"
#include "platform/thread_pool.h"

namespace own {

/// What the paragraphs of one page have in common.
struct PageContext {
    IImageDocument* imageDoc = nullptr;
    /// Glyph bitmaps are cut from it.
    InterfacePtr<IImage> bwImage;
    /// With Chinese, Japanese or Korean among the languages, a word may begin with a symbol.
    bool isCjk = false;
    platform::ThreadPool pool{};
};

/// Appends a paragraph's words to the current result. An engine word is cut wherever its characters' attributes change.
/// False after a failure, which is logged; the words finished until then stay.
bool ReadParagraphWords(const ReadContext& context, PageContext& page, const TextBlockTraits& traits,
                        IParagraph& paragraph);

} // namespace own
