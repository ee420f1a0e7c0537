/*
 * Presents a finished LayoutRecord through the layout interfaces. A caller walks down from the
 * layout to a list of blocks, then to one block, whose type decides which of its getters yields a
 * view and which yield null. Each view points at its piece of the shared record, so the record
 * must not change while views of it are in use. A table's cells are block records again, so the
 * walk can start over inside a cell.
 */
#include "engine/objects/layout_objects.h"

#include "engine/objects/region.h"
#include "engine/objects/text_objects.h"

namespace engine {
namespace {

// The block and its text are two interfaces on one TextRecord, so the same pointer is passed on.
class TextBlockView final : public RecordView<ITextBlock, TextRecord> {
public:
    using RecordView::RecordView;

    HRESULT get_Text(IText** text) override
    {
        return Answer(text, [&] { return MakeText(m_record); });
    }
};

// The record here is just the block's rectangle. Each call builds a new Region from it, so a
// caller may edit that region without touching the layout.
class PictureView final : public RecordView<IPictureBlock, RECT> {
public:
    using RecordView::RecordView;

    HRESULT get_Region(IRegion** region) override
    {
        return Answer(region, [&] { return Make<Region>(*m_record); });
    }
};

class CellView final : public RecordView<ITableCell, BlockRecord> {
public:
    using RecordView::RecordView;

    // Defined further down, because it needs BlockView, which needs TableView, which in turn needs
    // this class.
    HRESULT get_Block(IBlock** block) override;
};

class TableView final : public RecordView<ITableBlock, std::vector<BlockRecord>> {
public:
    using RecordView::RecordView;

    HRESULT get_tableCells(ITableCells** cells) override
    {
        // The record is the cell vector itself, so the list can share m_record directly.
        return Answer(cells, [&] { return Make<ListView<CellView>>(m_record); });
    }
};

class SeparatorView final : public RecordView<ISeparatorBlock, SeparatorRecord> {
public:
    using RecordView::RecordView;

    HRESULT get_Kind(SeparatorKind* kind) override { return Answer(kind, m_record->kind); }
    HRESULT get_Left(LONG* left) override { return Answer(left, m_record->ends.left); }
    HRESULT get_Top(LONG* top) override { return Answer(top, m_record->ends.top); }
    HRESULT get_Right(LONG* right) override { return Answer(right, m_record->ends.right); }
    HRESULT get_Bottom(LONG* bottom) override { return Answer(bottom, m_record->ends.bottom); }
    HRESULT get_Thickness(LONG* pixels) override { return Answer(pixels, m_record->thickness); }
};

class BlockView final : public RecordView<IBlock, BlockRecord> {
public:
    using RecordView::RecordView;

    HRESULT get_Type(BlockType* type) override { return Answer(type, m_record->type); }

    HRESULT get_textBlock(ITextBlock** text) override
    {
        return Answer(text, [&] { return ViewIf<TextBlockView>(Is(BlockType::Text), m_record->text); });
    }

    HRESULT get_pictureBlock(IPictureBlock** picture) override
    {
        // All three types carry nothing but a rectangle to show, so they share one view.
        const bool isPicture = Is(BlockType::Picture) || Is(BlockType::Code) || Is(BlockType::Drawing);
        return Answer(picture, [&] { return ViewIf<PictureView>(isPicture, m_record->rect); });
    }

    HRESULT get_tableBlock(ITableBlock** table) override
    {
        return Answer(table, [&] { return ViewIf<TableView>(Is(BlockType::Table), m_record->cells); });
    }

    HRESULT get_separatorBlock(ISeparatorBlock** separator) override
    {
        // ViewIf would not do here: its argument is evaluated for every block type, and a text
        // block normally has no separator at index 0 to fetch.
        return Answer(separator, [&] {
            return Is(BlockType::Separator) ? ViewOf<SeparatorView>(ElementAt(m_record->separators, 0))
                                            : InterfacePtr<SeparatorView>();
        });
    }

    HRESULT get_separatorGroup(ISeparatorGroup** group) override
    {
        using Group = ListView<SeparatorView>;
        // A group shows the whole vector of which a single separator uses only the first element.
        return Answer(group, [&] { return ViewIf<Group>(Is(BlockType::SeparatorGroup), m_record->separators); });
    }

private:
    bool Is(BlockType type) const { return m_record->type == type; }

    // Gives null when the block is of another type. The piece may be named regardless of type,
    // because every BlockRecord has all the fields, if only with default values.
    template <class View>
    InterfacePtr<View> ViewIf(bool applies, const typename View::Record& piece) const
    {
        return applies ? ViewOf<View>(piece) : InterfacePtr<View>();
    }
};

// The cell and its block share one BlockRecord.
HRESULT CellView::get_Block(IBlock** block)
{
    return Answer(block, [&] { return Make<BlockView>(m_record); });
}

class LayoutView final : public RecordView<ILayout, LayoutRecord> {
public:
    using RecordView::RecordView;

    HRESULT get_layoutBlocks(IBlocks** blocks) override
    {
        return Answer(blocks, [&] { return ViewOf<ListView<BlockView>>(m_record->blocks); });
    }

    HRESULT get_separatorBlocks(IBlocks** blocks) override
    {
        // These come from their own list and are not looked up among the layout's blocks, though
        // they are shown through the same BlockView.
        return Answer(blocks, [&] { return ViewOf<ListView<BlockView>>(m_record->separatorBlocks); });
    }
};

} // namespace

// The pointer must not be null, as the getters dereference it without a check.
InterfacePtr<ILayout> MakeLayout(std::shared_ptr<const LayoutRecord> layout)
{
    return Make<LayoutView>(std::move(layout));
}

} // namespace engine
