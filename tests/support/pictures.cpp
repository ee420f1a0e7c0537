/*
 * Builds small images for tests and takes snapshots of images that can be compared and printed.
 * The drawing functions share Draw, which differs by pixel format only in its accessor and value
 * conversion. WithSeparateRows and ViewOf both start from EmptyShell and differ in whether the
 * rows are copied or borrowed. A Picture holds its pixels as plain numbers, so it stays valid
 * after its image is gone.
 */
#include "tests/support/pictures.h"

#include "image_kit/base/runtime.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>

namespace test {
namespace {

using namespace kit;

constexpr int kMaxPrintedSide = 72;

// `Pixels` writes a value in the format of `kind`, so the two must match; `toValue` turns what a
// row holds into that value.
template <class Pixels, class Row, class ToValue = std::identity>
ImagePtr Draw(RasterKind kind, std::initializer_list<Row> rows, ToValue toValue = {})
{
    const size_t width = std::empty(rows) ? 0 : rows.begin()->size();
    ImagePtr image = CreateImage(width, rows.size(), kind, 0, nullptr);
    int y = 0;
    for (const Row& row : rows) {
        // Checked before the row is written, since a longer one would run past the image's row.
        if (row.size() != width)
            throw std::invalid_argument("the rows of a picture differ in length");
        int x = 0;
        for (const auto& pixel : row)
            Pixels::Set(image->rows[y], x++, toValue(pixel));
        ++y;
    }
    return image;
}

uint8_t Ink(char symbol)
{
    return symbol == '#';
}

/// The fields of `image` with a table of null rows.
ImagePtr EmptyShell(const RasterImage& image, uint8_t rowStorage)
{
    // A width of 0 with the real height gives a table with an entry for each row but no pixels.
    ImagePtr shell = CreateImage(0, image.height, Gray8, 0, nullptr);
    // The assignment below overwrites `rows` with the table of `image`, so the shell's own is
    // saved first and put back after it.
    uint8_t** table = shell->rows;
    *shell = image;
    shell->rows = table;
    shell->rowStorage = rowStorage;
    // The copied link would otherwise tie the shell to the image that follows the original.
    shell->next = nullptr;
    return shell;
}

uint32_t AsNumber(uint8_t value)
{
    return value;
}

uint32_t AsNumber(Rgb colour)
{
    // Red 1, green 2 and blue 3 give 0x010203.
    return colour.r << 16 | colour.g << 8 | colour.b;
}

const char* KindName(int kind)
{
    return kind == Bits1     ? "Bits1"
           : kind == Binary8 ? "Binary8"
           : kind == Gray8   ? "Gray8"
           : kind == Rgb24   ? "Rgb24"
                             : "?";
}

std::string PixelText(int kind, uint32_t value)
{
    // A Binary8 value above 1 falls through and prints as a number in brackets, such as "(7)", so
    // that it stands out from ink.
    if (kind == Bits1 || (kind == Binary8 && value <= 1))
        return value ? "#" : ".";
    char text[16];
    std::snprintf(text, sizeof text, kind == Rgb24 ? " %06x" : kind == Binary8 ? "(%u)" : "%4u", value);
    return text;
}

} // namespace

ImagePtr Bits(std::initializer_list<std::string_view> rows)
{
    return Draw<BitPixels>(Bits1, rows, Ink);
}

ImagePtr Binary(std::initializer_list<std::string_view> rows)
{
    return Draw<BytePixels>(Binary8, rows, Ink);
}

ImagePtr Gray(std::initializer_list<std::initializer_list<uint8_t>> rows)
{
    return Draw<BytePixels>(Gray8, rows);
}

ImagePtr Colour(std::initializer_list<std::initializer_list<Rgb>> rows)
{
    return Draw<RgbPixels>(Rgb24, rows);
}

ImagePtr RandomImage(RasterKind kind, int width, int height, uint32_t seed)
{
    std::mt19937 random(seed);
    ImagePtr image = CreateImage(width, height, kind, 0, nullptr);
    // A colour image is filled byte by byte, so a row takes as many values as it has bytes.
    const int values = kind == Rgb24 ? RgbPixels::RowBytes(width) : width;
    for (int y = 0; y < height; ++y) {
        for (int i = 0; i < values; ++i) {
            // One number is drawn for each value, and two-level images use its lowest bit, which
            // makes Bits1 and Binary8 agree for one seed.
            const auto value = static_cast<uint8_t>(kind == Bits1 || kind == Binary8 ? random() & 1 : random());
            (kind == Bits1 ? BitPixels::Set : BytePixels::Set)(image->rows[y], i, value);
        }
    }
    return image;
}

ImagePtr WithSeparateRows(const RasterImage& image)
{
    ImagePtr copy = EmptyShell(image, 0);
    const int rowBytes = RasterImage_RowBytes(&image);
    for (int y = 0; y < image.height; ++y) {
        // Not Mem_Alloc, whose rounding would hide a short overrun.
        copy->rows[y] = static_cast<uint8_t*>(Sys_Malloc(rowBytes));
        // Copies whole rows, including any unused bits in the last byte.
        std::copy_n(image.rows[y], rowBytes, copy->rows[y]);
    }
    return copy;
}

// Copies the row pointers and not the pixels: a change through the view shows in `image`, which
// has to outlive the view.
ImagePtr ViewOf(const RasterImage& image)
{
    ImagePtr view = EmptyShell(image, RowsNotOwned);
    std::copy_n(image.rows, image.height, view->rows);
    return view;
}

Picture::Picture(const RasterImage* image)
{
    // The fields stay 0, which is how operator<< recognises that there was no image.
    if (!image)
        return;
    m_kind = image->kind & (Bits1 | Binary8 | Gray8 | Rgb24);
    m_width = image->width;
    m_height = image->height;
    // An image without pixels still keeps its kind and size, so it differs from no image.
    if (!HasPixels(image))
        return;
    // WithPixels passes the accessor that fits the image's kind, so one loop serves them all.
    WithPixels(*image, [&](auto pixels) {
        for (int y = 0; y < m_height; ++y) {
            for (int x = 0; x < m_width; ++x)
                m_pixels.push_back(AsNumber(pixels.Get(image->rows[y], x)));
        }
    });
}

std::ostream& operator<<(std::ostream& out, const Picture& picture)
{
    if (picture == Picture(nullptr))
        return out << "no image";
    out << KindName(picture.m_kind) << ' ' << picture.m_width << " x " << picture.m_height;
    if (picture.m_pixels.empty())
        return out << " without pixels";
    if (std::max(picture.m_width, picture.m_height) > kMaxPrintedSide)
        out << ", of which the top left corner";
    // A picture of 100 x 10 prints 72 columns of all 10 rows, which keeps a failure message
    // readable.
    for (int y = 0; y < std::min(picture.m_height, kMaxPrintedSide); ++y) {
        out << '\n';
        for (int x = 0; x < std::min(picture.m_width, kMaxPrintedSide); ++x)
            out << PixelText(picture.m_kind, picture.At(x, y));
    }
    return out;
}

} // namespace test
