#pragma once

#include "Src/own/engine_calls.h"

#include <functional>

namespace own {

/// The character positions from a word's first up to the next word's first.
struct PositionRange {
    LONG first = 0;
    LONG end = 0;
};

/// Visits a paragraph's engine words in the order of their positions. Throws when the engine fails.
void ForEachEngineWord(IParagraph& paragraph, const std::function<void(IWord&, PositionRange)>& visit);

} // namespace own
