#include "Src/own/raw_image_dump.h"

#include <stdexcept>

namespace own {
namespace {

using engine_api::ColourType;

constexpr std::streamoff kHeaderSize = 3 * sizeof(int32_t);

int32_t ReadInt32(std::istream& file)
{
    unsigned char bytes[4] = {};
    file.read(reinterpret_cast<char*>(bytes), sizeof bytes);
    return static_cast<int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t{bytes[3]} << 24);
}

void Refuse(bool condition, const char* cause)
{
    if (condition)
        throw std::runtime_error(cause);
}

} // namespace

RawImageDump ReadRawImageDump(std::istream& file)
{
    const std::streamoff fileSize = file.seekg(0, std::ios::end).tellg();
    Refuse(fileSize < kHeaderSize, "the file is shorter than a header");

    RawImageDump dump;
    dump.height = ReadInt32(file.seekg(0));
    dump.width = ReadInt32(file);
    dump.pitch = ReadInt32(file);
    Refuse(dump.height <= 0 || dump.width <= 0 || dump.pitch <= 0, "its height, width or pitch is not positive");

    const std::streamoff pixelBytes = std::streamoff{dump.height} * dump.pitch;
    const std::streamoff flagOffset = kHeaderSize + pixelBytes;
    Refuse(flagOffset > fileSize, "the file is shorter than its pixels");
    if (flagOffset < fileSize && file.seekg(flagOffset).get() != 0)
        dump.type = ColourType::BlackWhite;
    Refuse(dump.pitch < MinimumPitch(dump.type, dump.width), "its pitch is too small for its width");

    // Written before it is read into. Wine's ReadFile touches each page of the buffer by reading a byte and writing it
    // back: on a fresh page the read maps the shared page of zeros, and the write then has every core that runs one of
    // our threads flush its mappings. While the engine read earlier pages, that made a dump's read up to seven times
    // as slow. The zeros cost a few milliseconds.
    dump.pixels = std::make_unique<char[]>(static_cast<size_t>(pixelBytes));
    Refuse(!file.seekg(kHeaderSize).read(dump.pixels.get(), pixelBytes), "its pixels cannot be read");
    return dump;
}

} // namespace own
