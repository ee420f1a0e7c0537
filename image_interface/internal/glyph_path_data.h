#pragma once

#include "image_interface/ocr_image.h"
#include "vectorizer/path_point_list.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace framework::core::ocr {

struct PathDataPoint {
    float x;
    float y;
    /// A PathOperator, perhaps with CloseFigure.
    uint32_t op;
};

class COCR_GlyphPathData final : public IOCR_PathData {
public:
    /// Copies the list. There are no points for a null list, and when memory runs out.
    explicit COCR_GlyphPathData(const Depixelize::PathPointList* list);

    void Release() override { delete this; }
    uint32_t GetCount() override { return m_count; }
    PathOperator GetOperator(int i) override { return static_cast<PathOperator>(PointAt(i).op); }
    float GetX(int i) override { return PointAt(i).x; }
    float GetY(int i) override { return PointAt(i).y; }

private:
    struct HeapDeleter {
        void operator()(PathDataPoint* points) const { std::free(points); }
    };

    ~COCR_GlyphPathData() override = default;

    void Append(const Depixelize::PathPoint& record);
    PathDataPoint PointAt(int i) const { return static_cast<uint32_t>(i) < m_count ? m_points[i] : PathDataPoint{}; }

    uint32_t m_count = 0;
    std::unique_ptr<PathDataPoint[], HeapDeleter> m_points;
};

} // namespace framework::core::ocr
