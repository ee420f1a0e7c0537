// Writes what the test host reads into the working folder, from an image file: page.gray, and the raw image dumps 0
// and 2 of the folders pg and pages_of_the_batch. Usage: write_pages IMAGE

#include "examples/host/image_file.h"

#include <cstdio>
#include <exception>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    try {
        const host::ImageFile image(argv[1]);
        const ZQImage bitmap = image.Bitmap();
        std::ofstream gray("page.gray", std::ios::binary);
        const uint32_t size[] = {bitmap.w, bitmap.h};
        gray.write(reinterpret_cast<const char*>(size), sizeof size);
        // The image is gray: its green byte will do.
        for (uint32_t y = 0; y < bitmap.h; ++y)
            for (uint32_t x = 0; x < bitmap.w; ++x)
                gray.put(static_cast<char>(bitmap.RawDataPtr[y * bitmap.pitch + 3 * x + 1]));
        if (!gray.flush())
            return 1;
        for (const char* folder : {"pg", "pages_of_the_batch"}) {
            std::filesystem::create_directory(folder);
            image.WriteDump(std::filesystem::path(folder) / "0.txt");
            image.WriteDump(std::filesystem::path(folder) / "2.txt");
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "write_pages: %s\n", failure.what());
        return 1;
    }
}
