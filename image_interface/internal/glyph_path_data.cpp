/*
 * Turns a list of outline records into a path object that owns its points. The constructor makes
 * room for one point per record, and Append fills the array in order, so the list may be freed
 * afterwards. A close record adds no point but flags the one before it, so there can be fewer
 * points than records.
 */
#include "image_interface/internal/glyph_path_data.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace framework::core::ocr {
namespace {

struct PathDataPoint {
    float x;
    float y;
    /// A PathOperator, perhaps with CloseFigure.
    uint32_t op;
};

// Local to this file for the same reason as COCR_Image.
class COCR_GlyphPathData final : public IOCR_PathData {
public:
    explicit COCR_GlyphPathData(const Depixelize::PathPointList* list);

    void Release() override { delete this; }
    uint32_t GetCount() override { return m_count; }
    PathOperator GetOperator(int i) override { return static_cast<PathOperator>(PointAt(i).op); }
    float GetX(int i) override { return PointAt(i).x; }
    float GetY(int i) override { return PointAt(i).y; }

private:
    // The points come from `calloc`, so they must go back through `free` and not `delete[]`.
    struct HeapDeleter {
        void operator()(PathDataPoint* points) const { std::free(points); }
    };

    ~COCR_GlyphPathData() override = default;

    void Append(const Depixelize::PathPoint& record);
    // The cast turns a negative index into a huge one, so one comparison covers both ends: -1
    // becomes 4,294,967,295.
    PathDataPoint PointAt(int i) const { return static_cast<uint32_t>(i) < m_count ? m_points[i] : PathDataPoint{}; }

    uint32_t m_count = 0;
    std::unique_ptr<PathDataPoint[], HeapDeleter> m_points;
};

COCR_GlyphPathData::COCR_GlyphPathData(const Depixelize::PathPointList* list)
{
    if (!list || list->count == 0)
        return;
    m_points.reset(static_cast<PathDataPoint*>(std::calloc(list->count, sizeof(PathDataPoint))));
    // The count is still 0 here, so the getters never touch the null array.
    if (!m_points)
        return;
    for (const Depixelize::PathPoint& record : list->Records())
        Append(record);
}

void COCR_GlyphPathData::Append(const Depixelize::PathPoint& record)
{
    // A move, three curves and a close are five records but four points, the last with operator 4
    // | 1 = 5.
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

} // namespace

PathHolder MakePathData(const Depixelize::PathPointList* list)
{
    return PathHolder(new COCR_GlyphPathData(list));
}

} // namespace framework::core::ocr
