/*
 * Writes the manager's current page as SVG, with one path element for each glyph of each word. The
 * page must have been recognised in a mode that yields outlines. Coordinates stay in pixels of the
 * page image, whose size becomes the view box.
 */
#include "examples/host/outline_drawing.h"

#include "examples/host/system.h"
#include "image_interface/ocr_image.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace host {
namespace {

namespace ocr = framework::core::ocr;

// The points count from the corner of the character's rectangle, so the path is moved there.
void DrawGlyph(std::ostream& svg, vek::IFreMgr& manager, size_t word, size_t glyph)
{
    const RECT place = manager.GetCharRect(word, glyph);
    svg << "<path transform=\"translate(" << place.left << ' ' << place.top << ")\" d=\"";

    const auto count = static_cast<int>(manager.GetGlyphPointCount(word, glyph));
    // Counts curve points only. After a move to A, the points A, B, C have positions 0, 1, 2 and
    // give "M A Q B C".
    int curvePoints = 0;
    for (int point = 0; point < count; ++point) {
        float x = 0;
        float y = 0;
        uint32_t op = ocr::BezierTo;
        manager.GetGlyphPathPoint(word, glyph, point, &x, &y, &op);

        // A segment is three points. SVG wants the last two, as the first is where the pen already is.
        if (op == ocr::MoveTo)
            svg << 'M' << x << ' ' << y;
        else if (const int position = curvePoints++ % 3; position > 0)
            svg << (position == 1 ? 'Q' : ' ') << x << ' ' << y;
        // Closing is a bit that comes along with a point's op, so it is tested apart and after the
        // point is written.
        if (op & ocr::CloseFigure)
            svg << 'Z';
    }
    svg << "\"/>\n";
}

} // namespace

void DrawOutlines(vek::IFreMgr& manager, const std::filesystem::path& path)
{
    uint32_t width = 0;
    uint32_t height = 0;
    manager.GetPageImageSize(&width, &height);

    std::ofstream svg(path);
    svg << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 )" << width << ' ' << height << "\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    for (size_t word = 0; word < manager.GetWordCount(); ++word)
        for (size_t glyph = 0; glyph < manager.GetGlyphCount(word); ++glyph)
            DrawGlyph(svg, manager, word, glyph);
    svg << "</svg>\n";
    // Also catches a file that could not be opened, as the writes to it do nothing and the stream
    // stays failed.
    if (!svg.flush())
        throw std::runtime_error("cannot write " + TextOf(path) + ": " + std::strerror(errno));
}

} // namespace host
