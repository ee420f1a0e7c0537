#pragma once

#include "engine/reading/recogniser.h"

namespace engine {

/// Finds the tables among the blocks that the layout analysis found on `page`: a grid of rules with the text inside
/// it, or a block of text whose words stand in columns with wide gaps between them. Each becomes one table block,
/// where the text blocks that it covers stood, whose lines are cut from the page cell by cell and without the rules.
/// The other blocks stay as they are, rules included.
std::vector<LaidOutBlock> FindTables(std::vector<LaidOutBlock> blocks, const Raster& page);

} // namespace engine
