/*
 * Turns shapes into SVG text, with the layout mapping coordinates and stroke widths on the way
 * out. A path is written in pieces: an opening EmptyShape, the data of one or more QuadraticBezier
 * figures, then a closing EmptyShape, whose fill covers them all.
 */
#include "vectorizer/svg/shapes.h"

#include "vectorizer/svg/markup.h"

namespace svg {
namespace {

// The trailing space keeps this pair apart from the next one.
std::string Coordinates(const Point& point, const Layout& layout)
{
    return FormatNumber(MapX(point.x, layout)) + ',' + FormatNumber(MapY(point.y, layout)) + ' ';
}

} // namespace

std::string Color::toString(const Layout& /*layout*/) const
{
    if (transparent)
        return "transparent";
    return "rgb(" + std::to_string(r) + ',' + std::to_string(g) + ',' + std::to_string(b) + ')';
}

std::string Fill::toString(const Layout& layout) const
{
    return Attribute("fill", color.toString(layout));
}

std::string Stroke::toString(const Layout& layout) const
{
    // Zero passes this test, so a zero width still writes both attributes.
    if (width < 0.0)
        return {};
    return Attribute("stroke-width", MapLength(width, layout)) + Attribute("stroke", color.toString(layout));
}

std::string EmptyShape::toString(const Layout& layout) const
{
    return opening ? OpenElement("path") + "d=\"" : "\" " + fill.toString(layout) + CloseEmptyElement();
}

std::string QuadraticBezier::toString(const Layout& layout) const
{
    if (endPoints.empty())
        return {};
    std::string data = 'M' + Coordinates(endPoints.front(), layout);
    // Needs one more end point than control points: two controls read endPoints[0] to
    // endPoints[2].
    for (size_t i = 0; i < controlPoints.size(); ++i)
        data += 'Q' + Coordinates(controlPoints[i], layout) + Coordinates(endPoints[i + 1], layout);
    return data + "Z ";
}

void QuadraticBezier::offset(const Point& distance)
{
    for (std::vector<Point>* points : {&controlPoints, &endPoints})
        for (Point& point : *points)
            point = {point.x + distance.x, point.y + distance.y};
}

} // namespace svg
