#pragma once

#include "Src/fre_mgr.h"
#include "tests/support/rendered_text.h"

#include <leptonica/allheaders.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace test {

enum class PixelFormat : uint32_t { BlackWhite, Gray, Colour };

/// Rows of pixels, as a host holds them.
struct HostBitmap {
    uint32_t width;
    uint32_t height;
    uint32_t pitch;
    PixelFormat format;
    std::vector<uint8_t> rows;

    ZQImage Image() const { return {width, height, pitch, rows.data(), static_cast<uint32_t>(format)}; }
    /// As a file of a batch; not for gray.
    void WriteDump(const std::filesystem::path& path) const;
};

using PixPtr = std::shared_ptr<PIX>;

/// A colour image to compose pages on. Colours are 0x00BBGGRR.
class Canvas {
public:
    static constexpr uint32_t kBlack = 0x000000;
    static constexpr uint32_t kWhite = 0xFFFFFF;

    Canvas(int width, int height, uint32_t colour = kWhite);
    explicit Canvas(const GrayBitmap& text, uint32_t ink = kBlack, uint32_t ground = kWhite);
    /// Throws when the file is not an image.
    explicit Canvas(const std::filesystem::path& file);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    uint32_t& At(int x, int y) { return m_pixels[static_cast<size_t>(y) * m_width + x]; }
    uint32_t At(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_width + x]; }

    void Fill(const RECT& rect, uint32_t colour);
    void Draw(const GrayBitmap& text, int left, int top, uint32_t ink = kBlack, uint32_t ground = kWhite);
    /// Something like a dark photograph.
    void DrawPicture(const RECT& rect);
    /// Dims every pixel to the share of full light that falls on it, given where it lies as a share of the width and
    /// of the height.
    void Light(const std::function<double(double x, double y)>& share);

    GrayBitmap Gray() const;
    HostBitmap Bitmap(PixelFormat format = PixelFormat::Colour) const;
    PixPtr ToPix(PixelFormat format) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint32_t> m_pixels;
};

} // namespace test
