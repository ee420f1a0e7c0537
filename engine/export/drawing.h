#pragma once

// What the office formats draw with, DrawingML, for pictures.

#include "engine/objects/com_object.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::writers {

inline constexpr std::string_view kDrawingXmlns = R"( xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main")";

constexpr int64_t Emu(int64_t twips)
{
    constexpr int kEmuPerTwip = 635;
    return twips * kEmuPerTwip;
}

/// A picture element of the namespace `prefix`, such as "p" or "xdr", showing the PNG file that `relationship` names
/// over `box`. `extra` goes where a format wants more of the picture's properties, such as "<p:nvPr/>".
std::string PictureElement(std::string_view prefix, int id, std::string_view relationship, const RECT& box,
                           std::string_view extra = "");

} // namespace engine::writers
