// Has nothing of ours but one public header and the built library.

#include "image_interface/ocr_image.h"

#include <cstdio>
#include <filesystem>

int main()
{
    using namespace framework::core::ocr;
    unsigned char ring[] = {0xFF, 0xFF, 0xC3, 0xC3, 0xC3, 0xC3, 0xFF, 0xFF};
    IOCR_Image* image = IOCR_Image::Create(ring, sizeof ring, 8, 8, 1, 1, false, false);
    const PathHolder path = image->GetPathData();
    const bool saved = ZQOCR_SaveBMP(image, "ring.bmp");
    image->Release();

    int figures = 0;
    const PathHolder copy = path;
    for (int i = 0; i < static_cast<int>(copy->GetCount()); ++i)
        figures += copy->GetOperator(i) == MoveTo;
    const auto fileSize = saved ? std::filesystem::file_size("ring.bmp") : 0;
    std::remove("ring.bmp");

    constexpr unsigned kHeadersPaletteAndRows = 54 + 8 + 8 * 4;
    std::printf("%d figures, %d bytes\n", figures, static_cast<int>(fileSize));
    return figures == 2 && fileSize == kHeadersPaletteAndRows ? 0 : 1;
}
