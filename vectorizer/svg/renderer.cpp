/*
 * Draws splines as SVG by turning each into a Bezier outline and appending all of them as figures
 * to one document. The figures stand between an opening and a closing empty shape, which makes
 * them parts of a single path.
 */
#include "vectorizer/svg/renderer.h"

#include "vectorizer/svg/document.h"
#include "vectorizer/svg/shapes.h"

namespace Depixelize {
namespace {

std::vector<svg::Point> Scaled(std::span<const Point> points, double scale)
{
    std::vector<svg::Point> scaled;
    scaled.reserve(points.size());
    for (const Point& point : points)
        scaled.push_back({point.x * scale, point.y * scale});
    return scaled;
}

} // namespace

void SVGRenderer::render(const std::string& fileName, std::span<const Shape> shapes) const
{
    std::vector<BezierOutline> outlines;
    outlines.reserve(shapes.size());
    for (const Shape& shape : shapes)
        outlines.push_back(EvaluateAtKnots(*shape.spline));
    RenderBezierOutlines(fileName, outlines);
}

void SVGRenderer::RenderBezierOutlines(const std::string& fileName, std::span<const BezierOutline> outlines) const
{
    const svg::Fill black(svg::Color(0, 0, 0));
    // The layout keeps its own scale of 1, because the points are scaled before they are appended.
    // At scale 10, a 20 by 30 image gives a 200 by 300 picture and (3, 4) becomes (30, 40).
    svg::Document document(fileName, {m_width * m_scale, m_height * m_scale});
    document.append(svg::EmptyShape(/*isOpening=*/true));
    for (const BezierOutline& outline : outlines) {
        svg::QuadraticBezier figure;
        figure.fill = black;
        figure.controlPoints = Scaled(outline.controls, m_scale);
        figure.endPoints = Scaled(outline.ends, m_scale);
        document.append(figure);
    }
    svg::EmptyShape closing(/*isOpening=*/false);
    closing.fill = black;
    // Has to follow the last figure, since it ends the path that the first shape opened.
    document.append(closing);
    document.save();
}

} // namespace Depixelize
