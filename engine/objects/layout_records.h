#pragma once

// What was found on a page, as plain data. engine_api/text.h and engine_api/layout.h give the meanings.

#include "engine_api/layout.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

using namespace engine_api;

struct VariantRecord {
    std::wstring text;
    LONG score = 0;
};

/// One character position of a paragraph.
struct CharRecord {
    RECT rect = {};
    LONG baseline = 0;
    /// None are handed out for an empty list.
    std::vector<VariantRecord> variants = {};
    std::optional<RECT> region = {};
    LONG language = kEnglish;
    std::wstring fontName = {};
    LONG fontSize = 0;
    LONG auxSize = 0;
    ULONG paramA = 0;
    LONG paramB = 1;
    bool isBold = false;
    bool isItalic = false;
    bool thirdWordFlag = false;
    bool isRaised = false;
    bool isLowered = false;
    bool upperCaseFlag = false;
    bool doubtFlag = false;
};

struct WordRecord {
    std::wstring text;
    LONG firstPosition = 0;
    RECT rect = {};
};

struct ParagraphRecord {
    std::wstring text = {};
    /// One for each wchar_t of the text.
    std::vector<CharRecord> characters = {};
    std::vector<WordRecord> words = {};
    COLORREF background = kNoColour;
};

struct TextRecord {
    std::vector<ParagraphRecord> paragraphs = {};
    bool isInverted = false;
    TextKind kind = TextKind::Lines;
    Rotation rotation = Rotation::None;
};

struct SeparatorRecord {
    RECT ends = {};
    LONG thickness = 1;
    SeparatorKind kind = SeparatorKind::Solid;
};

/// Only the fields for its type are used.
struct BlockRecord {
    BlockType type = BlockType::Text;
    RECT rect = {};
    TextRecord text = {};
    std::vector<BlockRecord> cells = {};
    /// The one line of a separator, or the members of a group.
    std::vector<SeparatorRecord> separators = {};
    /// Of a table's cell, from 0.
    LONG row = 0;
    LONG column = 0;
};

struct LayoutRecord {
    std::vector<BlockRecord> blocks = {};
    std::vector<BlockRecord> separatorBlocks = {};
};

} // namespace engine
