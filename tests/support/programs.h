#pragma once

#include <string>
#include <vector>

namespace test {

struct ProgramResult {
    /// -1 when a signal ended it.
    int exitCode = 0;
    std::string output;
    std::string errors;
};

/// Runs a program, named first, to its end. In the Windows build it may be a Linux program, started through wine; a
/// Windows program's output comes back with its lines ended by LF alone.
ProgramResult RunProgram(std::vector<std::string> arguments);

} // namespace test
