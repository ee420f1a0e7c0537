#pragma once

#include "vectorizer/bezier_outline.h"
#include "vectorizer/bspline.h"

#include <cstdint>
#include <span>
#include <string>

namespace Depixelize {

/// Draws outlines into a file, to be looked at. A file that cannot be written is skipped in silence.
class Renderer {
public:
    virtual ~Renderer() = default;
    /// Without its dot.
    virtual std::string fileExtension() const = 0;
    virtual void render(const std::string& fileName, std::span<const Shape> shapes) const = 0;

    std::string MakeFileName(const std::string& base) const { return base + '.' + fileExtension(); }
};

/// Draws all outlines as the figures of one black path, so that holes show as holes.
class SVGRenderer : public Renderer {
public:
    /// Takes the size of the glyph image in pixels.
    SVGRenderer(uint32_t width, uint32_t height, double scale = 1.0) : m_width(width), m_height(height), m_scale(scale)
    {}

    std::string fileExtension() const override { return "svg"; }
    void render(const std::string& fileName, std::span<const Shape> shapes) const override;
    void RenderBezierOutlines(const std::string& fileName, std::span<const BezierOutline> outlines) const;

private:
    uint32_t m_width;
    uint32_t m_height;
    double m_scale;
};

} // namespace Depixelize
