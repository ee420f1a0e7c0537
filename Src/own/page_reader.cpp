/*
 * Reads one recognised page into results.m_current: its words, pictures, rotation and, if asked,
 * separator lines. ReadPageResult empties the paint regions and the picture list and calls
 * ReadPage, which walks the layout with BlockWalk, then the separators, and applies the paint
 * modification last. The rotation has to be noted before the separators are read, because the page
 * angle decides their coordinates. Without a given page, the engine document must hold exactly one
 * and is cleared after the reading.
 */
#include "Src/own/page_reader.h"

#include "Src/own/failure_log.h"
#include "Src/own/page_image.h"
#include "Src/own/paragraph_reader.h"
#include "Src/own/rectangles.h"
#include "Src/own/text_tables.h"

#include <algorithm>
#include <cmath>

namespace own {
namespace {

/// Of two pictures with the same rectangle, the later one stays.
void DropContainedPictures(std::vector<PictureInfo>& pictures)
{
    for (auto picture = pictures.begin(); picture != pictures.end();) {
        const auto encloses = [&](const PictureInfo& other) {
            // The address test keeps a picture from being dropped for enclosing itself.
            return &other != &*picture && Contains(other.rect, picture->rect);
        };
        // erase answers the element after the dropped one, so the iterator moves on in one branch
        // only.
        picture = std::ranges::any_of(pictures, encloses) ? pictures.erase(picture) : picture + 1;
    }
}

/// One walk over a page's text, picture and table blocks.
class BlockWalk {
public:
    // The black-and-white image and the language test are fetched once here and shared by all
    // paragraphs of the page.
    BlockWalk(const ReadContext& context, IImageDocument* imageDoc)
        : m_context(context), m_page{imageDoc, Take(imageDoc, &IImageDocument::get_BlackWhiteImage),
                                     NamesCjkLanguage(context.options.m_languages)}
    {}

    /// False when the host cancels.
    bool Run(ILayout* layout)
    {
        const auto layoutBlocks = Take(layout, &ILayout::get_layoutBlocks);
        const LONG count = Read(layoutBlocks, &IBlocks::get_Count);
        for (LONG index = 0; index < count; ++index) {
            // The host is asked before each top-level block; the cells of a table are read without
            // asking again. What was read before a cancel stays in the results.
            if (!m_context.options.GoesOn(L"The reading of the page's layout", Stage::Poll))
                return false;
            InterfacePtr<IBlock> layoutBlock;
            layoutBlocks->get_Element(index, &layoutBlock);
            DispatchBlock(layoutBlock);
        }
        // Done after the walk, because a later block may enclose a picture that was found earlier.
        if (m_context.options.m_extractMode.WantsPictures())
            DropContainedPictures(m_context.results.m_current.pictures);
        return true;
    }

private:
    void DispatchBlock(IBlock* block)
    {
        // A type that cannot be read counts as Unknown and is passed over. Separators are passed
        // over here too; ReadSeparatorBlocks reads them from a list of their own.
        switch (Read(block, &IBlock::get_Type, BlockType::Unknown)) {
        case BlockType::Text:
            return ReadTextBlock(Take(block, &IBlock::get_textBlock));
        case BlockType::Table:
            return ReadTableCells(Take(block, &IBlock::get_tableBlock));
        case BlockType::Picture:
            return ReadPictureBlock(block, PictureKind::Picture);
        case BlockType::Code:
            return ReadPictureBlock(block, PictureKind::Code);
        case BlockType::Drawing:
            return ReadPictureBlock(block, PictureKind::Drawing);
        default:
            return;
        }
    }

    void ReadTableCells(ITableBlock* table)
    {
        // The block of a cell goes back through DispatchBlock, so pictures and further tables
        // inside cells are read as well.
        ForEachElement(Take(table, &ITableBlock::get_tableCells),
                       [&](ITableCell& cell) { DispatchBlock(Take(&cell, &ITableCell::get_Block)); });
    }

    void ReadTextBlock(ITextBlock* textBlock)
    {
        const auto text = Take(textBlock, &ITextBlock::get_Text);
        if (!text)
            return;
        VARIANT_BOOL isInverted = VARIANT_FALSE;
        // A failure here throws and ends the whole walk, whereas a block without text is just
        // skipped.
        CHECK_HRESULT(L"pTxt->get_IsInverted(&isInverted)", text->get_IsInverted(&isInverted));

        const auto orientation = Take(text, &IText::get_textOrientation);
        const TextBlockTraits traits{Read(orientation, &ITextOrientation::get_Kind) == TextKind::Stacked,
                                     isInverted != VARIANT_FALSE, Read(orientation, &ITextOrientation::get_Rotation)};
        ForEachElement(Take(text, &IText::get_paragraphs),
                       [&](IParagraph& paragraph) { ReadParagraphWords(m_context, m_page, traits, paragraph); });
    }

    void ReadPictureBlock(IBlock* block, PictureKind kind)
    {
        if (!m_context.options.m_extractMode.WantsPictures())
            return;
        const auto region = Take(Take(block, &IBlock::get_pictureBlock), &IPictureBlock::get_Region);
        // The rectangle is stored unconverted, because PageImageWriter later uses it to clip and
        // paint the page image.
        if (const auto bounds = Take(region, &IRegion::get_BoundingRectangle))
            m_context.results.m_current.pictures.push_back({kind, ReadEdges(bounds.Get())});
    }

