#pragma once

#include "image_interface/ocr_image.h"
#include "vectorizer/path_point_list.h"

namespace framework::core::ocr {

/// A new path with a copy of the list. It has no points for a null list, and when there is no memory for them.
PathHolder MakePathData(const Depixelize::PathPointList* list);

} // namespace framework::core::ocr
