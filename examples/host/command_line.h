/*
 * Describes a parsed command line, which ParseCommandLine fills and the commands read.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace host {

extern const char* const kHelp;

// Kept apart from other errors so that main can answer it with its own exit status and a hint at
// the help.
struct UsageError : std::runtime_error {
    using runtime_error::runtime_error;
};

enum class Command { Help, Recognize, Batch, Convert };

struct CommandLine {
    Command command = Command::Help;
    /// As many as the command takes.
    std::vector<std::string> paths = {};
    // Unset means not given, and Configure then leaves the language alone.
    std::optional<std::string> languages = {};
    std::optional<uint32_t> mode = {};
    std::optional<std::string> outlines = {};
    std::string password = {};
    bool editable = false;
};

/// Throws UsageError.
CommandLine ParseCommandLine(std::span<const std::string> arguments);

} // namespace host
