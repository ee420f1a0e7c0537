#pragma once

// Each command prints its results, and throws when it fails.

#include "examples/host/command_line.h"

namespace host {

void Recognize(const CommandLine& line);
void Batch(const CommandLine& line);
void Convert(const CommandLine& line);

} // namespace host
