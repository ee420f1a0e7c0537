/*
 * Builds the picture markup shared by the office formats, which differ in the namespace prefix and
 * in `extra`.
 */
#include "engine/export/drawing.h"

#include "engine/export/encoding.h"

namespace engine::writers {

std::string PictureElement(std::string_view prefix, int id, std::string_view relationship, const RECT& box,
                           std::string_view extra)
{
    // The prefixes `a`, `r` and `prefix` must be declared by an enclosing element. Corners are
    // turned into an offset and an extent: a box from 100 to 300 twips gives 63500 and 127000 EMU.
    return Concat("<", prefix, ":pic><", prefix, R"(:nvPicPr><)", prefix, R"(:cNvPr id=")", id, R"(" name="Picture )",
                  id, R"("/><)", prefix, R"(:cNvPicPr><a:picLocks noChangeAspect="1"/></)", prefix, ":cNvPicPr>", extra,
                  "</", prefix, ":nvPicPr><", prefix, R"(:blipFill><a:blip r:embed=")", relationship,
                  R"("/><a:stretch><a:fillRect/></a:stretch></)", prefix, ":blipFill><", prefix,
                  R"(:spPr><a:xfrm><a:off x=")", Emu(box.left), R"(" y=")", Emu(box.top), R"("/><a:ext cx=")",
                  Emu(box.right - box.left), R"(" cy=")", Emu(box.bottom - box.top),
                  R"("/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></)", prefix, ":spPr></", prefix,
                  ":pic>");
}

} // namespace engine::writers
