#pragma once

#include "vectorizer/points.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Depixelize {

/// A closed uniform quadratic B-spline.
class BSpline {
public:
    /// Whatever a user of the spline wants to be destroyed with it.
    struct Attachment {
        virtual ~Attachment() = default;
    };

    /// The polygon has at least two vertices.
    explicit BSpline(ContourView controlPolygon);
    BSpline(const BSpline&) = delete;
    BSpline& operator=(const BSpline&) = delete;
    virtual ~BSpline() = default;

    /// `points` without the repeats. Moving one of these points changes the spline.
    PointList ControlPolygon() const;

    /// Three more than `points`, evenly spaced from 0 to 1.
    std::vector<double> knots;
    /// The control polygon, and then its first two points again to close the curve.
    PointList points;
    /// Null, or `count` pairs of x and y that EvaluateBSpline reads in place of `points`.
    std::unique_ptr<double[]> rawPoints;
    uint32_t degree = 2;
    uint32_t count = 0;
    std::unique_ptr<Attachment> attachment;

private:
    std::vector<Point> m_pointStorage;
};

/// A figure to be drawn. It borrows its spline.
struct Shape {
    explicit Shape(const BSpline* outline) : spline(outline) {}
    Shape(const Shape&) = default;
    Shape& operator=(const Shape&) = default;
    virtual ~Shape() = default;

    const BSpline* spline;
};

/// De Boor's recursion. With the spline's degree as `level` and, as `index`, the last knot that is not above `t`, this
/// is the point of the curve at `t`.
Point EvaluateBSpline(const BSpline& spline, uint32_t level, uint32_t index, double t);

} // namespace Depixelize
