/*
 * Carries out the three commands. Each of them makes a PlugIn, configures it from the command line
 * before any recognition, and passes the library's answer through PlugIn::Check, which throws on
 * failure. Recognize and Batch then print from the manager's current page, while Convert leaves
 * the reading and writing of files to the library.
 */
#include "examples/host/commands.h"

#include "examples/host/batch_folder.h"
#include "examples/host/image_file.h"
#include "examples/host/outline_drawing.h"
#include "examples/host/plug_in.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

namespace host {
namespace {

constexpr uint32_t kOutlinesAndPictures = 1;
constexpr uint32_t kOutlines = 4;

// Settings that were not given are not touched. An explicit mode wins; --outlines alone chooses
// mode 4, since drawing needs glyph outlines.
void Configure(PlugIn& plugIn, const CommandLine& line)
{
    if (line.languages)
        plugIn.Check(plugIn.Manager().SetLanguage(Widen(*line.languages).c_str()),
                     "cannot use the languages '" + *line.languages +
                         "': one is unknown, or its data is not installed");
    if (line.mode || line.outlines)
        plugIn.Manager().SetExtractMode(line.mode.value_or(kOutlines));
}

// The cast makes the argument match %6d, as the fields of a RECT are long on Windows.
void PrintRect(const RECT& rect)
{
    for (const auto edge : {rect.left, rect.top, rect.right, rect.bottom})
        std::printf("%6d ", static_cast<int>(edge));
}

/// The current page, which is either a stored one or the last single one.
void PrintPage(vek::IFreMgr& manager, const std::string& name, std::optional<uint32_t> storedPage)
{
    const uint32_t page = storedPage.value_or(0);
    uint32_t width = 0;
    uint32_t height = 0;
    manager.GetPageSize(page, &width, &height);
    // Adding zero takes the sign off a negative one.
    std::printf("%s: %u x %u pixels, turned by %.1f degrees\n", name.c_str(), width, height,
                std::round(manager.GetSkewAngle() * 10) / 10 + 0.0);

    std::puts("  left    top  right bottom  size  text");
    // Words and ruled lines share one numbering, so each index is asked which of the two it is.
    for (size_t word = 0; word < manager.GetWordCount(); ++word) {
        PrintRect(manager.GetWordRect(word));
        if (manager.IsSeparator(word))
            std::puts("       (ruled line)");
        else
            std::printf("%5.1f  %s\n", manager.GetWordFontSize(word), Narrow(manager.GetWordText(word)).c_str());
    }
    for (size_t picture = 0; picture < manager.GetPictureCount(storedPage.has_value(), page); ++picture) {
        PrintRect(manager.GetPictureRect(storedPage.has_value(), page, picture));
        std::puts("       (picture)");
    }
}

// ExtensionOf answers in lower case, so A.DOCX finds code 5 just as a.docx does.
uint32_t FormatOf(const std::string& destination)
{
    const std::map<std::string, uint32_t> codes = {{".html", 0}, {".htm", 0},  {".xls", 1}, {".xlsx", 2},
                                                   {".rtf", 3},  {".docx", 5}, {".pptx", 6}};
    const auto code = codes.find(ExtensionOf(PathOf(destination)));
    if (code == codes.end())
        throw UsageError("DEST must end in .html, .rtf, .docx, .xlsx, .xls or .pptx");
    return code->second;
}

} // namespace

void Recognize(const CommandLine& line)
{
    // Checked first, so that a wrong combination fails before the image is decoded and the library
    // loaded.
    if (line.outlines && line.mode && *line.mode != kOutlinesAndPictures && *line.mode != kOutlines)
        throw UsageError("--outlines needs --mode 1 or 4");

    const std::string& name = line.paths[0];
    // Must outlive the bitmap, which points into its pixels instead of holding a copy.
    const ImageFile image(PathOf(name));
    const ZQImage bitmap = image.Bitmap();

    PlugIn plugIn;
    Configure(plugIn, line);
    plugIn.Check(plugIn.Manager().RecognizePage(&bitmap, 0, true), "cannot recognise " + name);
    PrintPage(plugIn.Manager(), name, std::nullopt);
    if (line.outlines)
        DrawOutlines(plugIn.Manager(), PathOf(*line.outlines));
}

void Batch(const CommandLine& line)
{
    PlugIn plugIn;
    Configure(plugIn, line);
    vek::IFreMgr& manager = plugIn.Manager();

    const BatchFolder folder(PathOf(line.paths[0]));
    const auto pageCount = static_cast<int>(folder.Pages().size());
    // Joining an empty name ends the path with a separator. The folder is the one with the dumps,
    // which is the scratch directory when the pages were made from images.
    plugIn.Check(manager.RecognizeFolder(Widen(TextOf(folder.Dumps() / "")), pageCount, 0, true),
                 "cannot recognise the pages of " + line.paths[0]);

    // Pages that cannot be selected are gathered, so that the others are still printed. The
    // exception at the end then makes the whole run count as failed.
    std::string unread;
    for (const auto& [page, file] : folder.Pages()) {
        if (manager.SelectPage(page))
            PrintPage(manager, TextOf(file), page);
        else
            unread += "\n  " + TextOf(file);
    }
    if (!unread.empty())
        throw std::runtime_error("these pages could not be read:" + unread);
}

void Convert(const CommandLine& line)
{
    const std::string& source = line.paths[0];
    const std::string& destination = line.paths[1];
    // Found before the library is loaded, so that a wrong ending is reported at once.
    const uint32_t format = FormatOf(destination);

    PlugIn plugIn;
    Configure(plugIn, line);
    plugIn.Manager().SetEditableRtf(line.editable);
    // The source goes to the library as a path, not through ImageFile, which has no decoder for
    // PDF or TIFF. The password is empty unless one was given.
    plugIn.Check(plugIn.Manager().ConvertFile(format, nullptr, 0, Widen(source).c_str(), Widen(destination).c_str(),
                                              Widen(line.password).c_str()),
                 "cannot convert " + source);
    std::printf("Wrote %s\n", destination.c_str());
}

} // namespace host
