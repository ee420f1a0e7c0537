#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace test {

struct ProgramResult {
    /// -1 when a signal ended it.
    int exitCode = 0;
    std::string output;
    std::string errors;
};

/// For a test's failure message.
inline void PrintTo(const ProgramResult& result, std::ostream* out)
{
    *out << "exit code " << result.exitCode << ", output \"" << result.output << "\", errors \"" << result.errors
         << '"';
}

/// Runs a program, named first, with its arguments in UTF-8, to its end. In the Windows build it may be a Linux
/// program, started through wine; a Windows program's output comes back with its lines ended by LF alone.
ProgramResult RunProgram(std::vector<std::string> arguments);

} // namespace test
