/*
 * Declares the function that makes a batch processor, seen through its interface.
 */
#pragma once

#include "engine/objects/com_object.h"
#include "engine_api/document.h"

namespace engine {

InterfacePtr<IBatchProcessor> MakeBatchProcessor();

} // namespace engine
