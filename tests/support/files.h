#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace test {

/// A new, empty folder that is removed, with everything in it, at the end of its scope.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

/// A TempFolder that is the process's current folder while it lives.
class TempWorkingFolder : public TempFolder {
public:
    TempWorkingFolder() { std::filesystem::current_path(Path()); }
    ~TempWorkingFolder() { std::filesystem::current_path(m_previous); }

private:
    std::filesystem::path m_previous = std::filesystem::current_path();
};

/// The bytes of a file from an offset on; none when it cannot be read.
std::string ReadFile(const std::filesystem::path& path, size_t offset = 0);
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// What the system says when the path is opened to be written, as a folder is; empty when it opens.
std::string WriteRefusal(const std::filesystem::path& path);

} // namespace test
