#pragma once

#include <gmock/gmock.h>

#include <regex>
#include <string>

namespace test {

/// ContainsRegex in POSIX extended syntax on every system. On Windows GoogleTest's own syntax is a small subset, with
/// neither brackets nor groups, and its dot stops at a line break.
MATCHER_P(ContainsPattern, pattern,
          std::string(negation ? "does not contain" : "contains") + " the pattern " + testing::PrintToString(pattern))
{
    return std::regex_search(std::string(arg), std::regex(pattern, std::regex::extended));
}

} // namespace test
