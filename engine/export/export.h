#pragma once

#include "engine/objects/layout_records.h"
#include "engine_api/document.h"

#include <filesystem>
#include <memory>
#include <span>

namespace engine {

/// A processed page, as the writers see it. The words of a paragraph are joined by ' ' within a line and by '\n'
/// between lines, or by nothing in scripts without spaces. Hebrew words run from left to right, as engine_api/text.h
/// says; all other text is in reading order.
struct ExportPage {
    /// The size of the page image, in pixels.
    int width = 0;
    int height = 0;
    int dpi = 300;
    std::shared_ptr<const LayoutRecord> layout;
};

/// Writes the pages' text. A failure throws ComError, and leaves an existing file as it was and no partial one.
void ExportPages(std::span<const ExportPage> pages, const std::filesystem::path& destination, FileExportFormat format,
                 PageSynthesisMode mode);

} // namespace engine
