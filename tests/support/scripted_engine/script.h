#pragma once

#include "engine/objects/image_objects.h"
#include "engine/objects/layout_records.h"
#include "engine_api/document.h"

#include <functional>

namespace test {

using namespace engine_api;

/// What the scripted engine is to do, and what it has seen. Every image that it opens becomes the page described here.
struct Script {
    engine::LayoutRecord layout;
    double skewValue = 0.0;
    Rotation rotation = Rotation::None;
    engine::AffineMap hostToPage;
    /// In place of the opened bitmap's own.
    std::optional<ColourType> colourType;
    /// What sampleColour finds and the colour image shows. Below half brightness the letters are light.
    COLORREF ground = kWhite;
    /// A glyph is a solid box that leaves a margin of this many pixels.
    static constexpr int kGlyphMargin = 2;
    int glyphBitsPerPixel = 1;

    struct Event {
        enum { Progress, Stage, Warning } kind;
        LONG value = 0;
    };
    /// Sent during Process.
    std::vector<Event> events;
    bool documentSendsEvents = true;
    /// Pages that a batch hands back beyond its images.
    int surplusPages = 0;

    /// Asked before each call, with its name; true fails the call with `failure`.
    std::function<bool(std::string_view name)> fails;
    platform::ComError failure{E_FAIL, L"scripted failure"};

    /// The name of each call, and for some their arguments: "put_CorrectSkewMode 48".
    std::vector<std::string> calls;
    /// Everything that applyModification has painted.
    std::vector<engine::PaintedRect> painted;
    std::vector<HBITMAP> bitmaps;
    int liveObjects = 0;
};

/// The scripted engine's third export. Without a script it serves empty pages.
using SetScriptFunction = void(Script* script);

} // namespace test
