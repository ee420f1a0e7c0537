/*
 * Writes an image as lines of text, one cell for each pixel. RasterImage_DumpText checks the
 * image, allocates one line buffer and opens the file; WriteHeader then puts the size on top, and
 * WriteLines fills and writes the buffer line by line through WriteCell. The context's dump
 * counter supplies the number in the file name, so successive dumps of one context get different
 * names.
 */
#include "image_kit/io/text_dump.h"

#include "image_kit/base/context.h"
#include "image_kit/base/error_slot.h"
#include "image_kit/base/file.h"
#include "image_kit/base/memory.h"
#include "image_kit/base/runtime.h"
#include "image_kit/base/string_format.h"
#include "image_kit/base/strings.h"
#include "image_kit/raster/pixels.h"

#include <algorithm>

namespace kit {
namespace {

constexpr int kWidestUprightDump = 150;
// A byte value has at most three digits, so "%4d" always gives four characters.
constexpr size_t kWidestCell = 4;
constexpr char kLineEnd[] = "\r\n";

FilePtr OpenDumpFile(const KitContext* ctx, const char* name)
{
    char path[kPathCapacity];
    const size_t prefix = ctx ? Str_FormatInt(path, "tmp_%04d_", ctx->dumpCounter) : Str_CopyTo(path, "tmp_");
    // Equality is refused too, since the terminator needs a place. Counter 7 and the name "a.txt"
    // give "tmp_0007_a.txt".
    if (prefix + Str_Length(name) >= sizeof path)
        return nullptr;
    Str_Append(path, name);
    return FilePtr(File_Open(path, "wb"));
}

bool WriteHeader(const FilePtr& file, const RasterImage& image)
{
    // Sized by the longest text possible: the longer of the two names and two 16-bit sides of six
    // characters each.
    char header[sizeof "\nMastImage -32768 x -32768\r\n"];
    const int length = std::snprintf(header, sizeof header, "\n%s %d x %d\r\n",
                                     RasterImage_IsBits1(&image) ? "BMPImage" : "MastImage", image.width, image.height);
    return WriteAll(file, header, length);
}

/// Answers the number of characters written.
int WriteCell(char* out, const RasterImage& image, int x, int y, bool numeric)
{
    const bool packed = RasterImage_IsBits1(&image);
    const int value = packed ? BitPixels::Get(image.rows[y], x) : image.rows[y][x];
    const bool onBorder = x == 0 || y == 0 || x == image.width - 1 || y == image.height - 1;
    if (!numeric)
        return Str_CopyTo(out, value ? "*" : onBorder ? "." : " ");
    if (packed)
        return Str_CopyTo(out, value ? "1" : " ");
    // Zeros are printed on the border only, to frame the picture; inside they become blanks of the
    // same width, which keeps the columns aligned.
    return value || onBorder ? Str_FormatInt(out, "%4d", value) : Str_CopyTo(out, "    ");
}

bool WriteLines(const FilePtr& file, const RasterImage& image, bool numeric, char* buffer)
{
    // Turned, a line is an image column read from the bottom up. An image of 200 x 100 gives 200
    // lines of 100 cells, and the first cell is the pixel at x 0, y 99.
    const bool turned = image.width > image.height && image.width > kWidestUprightDump;
    const int lines = turned ? image.width : image.height;
    const int cells = turned ? image.height : image.width;
    for (int line = 0; line < lines; ++line) {
        char* out = buffer;
        for (int cell = 0; cell < cells; ++cell)
            out += WriteCell(out, image, turned ? line : cell, turned ? cells - 1 - cell : line, numeric);
        out += Str_CopyTo(out, kLineEnd);
        if (!WriteAll(file, buffer, out - buffer))
            return false;
    }
    return true;
}

} // namespace

int RasterImage_DumpText(const RasterImage* image, const char* name, int numeric)
{
    if (!name || !RowsFitKind(image) || RasterImage_IsRgb24(image))
        return 0;
    // Either side can become the line length, so the longer one counts: 200 x 100 needs 4 * 200 +
    // 3 = 803 bytes, line end and terminator included. Allocating before the file is opened means
    // that a lack of memory leaves no empty file.
    const Block<char> line = AllocBlock<char>(kWidestCell * std::max(image->width, image->height) + sizeof kLineEnd);
    if (!line)
        return 0;
    FilePtr file = OpenDumpFile(image->context, name);
    if (!file) {
        Error_Report(nullptr, kErrorWriteFile, name, 0, nullptr, 0);
        return 0;
    }
    // Raised even if writing fails later, so the next dump does not overwrite the partial file.
    if (image->context)
        ++image->context->dumpCounter;
    return WriteHeader(file, *image) && WriteLines(file, *image, numeric != 0, line.get()) &&
           File_Close(file.release());
}

} // namespace kit
