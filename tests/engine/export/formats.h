#pragma once

// The formats that the export tests write, by extension and page synthesis mode.

#include "engine/export/export.h"

#include <ostream>
#include <string>

namespace engine {

struct Format {
    std::string extension;
    FileExportFormat format;
    PageSynthesisMode mode = PSM_RTFEditableCopy;

    /// The words stand where they stood on the page.
    bool IsExact() const { return mode == PSM_RTFExactCopy || format == FEF_PPTX; }
};

inline void PrintTo(const Format& format, std::ostream* out)
{
    *out << format.extension << (format.mode == PSM_RTFExactCopy ? "_exact" : "");
}

inline const Format kHtml = {"html", FEF_HTMLUnicodeDefaults};
inline const Format kRtf = {"rtf", FEF_RTF};
inline const Format kExactRtf = {"rtf", FEF_RTF, PSM_RTFExactCopy};
inline const Format kDocx = {"docx", FEF_DOCX};
inline const Format kExactDocx = {"docx", FEF_DOCX, PSM_RTFExactCopy};
inline const Format kPptx = {"pptx", FEF_PPTX};
inline const Format kXlsx = {"xlsx", FEF_XLSX};
inline const Format kXls = {"xls", FEF_XLS};

} // namespace engine
