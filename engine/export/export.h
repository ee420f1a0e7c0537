#pragma once

#include "engine/objects/layout_records.h"
#include "engine_api/document.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>

namespace engine {

/// A part of a page image in colour: red, green and blue bytes for each pixel, row after row.
struct ColourPixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb = {};
};

/// A processed page, as the writers see it. The words of a paragraph are joined by ' ' within a line and by '\n'
/// between lines, or by nothing in scripts without spaces. Hebrew words run from left to right, as engine_api/text.h
/// says; all other text is in reading order.
struct ExportPage {
    /// The size of the page image, in pixels.
    int width = 0;
    int height = 0;
    int dpi = 300;
    std::shared_ptr<const LayoutRecord> layout;
    /// The pixels of rectangles inside the page image, one for each, which are the pictures. Without it the documents
    /// have none.
    std::function<std::vector<ColourPixels>(std::span<const RECT>)> pictures = {};
};

/// Writes the pages' text, tables and pictures. A failure throws ComError, and leaves an existing file as it was and no
/// partial one.
void ExportPages(std::span<const ExportPage> pages, const std::filesystem::path& destination, FileExportFormat format,
                 PageSynthesisMode mode);

} // namespace engine
