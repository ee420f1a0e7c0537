#include "tests/support/independent_reader.h"

#include "tests/support/programs.h"

#include <sstream>
#include <stdexcept>

namespace test {
namespace {

std::istringstream Read(const std::string& aspect, const std::filesystem::path& path)
{
    // Debian's modules are installed for the system's own interpreter.
    const std::u8string name = path.u8string();
    const std::string utf8Name(name.begin(), name.end());
    const ProgramResult result = RunProgram({"/usr/bin/python3", READER_SCRIPT, aspect, utf8Name});
    if (result.exitCode != 0)
        throw std::runtime_error("The reader refuses " + utf8Name + ":\n" + result.errors);
    return std::istringstream(result.output);
}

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

std::string RenderFirstPage(const std::filesystem::path& path)
{
    return Read("render", path).str();
}

std::vector<PrintedPage> PrintDocument(const std::filesystem::path& path)
{
    std::istringstream output = Read("layout", path);
    std::vector<PrintedPage> pages;
    for (std::string kind; output >> kind;) {
        if (kind == "page") {
            PrintedPage& page = pages.emplace_back();
            output >> page.width >> page.height;
        } else {
            PrintedLine& line = pages.back().lines.emplace_back();
            std::getline(output >> line.left >> line.top >> line.fontSize >> std::ws, line.text);
        }
    }
    return pages;
}

} // namespace test
