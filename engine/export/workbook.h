#pragma once

#include "engine/export/document_model.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::writers {

struct SheetCell {
    /// An index into the workbook's texts, or none for a number.
    std::optional<size_t> text = {};
    double number = 0;
    /// Of a number: an index into the workbook's number formats.
    size_t format = 0;
};

/// A picture that stands with its top left corner in a cell, at its own size.
struct SheetPicture {
    const Picture* picture;
    size_t row = 0;
    size_t column = 0;
};

struct Sheet {
    /// In ASCII.
    std::string name;
    std::vector<std::vector<SheetCell>> rows = {};
    /// In characters.
    std::vector<size_t> columnWidths = {};
    std::vector<SheetPicture> pictures = {};
};

struct Workbook {
    std::vector<Sheet> sheets;
    std::vector<std::wstring> texts;
    /// Codes such as "#,##0.00", which show a number as the page had it.
    std::vector<std::string> numberFormats;
};

/// A sheet for each page, a row for the lines at each height, a cell for each phrase. A table has a row of cells for
/// each of its own, and a cell that holds a number holds it as a number. Text that is too much for a cell goes on in
/// the next one, and cells that are too many for a row in the next row. `pages` must outlive the workbook.
Workbook MakeWorkbook(std::span<const Page> pages);

} // namespace engine::writers
