/*
 * Settles which raw dumps a batch run reads. The constructor collects the numbered dumps of the
 * folder, and only when there are none does it turn the folder's images into dumps inside a
 * scratch directory. That directory lives as long as the BatchFolder.
 */
#include "examples/host/batch_folder.h"

#include "examples/host/image_file.h"
#include "examples/host/system.h"

#include <charconv>
#include <random>
#include <set>
#include <stdexcept>

namespace host {

namespace fs = std::filesystem;

BatchFolder::BatchFolder(const fs::path& folder) : m_folder(folder)
{
    std::error_code error;
    const fs::directory_iterator entries(folder, error);
    if (error)
        throw std::runtime_error("cannot open " + TextOf(folder) + ": " + error.message());

    const std::set<std::string> imageExtensions = {".png", ".jpg", ".jpeg", ".bmp", ".pgm", ".ppm", ".pnm"};
    // Directory entries come in no fixed order. The set sorts them, so that page numbers follow
    // the paths: a.png becomes 0.txt and b.png 1.txt.
    std::set<fs::path> images;
    for (const fs::path& file : entries) {
        const std::string name = TextOf(file.filename());
        uint32_t page = 0;
        if (name.ends_with(".txt") && std::from_chars(name.data(), name.data() + name.size(), page).ec == std::errc())
            m_pages.emplace(page, file);
        else if (imageExtensions.contains(ExtensionOf(file)))
            images.insert(file);
    }
    if (!m_pages.empty())
        return;
    if (images.empty())
        throw std::runtime_error(TextOf(folder) + " holds neither images nor raw image dumps");

    m_scratch.Create();
    for (const fs::path& file : images) {
        const auto page = static_cast<uint32_t>(m_pages.size());
        ImageFile(file).WriteDump(m_scratch.path / (std::to_string(page) + ".txt"));
        m_pages.emplace(page, file);
    }
}

// The path is set only once create_directory has made a new directory; a name already in use
// answers false and another is drawn. The destructor thus removes nothing that was there before.
// As a finished member, Scratch is cleaned up even when the constructor of BatchFolder throws.
void BatchFolder::Scratch::Create()
{
    std::random_device random;
    while (path.empty())
        if (fs::path name = fs::temp_directory_path() / ("ocr-host-" + std::to_string(random()));
            fs::create_directory(name))
            path = std::move(name);
    fs::permissions(path, fs::perms::owner_all);
}

BatchFolder::Scratch::~Scratch()
{
    std::error_code ignored;
    if (!path.empty())
        fs::remove_all(path, ignored);
}

} // namespace host
