#pragma once

// The size of type, told from the heights of the letters that a line holds.

#include "engine/imaging/raster.h"

#include <span>
#include <string>
#include <vector>

namespace engine {

/// What the letters of a line say of its em, in pixels.
class EmSamples {
public:
    /// One sample for each letter whose height is known, from its box of ink. `boxes` go with `symbols`; along a
    /// vertical line the letters' widths are their heights.
    void Add(std::span<const std::wstring> symbols, std::span<const RECT> boxes, bool isVertical);
    /// Those of another line of the same size.
    void Add(const EmSamples& other);
    /// The em of the line, or `fallback` when the line has no letter of a known height.
    double Em(double fallback) const;

private:
    std::vector<double> m_sure;
    /// Taken only where a line has no sure samples.
    std::vector<double> m_rough;
};

} // namespace engine
