#pragma once

#include "tests/support/files.h"

#include <string>
#include <vector>

namespace test {

/// Watches the library's exception log. Where the system allows it, the log is moved to a folder of this object's own.
class ExceptionLog {
public:
    ExceptionLog();

    /// The bytes added since the last call of either function.
    std::string TakeText();
    /// The messages added since then, in UTF-8, with '\n' for their line breaks.
    std::vector<std::string> Take();

private:
    TempFolder m_dataFolder;
    std::filesystem::path m_path;
    size_t m_taken = 0;
};

} // namespace test
