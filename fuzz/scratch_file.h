/*
 * Writes an input to a file in the temporary folder and removes it with the object, under a random
 * name that is chosen once per process, so one object must be gone before the next is made.
 */
#pragma once

#include "fuzz/fuzz_target.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace fuzz {

/// An input as a temporary file, for code that takes a path.
class ScratchFile {
public:
    ScratchFile(const uint8_t* data, size_t size)
    {
        static const std::string name = "quillorn-fuzz-" + std::to_string(std::random_device{}());
        m_path = (std::filesystem::temp_directory_path() / name).string();
        std::ofstream file(m_path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        // The flush pushes out buffered bytes, so a write error shows here.
        Require(file.flush().good(), "the scratch file can be written");
    }
    ~ScratchFile() { std::remove(m_path.c_str()); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const char* Path() const { return m_path.c_str(); }

private:
    std::string m_path;
};

} // namespace fuzz
