/*
 * Reads and changes single bits in three fields of a record: the kind word, the row storage and
 * the attributes. The kind word holds the kind and KindFlag10 in its low byte and two more flags
 * in its high byte, so setting a kind and setting a flag affect each other only in the low byte.
 * More than one kind bit can be set at once; PlainKind then settles which one counts, while the Is
 * tests look at their own bit alone. None of these functions allocates, frees or converts rows.
 */
#pragma once

#include "image_kit/raster/raster_record.h"

#include <initializer_list>

// The kind and the flags of a record, which must not be null. A test answers the bit itself, so non-zero when set.

namespace kit {

/// Replaces the low byte of `kind`. The rows are not touched: it is up to the caller that they suit the new kind.
inline void SetKindByte(RasterImage* image, uint8_t value)
{
    // Flags in the high byte survive, but KindFlag10 lies in the low byte and is lost unless
    // `value` has it: 0x8012 with Gray8 becomes 0x8004.
    image->kind = static_cast<uint16_t>((image->kind & ~kKindByte) | value);
}

/// The one kind that the rows are read as, whatever other bits the kind word has; 0 for a record of no kind.
inline RasterKind PlainKind(const RasterImage& image)
{
    // The order decides when several bits are set: 0x0006 is Gray8, not Binary8. Bits1 and Rgb24
    // lead in the same order as in WithPixels, so both agree on the row layout.
    for (const RasterKind kind : {Bits1, Rgb24, Gray8, Binary8}) {
        if (image.kind & kind)
            return kind;
    }
    return RasterKind{};
}

/// Whether every pixel is either ink or not.
inline bool HoldsInk(const RasterImage& image)
{
    // Goes by PlainKind, so a word with both the Gray8 and Binary8 bits does not count as ink.
    return PlainKind(image) == Bits1 || PlainKind(image) == Binary8;
}

inline void RasterImage_SetKindBits1(RasterImage* image)
{
    SetKindByte(image, Bits1);
}

inline void RasterImage_SetKindBinary8(RasterImage* image)
{
    SetKindByte(image, Binary8);
}

inline void RasterImage_SetKindGray8(RasterImage* image)
{
    SetKindByte(image, Gray8);
}

inline void RasterImage_SetKindRgb24(RasterImage* image)
{
    SetKindByte(image, Rgb24);
}

// Both bits go in with one call, because a later SetKindByte with the kind alone would clear the
// flag.
inline void RasterImage_SetKindBinary8Flag10(RasterImage* image)
{
    SetKindByte(image, Binary8 | KindFlag10);
}

inline int RasterImage_IsBits1(const RasterImage* image)
{
    return image->kind & Bits1;
}

// Can be non-zero for an image whose PlainKind is another kind, as with 0x0006.
inline int RasterImage_IsBinary8(const RasterImage* image)
{
    return image->kind & Binary8;
}

inline int RasterImage_IsGray8(const RasterImage* image)
{
    return image->kind & Gray8;
}

inline int RasterImage_IsRgb24(const RasterImage* image)
{
    return image->kind & Rgb24;
}

inline void RasterImage_SetHalfResolution(RasterImage* image)
{
    image->kind |= HalfResolution;
}

inline void RasterImage_ClearHalfResolution(RasterImage* image)
{
    image->kind &= static_cast<uint16_t>(~HalfResolution);
}

// Answers 0x8000 when set, so test it against 0: compared with 1 it fails, and narrowed to a byte
// it becomes 0.
inline int RasterImage_IsHalfResolution(const RasterImage* image)
{
    return image->kind & HalfResolution;
}

inline void RasterImage_SetKindFlag4000(RasterImage* image)
{
    image->kind |= KindFlag4000;
}

inline void RasterImage_ClearKindFlag4000(RasterImage* image)
{
    image->kind &= static_cast<uint16_t>(~KindFlag4000);
}

inline int RasterImage_HasKindFlag4000(const RasterImage* image)
{
    return image->kind & KindFlag4000;
}

inline void RasterImage_ClearKindFlag10(RasterImage* image)
{
    image->kind &= static_cast<uint16_t>(~KindFlag10);
}

inline int RasterImage_HasKindFlag10(const RasterImage* image)
{
    return image->kind & KindFlag10;
}

// Must match how the rows were allocated: RasterImage_ReleaseRows picks the freeing function by
// this bit, and RowsFitKind measures the distance between rows only where it is set.
inline void RasterImage_SetRowsInOneBlock(RasterImage* image)
{
    image->rowStorage |= RowsInOneBlock;
}

inline void RasterImage_ClearRowsInOneBlock(RasterImage* image)
{
    image->rowStorage &= static_cast<uint8_t>(~RowsInOneBlock);
}

inline int RasterImage_HasRowsInOneBlock(const RasterImage* image)
{
    return image->rowStorage & RowsInOneBlock;
}

// From here on RasterImage_ReleaseRows frees the row table alone, whatever RowsInOneBlock says.
inline void RasterImage_SetRowsNotOwned(RasterImage* image)
{
    image->rowStorage |= RowsNotOwned;
}

// Hands the rows to the record: the next release frees them, as one block or row by row according
// to RowsInOneBlock, so that bit must be right by then.
inline void RasterImage_ClearRowsNotOwned(RasterImage* image)
{
    image->rowStorage &= static_cast<uint8_t>(~RowsNotOwned);
}

inline int RasterImage_HasRowsNotOwned(const RasterImage* image)
{
    return image->rowStorage & RowsNotOwned;
}

// CreateRecord sets this bit and kAttribute4 in each record it makes.
inline void RasterImage_SetAttribute1(RasterImage* image)
{
    image->attributes |= kAttribute1;
}

inline void RasterImage_ClearAttribute1(RasterImage* image)
{
    image->attributes &= static_cast<uint8_t>(~kAttribute1);
}

inline int RasterImage_HasAttribute1(const RasterImage* image)
{
    return image->attributes & kAttribute1;
}

inline void RasterImage_SetAttribute2(RasterImage* image)
{
    image->attributes |= kAttribute2;
}

inline void RasterImage_ClearAttribute2(RasterImage* image)
{
    image->attributes &= static_cast<uint8_t>(~kAttribute2);
}

inline int RasterImage_HasAttribute2(const RasterImage* image)
{
    return image->attributes & kAttribute2;
}

inline void RasterImage_SetAttribute4(RasterImage* image)
{
    image->attributes |= kAttribute4;
}

inline void RasterImage_ClearAttribute4(RasterImage* image)
{
    image->attributes &= static_cast<uint8_t>(~kAttribute4);
}

inline int RasterImage_HasAttribute4(const RasterImage* image)
{
    return image->attributes & kAttribute4;
}

inline void RasterImage_SetAttribute8(RasterImage* image)
{
    image->attributes |= kAttribute8;
}

inline void RasterImage_ClearAttribute8(RasterImage* image)
{
    image->attributes &= static_cast<uint8_t>(~kAttribute8);
}

inline int RasterImage_HasAttribute8(const RasterImage* image)
{
    return image->attributes & kAttribute8;
}

} // namespace kit
