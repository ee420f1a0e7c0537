#pragma once

#include "engine/export/document_model.h"

#include <span>
#include <string>
#include <vector>

namespace engine::writers {

struct Sheet {
    /// In ASCII.
    std::string name;
    /// Each cell is an index into the workbook's texts.
    std::vector<std::vector<size_t>> rows = {};
    /// In characters.
    std::vector<size_t> columnWidths = {};
};

struct Workbook {
    std::vector<Sheet> sheets;
    std::vector<std::wstring> texts;
};

/// A sheet for each page, a row for the lines at each height, a cell for each phrase. Text that is too much for a cell
/// goes on in the next one, and cells that are too many for a row in the next row.
Workbook MakeWorkbook(std::span<const Page> pages);

} // namespace engine::writers
