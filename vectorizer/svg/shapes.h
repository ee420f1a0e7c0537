#pragma once

#include "vectorizer/svg/layout.h"

#include <cstdint>
#include <string>
#include <vector>

namespace svg {

/// Anything that writes itself as SVG text.
struct Serializeable {
    virtual ~Serializeable() = default;
    virtual std::string toString(const Layout& layout) const = 0;
};

struct Color : Serializeable {
    /// Transparent.
    Color() = default;
    Color(int32_t red, int32_t green, int32_t blue) : transparent(false), r(red), g(green), b(blue) {}
    std::string toString(const Layout& layout) const override;

    bool transparent = true;
    int32_t r = 0;
    int32_t g = 0;
    int32_t b = 0;
};

struct Fill : Serializeable {
    explicit Fill(Color fillColor = {}) : color(std::move(fillColor)) {}
    std::string toString(const Layout& layout) const override;

    Color color;
};

struct Stroke : Serializeable {
    /// No stroke.
    Stroke() = default;
    Stroke(double lineWidth, Color lineColor) : width(lineWidth), color(std::move(lineColor)) {}
    std::string toString(const Layout& layout) const override;

    /// A negative width draws nothing.
    double width = -1.0;
    Color color;
};

struct Shape : Serializeable {
    /// Moves every point of the shape.
    virtual void offset(const Point& distance) = 0;

    Fill fill;
    Stroke stroke;
};

/// One end of a path element whose data the shapes in between supply. The closing end writes its fill.
struct EmptyShape : Shape {
    explicit EmptyShape(bool isOpening) : opening(isOpening) {}
    std::string toString(const Layout& layout) const override;
    void offset(const Point& /*distance*/) override {}

    bool opening;
};

/// The path data of one closed figure. Segment i runs from `endPoints[i]` by `controlPoints[i]` to `endPoints[i + 1]`.
struct QuadraticBezier : Shape {
    std::string toString(const Layout& layout) const override;
    void offset(const Point& distance) override;

    std::vector<Point> controlPoints;
    std::vector<Point> endPoints;
};

} // namespace svg
