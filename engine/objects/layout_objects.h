#pragma once

#include "engine/objects/com_object.h"
#include "engine/objects/layout_records.h"

namespace engine {

/// Everything reached through the layout is a view of the record, and keeps it alive.
InterfacePtr<ILayout> MakeLayout(std::shared_ptr<const LayoutRecord> layout);

} // namespace engine
