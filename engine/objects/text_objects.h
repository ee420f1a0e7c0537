/*
 * Factories that hand out text objects as interface pointers, without showing their classes.
 */
#pragma once

#include "engine/objects/com_object.h"
#include "engine/objects/layout_records.h"

namespace engine {

InterfacePtr<ICharParams> MakeCharParams();
InterfacePtr<IText> MakeText(std::shared_ptr<const TextRecord> text);

} // namespace engine