    const ReadContext& m_context;
    PageContext m_page;
};

bool ReadLayoutBlocks(const ReadContext& context, ILayout* layout, IImageDocument* imageDoc)
{
    // An exception in the walk stops here, so the words read until then stay and ReadPage can go
    // on to the separators.
    return Guarded(false, [&] { return BlockWalk(context, imageDoc).Run(layout); });
}

/// A line that stands alone is shortened by its thickness at both ends.
RECT Trimmed(const RECT& line, int64_t thickness)
{
    // Edges at 100 and 101 still count as vertical. With a thickness of 4, such a line from 10 to
    // 200 then runs from 14 to 196. The 64-bit difference cannot overflow.
    const bool isVertical = std::abs(int64_t{line.left} - line.right) <= 1;
    return isVertical ? Grown(line, 0, -thickness) : Grown(line, -thickness, 0);
}

void ReadSeparator(ISeparatorBlock* separator, bool standalone, IImageDocument* imageDoc, PageResult& page)
{
    constexpr double kNearlyStraightDegrees = 0.5;
    const auto coordConverter = Take(imageDoc, &IImageDocument::get_coordConverter);
    if (Read(separator, &ISeparatorBlock::get_Kind) != SeparatorKind::Solid)
        return;

    WordInfo line;
    line.isSeparator = true;
    line.rect = ReadEdges(separator);
    line.thickness = Read(separator, &ISeparatorBlock::get_Thickness);
    // Members of a separator group come with standalone false and keep their full length.
    if (standalone)
        line.rect = Trimmed(line.rect, line.thickness);
    // On a page within half a degree of straight, the line moves to host bitmap coordinates;
    // otherwise it stays as the engine gave it. The angle includes the quarter turns of
    // NoteRotation: 0.3 is converted, 0.3 - 90 = -89.7 is not.
    if (std::abs(page.angle) <= kNearlyStraightDegrees)
        ConvertRectCoordinates(coordConverter, line.rect, kToHostBitmap);
    // Separators share the word list, after the words of the page, and are told apart by
    // isSeparator.
    page.words.push_back(std::move(line));
}

void ReadSeparatorBlocks(ILayout* layout, IImageDocument* imageDoc, PageResult& page)
{
    ForEachElement(Take(layout, &ILayout::get_separatorBlocks), [&](IBlock& block) {
        const BlockType type = Read(&block, &IBlock::get_Type, BlockType::Unknown);
        if (type == BlockType::Separator)
            ReadSeparator(Take(&block, &IBlock::get_separatorBlock), true, imageDoc, page);
        else if (type == BlockType::SeparatorGroup)
            ForEachElement(Take(&block, &IBlock::get_separatorGroup),
                           [&](ISeparatorBlock& member) { ReadSeparator(&member, false, imageDoc, page); });
    });
}

InterfacePtr<IPage> OnlyPage(IDocument* document)
{
    const auto pages = Take(document, &IDocument::get_Pages);
    // The exception ends in the Guarded of ReadPageResult, before the document is cleared.
    if (Read(pages, &IFRPages::GetCount) != 1)
        throw std::wstring(L"invalide page counts from IFRPages::GetCount");
    InterfacePtr<IPage> page;
    pages->get_Element(0, &page);
    return page;
}

void NoteRotation(IImageDocument* imageDoc, Results& results)
{
    const Rotation rotation = Read(imageDoc, &IImageDocument::get_PageRotation, Rotation::Unknown);
    results.m_rotated = rotation != Rotation::None;
    // The turn is added to what the angle already holds: 1.5 becomes 91.5 here.
    if (rotation == Rotation::CounterClockwise)
        results.m_current.angle += 90.0;
    else if (rotation == Rotation::Clockwise)
        results.m_current.angle -= 90.0;
    else if (rotation == Rotation::UpsideDown)
        results.m_current.angle += 180.0;
}

void ReadPage(const ReadContext& context, IPage* page, bool withSeparators)
{
    const auto layout = Take(page, &IPage::get_layout);
    const auto imageDoc = Take(page, &IPage::get_ImageDocument);
    // An unknown colour type gives no image, and the page image size is then noted as 0 by 0.
    NotePageImageSize(TakeImage(imageDoc, ReadColourType(imageDoc)), context.results);
    if (context.options.m_correctSkew)
        NoteRotation(imageDoc, context.results);

    ReadLayoutBlocks(context, layout, imageDoc);
    if (withSeparators)
        ReadSeparatorBlocks(layout, imageDoc, context.results.m_current);
    // Painting waits until the blocks and separators are read, because it changes the image that
    // they are read from.
    if (!context.options.m_extractMode.IsWordsOnly())
        Tell(imageDoc, &IImageDocument::applyModification, context.engine.m_pPaintModify);
}

} // namespace

bool ReadPageResult(const ReadContext& context, IPage* page, bool withSeparators)
{
    return Guarded([&] {
        // Regions left from the page before would otherwise be painted onto this one.
        context.engine.m_pPaintModify->clearPaintRegions();
        // Just the pictures are emptied; words are appended to those that m_current already holds.
        context.results.m_current.pictures.clear();
        if (page) {
            ReadPage(context, page, withSeparators);
        } else {
            ReadPage(context, OnlyPage(context.engine.m_pFrDoc), withSeparators);
            // Cleared after ReadPage, which still works on the page and image of this document. A
            // page handed in by the caller leaves the document alone, as its other pages may still
            // be wanted.
            context.engine.ClearDocument();
        }
    });
}

} // namespace own
