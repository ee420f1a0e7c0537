#pragma once

#include "Src/own/engine_objects.h"
#include "Src/own/options.h"
#include "Src/own/results.h"

namespace own {

/// What the readers need of the manager.
struct ReadContext {
    EngineObjects& engine;
    const Options& options;
    Results& results;
};

/// What the paragraphs of one text block have in common.
struct TextBlockTraits {
    /// Stacked text: the characters stand below each other.
    bool textTypeFlag = false;
    bool isInverted = false;
    Rotation rotation = Rotation::None;
};

} // namespace own
