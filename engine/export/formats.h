#pragma once

// Each writer takes at least one page and answers the bytes of a file.

#include "engine/export/document_model.h"

#include <span>
#include <string>

namespace engine::writers {

std::string WriteHtml(std::span<const Page> pages, std::wstring_view title);
std::string WriteRtf(std::span<const Page> pages, PageSynthesisMode mode);
std::string WriteDocx(std::span<const Page> pages, PageSynthesisMode mode);
std::string WritePptx(std::span<const Page> pages);
std::string WriteXlsx(std::span<const Page> pages);
std::string WriteXls(std::span<const Page> pages);

} // namespace engine::writers
