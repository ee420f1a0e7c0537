#pragma once

#include <cstdint>
#include <filesystem>
#include <map>

namespace host {

/// The pages of a folder as raw image dumps: its own or, if it has none, temporary ones made of its images.
class BatchFolder {
public:
    /// Throws when there is no page, or an image cannot be decoded.
    explicit BatchFolder(const std::filesystem::path& folder);

    const std::filesystem::path& Dumps() const { return m_scratch.path.empty() ? m_folder : m_scratch.path; }
    /// The file that each page comes from.
    const std::map<uint32_t, std::filesystem::path>& Pages() const { return m_pages; }

private:
    struct Scratch {
        Scratch() = default;
        Scratch(const Scratch&) = delete;
        ~Scratch();
        void Create();

        std::filesystem::path path;
    };

    std::filesystem::path m_folder;
    Scratch m_scratch;
    std::map<uint32_t, std::filesystem::path> m_pages;
};

} // namespace host
