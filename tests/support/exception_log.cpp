/*
 * Redirects the data folder to a temporary one and reads the exception log from there in
 * instalments. Take parses what TakeText returns, and both move the same offset, so text taken by
 * one is gone for the other.
 */
#include "tests/support/exception_log.h"

#include "platform/paths.h"
#include "platform/win32.h"

#include <cstdlib>
#include <sstream>
#include <utility>

namespace test {

ExceptionLog::ExceptionLog()
{
    // putenv, which every system has, keeps the text that it is given.
    static char setting[2 * MAX_PATH];
    // `copy` answers how many characters it wrote, at most one less than the buffer holds, and the
    // null goes right behind them.
    setting[("XDG_DATA_HOME=" + m_dataFolder.Path().string()).copy(setting, sizeof setting - 1)] = '\0';
    // Has to come before the folder is asked for below, or the path would be that of the old
    // setting.
    putenv(setting);

    wchar_t folder[MAX_PATH] = {};
    SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, 0, folder);
    m_path = platform::NativePath(folder) / "Quillorn" / "OCR_Exception.log";
    std::error_code missing;
    const auto size = std::filesystem::file_size(m_path, missing);
    // Text that is already in the log is skipped; a log that does not exist yet starts at 0.
    m_taken = missing ? 0 : size;
}

std::string ExceptionLog::TakeText()
{
    std::string text = ReadFile(m_path, m_taken);
    m_taken += text.size();
    return text;
}

std::vector<std::string> ExceptionLog::Take()
{
    std::string text = TakeText();
    std::erase(text, '\r');
    std::istringstream lines(text);
    std::vector<std::string> messages;
    for (std::string line; std::getline(lines, line);) {
        // A line of 83 asterisks opens an entry, followed by its time and the first line of its
        // message.
        if (line == std::string(83, '*')) {
            std::getline(lines, line); // the time
            std::getline(lines, messages.emplace_back());
        } else {
            // Further lines belong to the latest message. With none yet, the index wraps round and
            // `at` throws.
            messages.at(messages.size() - 1) += '\n' + line;
        }
    }
    return messages;
}

} // namespace test
