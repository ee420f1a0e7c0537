/*
 * Composes test pages in memory as 32-bit colours with red in the lowest byte, and turns them into
 * the forms that the library and Leptonica take. Drawing and lighting change the pixels in place;
 * Gray, Bitmap and ToPix leave the canvas as it is and build new images. Drawing is not clipped,
 * so rectangles and text must lie within the canvas.
 */
#include "tests/engine/canvas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace test {
namespace {

// Takes over the image, so it must not be destroyed elsewhere. The lambda is there because
// pixDestroy wants the address of a pointer.
PixPtr Owned(PIX* pix)
{
    if (!pix)
        throw std::runtime_error("Leptonica gave no image");
    return {pix, [](PIX* owned) { pixDestroy(&owned); }};
}

uint8_t Channel(uint32_t colour, int index)
{
    return static_cast<uint8_t>(colour >> 8 * index);
}

// Blends each channel apart: share 0 gives from, 255 gives to. From 0x00 to 0xFF with share 128
// gives 128.
uint32_t Mixed(uint32_t from, uint32_t to, int share)
{
    uint32_t colour = 0;
    for (int index = 0; index < 3; ++index)
        colour |= (Channel(from, index) * (255 - share) + Channel(to, index) * share) / 255 << 8 * index;
    return colour;
}

} // namespace

void HostBitmap::WriteDump(const std::filesystem::path& path) const
{
    // The height comes before the width here, unlike in HostBitmap.
    const uint32_t header[] = {height, width, pitch};
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(header), sizeof header);
    file.write(reinterpret_cast<const char*>(rows.data()), std::ssize(rows));
    file.put(format == PixelFormat::BlackWhite);
}

Canvas::Canvas(int width, int height, uint32_t colour)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height, colour)
{}

Canvas::Canvas(const GrayBitmap& text, uint32_t ink, uint32_t ground) : Canvas(text.width, text.height)
{
    Draw(text, 0, 0, ink, ground);
}

Canvas::Canvas(const std::filesystem::path& file)
{
    // The image read lives until the end of this statement, long enough to be converted, and is
    // then freed.
    const PixPtr pix = Owned(pixConvertTo32(Owned(pixRead(file.string().c_str())).get()));
    *this = Canvas(pixGetWidth(pix.get()), pixGetHeight(pix.get()));
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            int red = 0, green = 0, blue = 0;
            pixGetRGBPixel(pix.get(), x, y, &red, &green, &blue);
            At(x, y) = red | green << 8 | blue << 16;
        }
    }
}

void Canvas::Fill(const RECT& rect, uint32_t colour)
{
    for (int y = rect.top; y < rect.bottom; ++y)
        std::fill_n(&At(rect.left, y), rect.right - rect.left, colour);
}

void Canvas::Draw(const GrayBitmap& text, int left, int top, uint32_t ink, uint32_t ground)
{
    for (int y = 0; y < text.height; ++y)
        for (int x = 0; x < text.width; ++x)
            At(left + x, top + y) = Mixed(ink, ground, text.At(x, y));
}

void Canvas::DrawPicture(const RECT& rect)
{
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            At(x, y) = Mixed(0x501008, 0x2060B0, static_cast<int>(127 + 127 * std::sin(x / 23.0) * std::cos(y / 31.0)));
}

void Canvas::Light(const std::function<double(double x, double y)>& share)
{
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            // Taken at the pixel's centre: in a row of 1000, the first lies at 0.0005. The clamp
            // keeps a channel from passing 255.
            const double light = std::clamp(share((x + 0.5) / m_width, (y + 0.5) / m_height), 0.0, 1.0);
            uint32_t& colour = At(x, y);
            uint32_t lit = 0;
            for (int index = 0; index < 3; ++index)
                lit |= static_cast<uint32_t>(std::lround(Channel(colour, index) * light)) << 8 * index;
            colour = lit;
        }
    }
}

GrayBitmap Canvas::Gray() const
{
    GrayBitmap gray{m_width, m_height, {}};
    for (const uint32_t colour : m_pixels)
        gray.pixels.push_back(static_cast<uint8_t>((Channel(colour, 0) + Channel(colour, 1) + Channel(colour, 2)) / 3));
    return gray;
}

HostBitmap Canvas::Bitmap(PixelFormat format) const
{
    const uint32_t width = m_width;
    const uint32_t height = m_height;
    if (format == PixelFormat::Gray)
        return {width, height, width, format, Gray().pixels};
    // Rows are longer than they need be, 128 bytes for 1000 pixels instead of 125, so a reader
    // that ignores the pitch goes astray.
    if (format == PixelFormat::BlackWhite)
        return {width, height, width / 8 + 3, format, PackBits(Gray(), m_width / 8 + 3, InkBit::Clear)};

    // One spare byte ends each row, and blue goes first.
    HostBitmap bitmap{width, height, 3 * width + 1, format, {}};
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x)
            for (const int index : {2, 1, 0})
                bitmap.rows.push_back(Channel(At(x, y), index));
        bitmap.rows.push_back(0);
    }
    return bitmap;
}

PixPtr Canvas::ToPix(PixelFormat format) const
{
    PixPtr pix = Owned(pixCreate(m_width, m_height, 32));
    pixSetResolution(pix.get(), 300, 300);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            pixSetRGBPixel(pix.get(), x, y, Channel(At(x, y), 0), Channel(At(x, y), 1), Channel(At(x, y), 2));
    if (format == PixelFormat::Colour)
        return pix;
    // Values below 128 become set bits, which are black in Leptonica.
    return Owned(format == PixelFormat::Gray ? pixConvertTo8(pix.get(), 0) : pixConvertTo1(pix.get(), 128));
}

} // namespace test
