/*
 * Decodes an image with stb_image and keeps it as rows without padding, three bytes to a pixel.
 * Bitmap lends these pixels out in memory, and WriteDump puts the same layout into a file.
 */
#include "examples/host/image_file.h"

#include "examples/host/system.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_BMP
#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#define STBI_ONLY_PNM
#define STBI_FAILURE_USERMSG
#define STBI_WINDOWS_UTF8
#include <stb_image.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace host {
namespace {

constexpr uint32_t kColourFormat = 2;
constexpr uint32_t kBytesPerPixel = 3;

} // namespace

ImageFile::ImageFile(const std::filesystem::path& path)
{
    // Opening the file first lets errno name the cause, such as a missing file; what fails later
    // is a matter of decoding.
    if (!std::ifstream(path))
        throw std::runtime_error("cannot open " + TextOf(path) + ": " + std::strerror(errno));

    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> rgba(
        stbi_load(TextOf(path).c_str(), &width, &height, nullptr, STBI_rgb_alpha), stbi_image_free);
    if (!rgba) {
        const char* reason = stbi_failure_reason();
        throw std::runtime_error("cannot decode " + TextOf(path) + ": " + (reason ? reason : "it is damaged"));
    }

    m_width = width;
    m_height = height;
    // Starting with size_t keeps the product from being computed in 32 bits.
    m_pixels.resize(size_t{m_width} * m_height * kBytesPerPixel);
    const stbi_uc* source = rgba.get();
    for (auto target = m_pixels.begin(); target != m_pixels.end(); source += STBI_rgb_alpha) {
        const int opacity = source[3];
        // Blends with white: opacity 0 gives 255, opacity 255 leaves the value, and black at
        // opacity 128 gives 255 - 128 = 127.
        for (const int value : {source[2], source[1], source[0]})
            *target++ = static_cast<unsigned char>(255 - (255 - value) * opacity / 255);
    }
}

ZQImage ImageFile::Bitmap() const
{
    return {m_width, m_height, m_width * kBytesPerPixel, m_pixels.data(), kColourFormat};
}

void ImageFile::WriteDump(const std::filesystem::path& path) const
{
    constexpr char kColourFlag = 0;
    std::ofstream dump(path, std::ios::binary);
    // Height, width and pitch, each with its lowest byte first whatever the machine's own order: a
    // width of 800 is written as 32, 3, 0, 0.
    for (const uint32_t field : {m_height, m_width, Bitmap().pitch})
        for (const int shift : {0, 8, 16, 24})
            dump.put(static_cast<char>(field >> shift));
    dump.write(reinterpret_cast<const char*>(m_pixels.data()), std::ssize(m_pixels)).put(kColourFlag);
    // A failed open or write leaves the stream in a failed state, so this one check covers them
    // all.
    if (!dump.flush())
        throw std::runtime_error("cannot write " + TextOf(path) + ": " + std::strerror(errno));
}

} // namespace host
