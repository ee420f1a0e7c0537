/*
 * Turns the program's arguments into a CommandLine, guided by a table that gives each command its
 * paths and options. The first argument picks the table row; the rest may mix paths and options in
 * any order. Whatever does not fit the row ends in a UsageError.
 */
#include "examples/host/command_line.h"

#include <algorithm>
#include <charconv>

namespace host {

// The extern declaration in the header gives this constant external linkage, which a const at
// namespace scope would otherwise lack.
const char* const kHelp = R"(Usage: ocr-host recognize IMAGE [--language NAMES] [--mode N] [--outlines FILE.svg]
       ocr-host batch FOLDER [--language NAMES] [--mode N]
       ocr-host convert SOURCE DEST [--language NAMES] [--password TEXT] [--editable]

Loads the QuillornOcr library and shows what it makes of a page.

  recognize   List the words of a PNG, JPEG, BMP or PNM image: left, top, right and
              bottom in pixels, the font size in points, and the text.
  batch       Do so for all pages of a folder in one run: its raw image dumps
              (0.txt, 1.txt, ...) or, if it has none, its images.
  convert     Write the text, tables and pictures of a PNG, JPEG, BMP, TIFF or PDF
              file to DEST, which ends in .html, .rtf, .docx, .xlsx, .xls or .pptx.

  --language NAMES     The languages of the text, such as English,German. Default: English.
  --mode N             The extraction mode: 2 words (the default), 4 with glyph outlines,
                       1 with glyph outlines and pictures.
  --outlines FILE.svg  Draw the page from its glyph outlines.
  --password TEXT      The password of a protected PDF.
  --editable           Let RTF and DOCX paragraphs flow, rather than stand where they stood.
  -h, --help           Show this help.
)";

namespace {

// The path names serve error messages, and their number is the exact number of paths that the
// command takes.
struct Syntax {
    std::string name;
    Command command;
    std::vector<std::string> paths;
    std::vector<std::string> options;
};

// The reference stays valid because the table is static.
const Syntax& SyntaxOf(const std::string& name)
{
    static const Syntax kCommands[] = {
        {"recognize", Command::Recognize, {"IMAGE"}, {"--language", "--mode", "--outlines"}},
        {"batch", Command::Batch, {"FOLDER"}, {"--language", "--mode"}},
        {"convert", Command::Convert, {"SOURCE", "DEST"}, {"--language", "--password", "--editable"}},
    };
    const Syntax* syntax = std::ranges::find(kCommands, name, &Syntax::name);
    if (syntax == std::end(kCommands))
        throw UsageError("there is no command '" + name + "'");
    return *syntax;
}

// The whole text must be one unsigned number. With 4x the parse stops before the x, so end is not
// the end of the text; -1, an empty text and 4294967296 give an error code. Which modes exist is
// not checked here.
uint32_t ParseMode(const std::string& text)
{
    uint32_t mode = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), mode);
    if (error != std::errc() || end != text.data() + text.size())
        throw UsageError("--mode takes a number, not '" + text + "'");
    return mode;
}

// Expects an option that the command's row allows and that takes a value. The last branch
// therefore stands for --password, and a new option needs its own branch before it. A repeated
// option overwrites the earlier value.
void SetOption(CommandLine& line, const std::string& option, const std::string& value)
{
    if (option == "--language")
        line.languages = value;
    else if (option == "--mode")
        line.mode = ParseMode(value);
    else if (option == "--outlines")
        line.outlines = value;
    else
        line.password = value;
}

} // namespace

CommandLine ParseCommandLine(std::span<const std::string> arguments)
{
    if (arguments.empty())
        throw UsageError("a command is missing");
    // Help wins wherever it stands, even after an unknown command, so this comes before the
    // lookup. The empty result has Command::Help as its command.
    if (std::ranges::any_of(arguments, [](const std::string& word) { return word == "--help" || word == "-h"; }))
        return {};

    const Syntax& syntax = SyntaxOf(arguments.front());
    CommandLine line = {syntax.command};
    for (size_t index = 1; index < arguments.size(); ++index) {
        const std::string& word = arguments[index];
        if (!word.starts_with('-'))
            line.paths.push_back(word);
        else if (std::ranges::count(syntax.options, word) == 0)
            throw UsageError(syntax.name + " has no option " + word);
        else if (word == "--editable")
            line.editable = true;
        else if (++index < arguments.size())
            SetOption(line, word, arguments[index]);
        else
            throw UsageError(word + " needs a value");
    }

    // For convert with one path, the index is 1 and the message names DEST.
    if (line.paths.size() < syntax.paths.size())
        throw UsageError(syntax.paths[line.paths.size()] + " is missing");
    if (line.paths.size() > syntax.paths.size())
        throw UsageError("'" + line.paths[syntax.paths.size()] + "' is one argument too many");
    return line;
}

} // namespace host
