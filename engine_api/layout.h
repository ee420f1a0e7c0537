#pragma once

#include "engine_api/text.h"

namespace engine_api {

struct IBlock;

enum class BlockType : ULONG {
    Text = 0,
    Picture = 1,
    Table = 2,
    /// Two further kinds of area that the library treats as pictures.
    Code = 3,
    Drawing = 6,
    Separator = 7,
    SeparatorGroup = 8,
    Unknown = 0xFFFFFFFF,
};

struct ITextBlock : IUnknown {
    virtual HRESULT get_Text(IText** text) = 0;
};

struct IPictureBlock : IUnknown {
    virtual HRESULT get_Region(IRegion** region) = 0;
};

struct ITableCell : IUnknown {
    /// What the cell holds: text, a picture or another table.
    virtual HRESULT get_Block(IBlock** block) = 0;
};

using ITableCells = ICollection<ITableCell>;

struct ITableBlock : IUnknown {
    virtual HRESULT get_tableCells(ITableCells** cells) = 0;
};

enum class SeparatorKind : LONG {
    Unknown = 0,
    /// The only kind that the library passes on.
    Solid = 1,
    Broken = 2,
};

/// A ruled line. The four coordinates are the ends of its centre line, so a vertical one has left equal to right.
struct ISeparatorBlock : IUnknown {
    virtual HRESULT get_Kind(SeparatorKind* kind) = 0;
    virtual HRESULT get_Left(LONG* left) = 0;
    virtual HRESULT get_Top(LONG* top) = 0;
    virtual HRESULT get_Right(LONG* right) = 0;
    virtual HRESULT get_Bottom(LONG* bottom) = 0;
    virtual HRESULT get_Thickness(LONG* pixels) = 0;
};

/// Lines that belong together, such as a frame.
using ISeparatorGroup = ICollection<ISeparatorBlock>;

/// An area of the page. Of the five views, all but the one for its type are null.
struct IBlock : IUnknown {
    virtual HRESULT get_Type(BlockType* type) = 0;
    virtual HRESULT get_textBlock(ITextBlock** text) = 0;
    virtual HRESULT get_pictureBlock(IPictureBlock** picture) = 0;
    virtual HRESULT get_tableBlock(ITableBlock** table) = 0;
    virtual HRESULT get_separatorBlock(ISeparatorBlock** separator) = 0;
    virtual HRESULT get_separatorGroup(ISeparatorGroup** group) = 0;
};

using IBlocks = ICollection<IBlock>;

struct ILayout : IUnknown {
    /// Text, pictures and tables, in reading order.
    virtual HRESULT get_layoutBlocks(IBlocks** blocks) = 0;
    /// Separators and their groups.
    virtual HRESULT get_separatorBlocks(IBlocks** blocks) = 0;
};

} // namespace engine_api
