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

/// Runs a program, named first, to its end. Not available in the Windows build.
ProgramResult RunProgram(std::vector<std::string> arguments);

} // namespace test
