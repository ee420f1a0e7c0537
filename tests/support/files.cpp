/*
 * Gives tests temporary folders and whole-file reading and writing, where failed writes throw and
 * failed reads give no bytes.
 */
#include "tests/support/files.h"

#include "platform/files.h"

#include <cerrno>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

namespace test {

namespace fs = std::filesystem;

TempFolder::TempFolder()
{
    std::random_device random;
    // create_directory answers false for a folder that exists, so a name in use leads to another
    // number; other errors throw.
    do
        m_path = fs::temp_directory_path() / ("quillorn-test-" + std::to_string(random()));
    while (!fs::create_directory(m_path));
}

TempFolder::~TempFolder()
{
    // With an error code remove_all does not throw for file system errors, which a destructor must
    // not let out.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

std::string ReadFile(const fs::path& path, size_t offset)
{
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).seekg(static_cast<std::streamoff>(offset)).rdbuf();
    return bytes.str();
}

void WriteFile(const fs::path& path, std::string_view bytes)
{
    std::ofstream file(path, std::ios::binary);
    // Throws at once if the file did not open.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file << bytes;
    // An explicit close reports a failed flush, which the destructor would swallow.
    file.close();
}

std::string WriteRefusal(const fs::path& path)
{
    // "wb" creates or empties the file, so a path that opens does not keep its contents.
    if (const platform::Stream file{platform::OpenStream(path, "wb")})
        return {};
    return std::generic_category().message(errno);
}

} // namespace test
