#pragma once

#include "engine/imaging/raster.h"
#include "platform/scratch_file.h"

#include <filesystem>
#include <vector>

namespace engine {

/// Keeps images out of memory: compressed, in one file that has no name and so ends with this object or the process.
/// An image is packed and unpacked in bands of rows, side by side.
class RasterStore {
public:
    struct Entry {
        int64_t offset = 0;
        /// The packed size of each band, top band first; they lie one after the other in the file.
        std::vector<size_t> bandSizes;
        int width = 0;
        int height = 0;
        ColourType type = ColourType::Colour;
    };

    /// Throws when no file can be made in the folder.
    explicit RasterStore(const std::filesystem::path& folder);

    Entry Put(const Raster& raster);
    Raster Get(const Entry& entry) const;

private:
    platform::ScratchFile m_file;
    int64_t m_end = 0;
};

} // namespace engine
