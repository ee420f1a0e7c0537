/*
 * Feeds any bytes to the raw dump reader and requires that an accepted dump has rows that suit its
 * format and repeat the file's bytes after the header.
 */
#include "Src/own/raw_image_dump.h"
#include "fuzz/fuzz_target.h"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr size_t kHeaderSize = 12;
    std::istringstream file(std::string(data, data + size));
    try {
        const own::RawImageDump dump = own::ReadRawImageDump(file);
        const size_t pixelBytes = static_cast<size_t>(dump.height) * dump.pitch;
        fuzz::Require(IsPossibleBitmap(dump.type, dump.width, dump.height, dump.pitch), "the rows hold the pixels");
        fuzz::Require(kHeaderSize + pixelBytes <= size, "the file holds the rows");
        // The size check above must come first, or this could read past the input.
        fuzz::Require(std::memcmp(dump.pixels.get(), data + kHeaderSize, pixelBytes) == 0, "the rows are the file's");
    } catch (const std::runtime_error&) {
        // Refusing is the other right answer.
    }
    return 0;
}
