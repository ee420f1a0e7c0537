#pragma once

// Documents as other people's software sees them: LibreOffice, python-docx, openpyxl and xlrd. The format is taken from
// the file's extension, texts are UTF-8, and a file that does not open throws.

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace test {

/// The lines of all paragraphs, less the empty ones. A workbook gives "[name]" for each sheet and then its rows, with
/// tabs between the cells.
std::vector<std::string> ReadDocumentText(const std::filesystem::path& path);

/// Tables, pictures and emphasis, one to a line, lengths in points:
/// - "table ROWS COLUMNS", and then "cell ROW COLUMN RULES TEXT" for each of its cells, where RULES tells by 1 or 0
///   whether the left, top, right and bottom edges are ruled ("????" where the reader cannot tell), and a line break
///   of the text is "\n";
/// - in a workbook, "sheet NAME", and "cell ROW COLUMN number|text VALUE" for each cell that is not empty;
/// - "picture WIDTH HEIGHT LEFT TOP" for a picture of a DOCX file, with "-" for the place of one in the flow of the
/// text;
/// - "printed WIDTH HEIGHT LEFT TOP" for a picture as LibreOffice prints the file;
/// - "run BOLD ITALIC TEXT" for each run of text that is not blank, BOLD and ITALIC being 1 or 0.
std::vector<std::string> ReadDocumentStructure(const std::filesystem::path& path);

/// Red, green and blue bytes for each pixel, row after row.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb = {};

    int At(int x, int y, int channel) const { return rgb[(static_cast<size_t>(y) * width + x) * 3 + channel]; }
};

/// The first page as LibreOffice prints it.
RgbImage RenderFirstPage(const std::filesystem::path& path, int dpi);

/// How far the colours of `picture` are from those of `page` where it stands with its top left corner at (left, top):
/// the largest difference of a channel's mean over a square of the picture, a few pixels inside its edges.
int WorstSquareDifference(const RgbImage& page, int left, int top, const RgbImage& picture, int square);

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
