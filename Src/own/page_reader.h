#pragma once

#include "Src/own/read_context.h"

namespace own {

/// Reads a processed page into the current result, appending to its words. Without a page it reads the engine
/// document's only one and then empties the document. False after a failure, which is logged.
bool ReadPageResult(const ReadContext& context, IPage* page, bool withSeparators);

} // namespace own
