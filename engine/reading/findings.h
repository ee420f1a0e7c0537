#pragma once

// What the recogniser says of a page, before it is held against the pixels.

#include "engine_api/text.h"

#include <string>
#include <vector>

namespace engine {

struct FoundWord {
    /// In reading order. A letter with its accents is one symbol.
    std::vector<std::wstring> symbols;
    RECT rect = {};
    /// From 0 to 100.
    LONG score = 0;
    LONG baseline = 0;
    /// From the descenders to the ascenders of its line, in pixels.
    float lineHeight = 0;
    LONG language = engine_api::kEnglish;
    bool isRightToLeft = false;
    bool startsLine = false;
    bool startsParagraph = false;
};

/// One box of a table's grid, empty or not.
struct FoundCell {
    RECT rect = {};
    /// From 0.
    int row = 0;
    int column = 0;
    std::vector<FoundWord> words = {};
};

struct FoundBlock {
    enum class Kind { Text, Picture, Rule, Table };

    Kind kind = Kind::Text;
    RECT rect = {};
    engine_api::Rotation rotation = engine_api::Rotation::None;
    bool isStacked = false;
    std::vector<FoundWord> words = {};
    /// A table's, row by row; its words are theirs.
    std::vector<FoundCell> cells = {};
    /// The rectangles of a table's own rules; none where it has none.
    std::vector<RECT> rules = {};
};

/// In reading order.
using Findings = std::vector<FoundBlock>;

} // namespace engine
