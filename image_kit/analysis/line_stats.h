#pragma once

#include "image_kit/analysis/components.h"

namespace kit {

/// The characters of one line that served as samples of width and of height, and the box around them.
struct TextLineRecord {
    uint16_t avgWidth;
    uint16_t avgHeight;
    uint16_t widthCount;
    uint16_t heightCount;
    uint16_t minX;
    uint16_t minY;
    uint16_t maxX;
    uint16_t maxY;
};

struct TextLineStats {
    static constexpr int kMaxLines = 8;

    /// The first lines that have more than 4 samples of either kind.
    TextLineRecord lines[kMaxLines];
    TextLineRecord narrowest;
    TextLineRecord shortest;
    TextLineRecord widest;
    TextLineRecord tallest;
    /// The typical character size; 0 without samples.
    uint16_t meanWidth;
    uint16_t meanHeight;
    uint16_t widthSamples;
    uint16_t heightSamples;
    uint16_t lineCount;
};

/// 0 for a null argument, else 1.
int TextLineRecord_Copy(TextLineRecord* dest, const TextLineRecord* source);

/// Measures the characters, of 21 to 89 pixels, that follow one of like size on the same line. `stats` must be zeroed.
/// 0 for a null argument, else 1.
int Components_LineStats(const ComponentList* list, TextLineStats* stats);

} // namespace kit
