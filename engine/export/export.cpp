/*
 * Converts pages to the writers' model, lets the writer of the chosen format build the file in
 * memory, and stores the result.
 */
#include "engine/export/export.h"

#include "engine/export/formats.h"
#include "platform/com_error.h"
#include "platform/paths.h"
#include "platform/whole_file.h"

namespace engine {
namespace {

// Only RTF and DOCX heed `mode`, and only HTML uses `title`.
std::string Write(std::span<const writers::Page> pages, FileExportFormat format, PageSynthesisMode mode,
                  std::wstring_view title)
{
    switch (format) {
    case FEF_HTMLUnicodeDefaults:
        return writers::WriteHtml(pages, title);
    case FEF_RTF:
        return writers::WriteRtf(pages, mode);
    case FEF_DOCX:
        return writers::WriteDocx(pages, mode);
    case FEF_PPTX:
        return writers::WritePptx(pages);
    case FEF_XLSX:
        return writers::WriteXlsx(pages);
    case FEF_XLS:
        return writers::WriteXls(pages);
    }
    // Reached by any value without a case above.
    throw platform::ComError{E_INVALIDARG, L"There is no export format " + std::to_wstring(format) + L"."};
}

} // namespace

void ExportPages(std::span<const ExportPage> pages, const std::filesystem::path& destination, FileExportFormat format,
                 PageSynthesisMode mode)
{
    if (pages.empty())
        throw platform::ComError{E_INVALIDARG, L"The document has no pages to export."};

    std::vector<writers::Page> model;
    for (const ExportPage& page : pages)
        model.push_back(writers::MakePage(page));
    // The bytes are complete before the destination is touched, so a writer that throws leaves it
    // alone. The title is the file name without its extension, "report" for report.html.
    platform::WriteWholeFile(destination, Write(model, format, mode, platform::WidePath(destination.stem())));
}

} // namespace engine
