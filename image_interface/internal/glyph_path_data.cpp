#include "image_interface/internal/glyph_path_data.h"

namespace framework::core::ocr {

COCR_GlyphPathData::COCR_GlyphPathData(const Depixelize::PathPointList* list)
{
    if (!list || list->count == 0)
        return;
    m_points.reset(static_cast<PathDataPoint*>(std::calloc(list->count, sizeof(PathDataPoint))));
    if (!m_points)
        return;
    for (const Depixelize::PathPoint& record : list->Records())
        Append(record);
}

void COCR_GlyphPathData::Append(const Depixelize::PathPoint& record)
{
    switch (record.kind) {
    case Depixelize::OutlineMove:
        m_points[m_count++] = {record.x, record.y, MoveTo};
        break;
    case Depixelize::OutlineCurve:
        m_points[m_count++] = {record.x, record.y, BezierTo};
        break;
    case Depixelize::OutlineLine:
        m_points[m_count++] = {record.x, record.y, LineTo};
        break;
    case Depixelize::OutlineClose:
        if (m_count > 0)
            m_points[m_count - 1].op |= CloseFigure;
        break;
    }
}

} // namespace framework::core::ocr
