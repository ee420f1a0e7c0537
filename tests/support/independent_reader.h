#pragma once

// Documents as other people's software sees them: LibreOffice, python-docx, openpyxl and xlrd. The format is taken from
// the file's extension, texts are UTF-8, and a file that does not open throws.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace test {

/// The lines of all paragraphs, less the empty ones. A workbook gives "[name]" for each sheet and then its rows, with
/// tabs between the cells.
std::vector<std::string> ReadDocumentText(const std::filesystem::path& path);

/// Lengths are in points.
struct PrintedLine {
    int left = 0;
    int top = 0;
    int fontSize = 0;
    std::string text;

    friend std::ostream& operator<<(std::ostream& out, const PrintedLine& line)
    {
        return out << line.text << " in size " << line.fontSize << " at " << line.left << ", " << line.top;
    }
};

struct PrintedPage {
    int width = 0;
    int height = 0;
    std::vector<PrintedLine> lines;
};

/// An HTML, RTF, DOCX or PPTX file as LibreOffice lays it out.
std::vector<PrintedPage> PrintDocument(const std::filesystem::path& path);

} // namespace test
