#pragma once

#include <array>
#include <cstdint>

namespace kit {

struct KitContext;

/// The most columns or rows that an image can have.
inline constexpr int kMaxImageSide = INT16_MAX;

inline constexpr uint8_t kBlack = 0;
inline constexpr uint8_t kWhite = 255;

enum RasterKind : uint8_t {
    Bits1 = 1,   ///< Eight pixels a byte, most significant bit first; a set bit is ink.
    Binary8 = 2, ///< A byte a pixel; non-zero is ink.
    Gray8 = 4,   ///< A byte a pixel; 255 is white.
    Rgb24 = 8,   ///< Red, green and blue, a byte each.
};

// Bits of RasterImage::kind beside the RasterKind.
inline constexpr uint16_t kKindByte = 0x00FF;
inline constexpr uint16_t KindFlag10 = 0x0010;
inline constexpr uint16_t KindFlag4000 = 0x4000;
inline constexpr uint16_t HalfResolution = 0x8000;

// Bits of RasterImage::rowStorage. With neither, every row is a block of its own.
inline constexpr uint8_t RowsInOneBlock = 1; ///< One block, which starts at row 0.
inline constexpr uint8_t RowsNotOwned = 2; ///< Someone else's buffer, which must outlive the record. Takes precedence.

// Bits of RasterImage::attributes, which the kit only carries along.
inline constexpr uint8_t kAttribute1 = 1;
inline constexpr uint8_t kAttribute2 = 2;
inline constexpr uint8_t kAttribute4 = 4;
inline constexpr uint8_t kAttribute8 = 8;

/// Masks for a byte of a Bits1 row, indexed by x % 8.
using BitMasks = std::array<uint8_t, 8>;
/// The pixel itself.
inline constexpr BitMasks kSetMasks = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};
/// All the others.
inline constexpr BitMasks kClearMasks = {0x7F, 0xBF, 0xDF, 0xEF, 0xF7, 0xFB, 0xFD, 0xFE};
/// The pixel and those left of it.
inline constexpr BitMasks kLeftMasks = {0x80, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC, 0xFE, 0xFF};

/// The kit's image. It owns its row table, its rows as `rowStorage` says, and `next`; it belongs to one thread at a
/// time.
struct RasterImage {
    int16_t width;
    int16_t height;
    int16_t xResolution; ///< Dots per inch.
    int16_t yResolution;
    uint8_t** rows; ///< `height` row pointers, or null.
    uint16_t kind;
    uint8_t attributes;
    uint8_t rowStorage;
    int16_t left; ///< The region box, edges included; the whole image at first.
    int16_t right;
    int16_t top;
    int16_t bottom;
    KitContext* context; ///< May be null.
    RasterImage* next;
    BitMasks setMasks;
    BitMasks clearMasks;
    BitMasks leftMasks;
};

} // namespace kit
