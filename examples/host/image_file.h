#pragma once

#include "Src/fre_mgr.h"

#include <filesystem>
#include <vector>

namespace host {

/// A decoded image as blue, green and red bytes, with white paper behind whatever was transparent.
class ImageFile {
public:
    /// Throws when the file cannot be read or decoded.
    explicit ImageFile(const std::filesystem::path& path);

    /// Valid while this object lives.
    ZQImage Bitmap() const;
    /// Writes the raw image dump that RecognizeFolder reads.
    void WriteDump(const std::filesystem::path& path) const;

private:
    uint32_t m_width = 0;
    uint32_t m_height = 0;
    std::vector<unsigned char> m_pixels;
};

} // namespace host
