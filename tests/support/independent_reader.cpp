/*
 * Asks a Python script about a document and turns its printed answer into lines, an image or
 * pages. The functions that take a path go through Read, which starts one process for each
 * question and throws when it fails. WorstSquareDifference starts nothing: it compares a picture
 * with a page such as RenderFirstPage returns.
 */
#include "tests/support/independent_reader.h"

#include "tests/support/programs.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace test {
namespace {

// `aspect` tells the script what to print; `option` is passed on only when it is not empty.
std::istringstream Read(const std::string& aspect, const std::filesystem::path& path, const std::string& option = "")
{
    // Debian's modules are installed for the system's own interpreter.
    const std::u8string name = path.u8string();
    const std::string utf8Name(name.begin(), name.end());
    std::vector<std::string> command = {"/usr/bin/python3", READER_SCRIPT, aspect, utf8Name};
    if (!option.empty())
        command.push_back(option);
    const ProgramResult result = RunProgram(command);
    // The script's error output goes into the exception, so a failed test shows the reason.
    if (result.exitCode != 0)
        throw std::runtime_error("The reader refuses " + utf8Name + ":\n" + result.errors);
    return std::istringstream(result.output);
}

// Blank lines are kept, while the line break at the very end adds none.
std::vector<std::string> Lines(std::istringstream output)
{
    std::vector<std::string> lines;
    for (std::string line; std::getline(output, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

std::vector<std::string> ReadDocumentText(const std::filesystem::path& path)
{
    return Lines(Read("text", path));
}

std::vector<std::string> ReadDocumentStructure(const std::filesystem::path& path)
{
    return Lines(Read("structure", path));
}

RgbImage RenderFirstPage(const std::filesystem::path& path, int dpi)
{
    std::istringstream ppm = Read("render", path, std::to_string(dpi));
    std::string magic;
    int maximum = 0;
    RgbImage image;
    ppm >> magic >> image.width >> image.height >> maximum;
    // Skips exactly the one blank that ends the header. Skipping more would lose first pixels
    // whose bytes happen to look like blanks.
    ppm.get();
    const std::string pixels = ppm.str().substr(static_cast<size_t>(ppm.tellg()));
    // A 2 x 2 image must leave exactly 12 bytes, so a cut or overlong output is refused too.
    if (magic != "P6" || maximum != 255 || pixels.size() != size_t{3} * image.width * image.height)
        throw std::runtime_error("The rendering of " + path.string() + " is not a PPM image of 8-bit channels.");
    image.rgb.assign(pixels.begin(), pixels.end());
    return image;
}

// Differences are summed with their signs, so noise cancels out within a square and a shift of its
// mean colour remains.
int WorstSquareDifference(const RgbImage& page, int left, int top, const RgbImage& picture, int square)
{
    // Leaves out blurred edges: of a square of 16, the inner 10 x 10 pixels count.
    constexpr int kInset = 3;
    // RgbImage::At does not check its coordinates, so this has to come first.
    if (left < 0 || top < 0 || left + picture.width > page.width || top + picture.height > page.height)
        throw std::runtime_error("The picture does not lie inside the page.");
    int worst = 0;
    // Only whole squares are compared: with squares of 16, a picture 40 wide is checked in columns
    // 0 to 31.
    for (int squareTop = 0; squareTop + square <= picture.height; squareTop += square)
        for (int squareLeft = 0; squareLeft + square <= picture.width; squareLeft += square)
            for (int channel = 0; channel < 3; ++channel) {
                long difference = 0;
                long count = 0;
                for (int y = squareTop + kInset; y < squareTop + square - kInset; ++y)
                    for (int x = squareLeft + kInset; x < squareLeft + square - kInset; ++x, ++count)
                        difference += page.At(left + x, top + y, channel) - picture.At(x, y, channel);
                // A square of 6 or less has no inner pixels; the 1 avoids a division by zero, and
                // the difference is then 0.
                worst = std::max(worst, static_cast<int>(std::abs(difference) / std::max(count, 1L)));
            }
    return worst;
}

std::vector<PrintedPage> PrintDocument(const std::filesystem::path& path)
{
    std::istringstream output = Read("layout", path);
    std::vector<PrintedPage> pages;
    // A page is "page WIDTH HEIGHT". Any other first word starts a line of the latest page, so a
    // page has to come first.
    for (std::string kind; output >> kind;) {
        if (kind == "page") {
            PrintedPage& page = pages.emplace_back();
            output >> page.width >> page.height;
        } else {
            PrintedLine& line = pages.back().lines.emplace_back();
            // The blanks before the text are dropped, and the rest of the line is taken with its
            // spaces.
            std::getline(output >> line.left >> line.top >> line.fontSize >> std::ws, line.text);
        }
    }
    return pages;
}

} // namespace test
