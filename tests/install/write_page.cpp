// Writes a small page that says "Hello moving world" to the standard output, as a PGM image.

#include "tests/support/rendered_text.h"

#include <cstdio>

int main()
{
    const test::GrayBitmap page =
        test::RenderPage(L"Hello moving world", {.width = 700, .height = 200, .margin = 60}).image;
    std::printf("P5 %d %d 255\n", page.width, page.height);
    std::fwrite(page.pixels.data(), 1, page.pixels.size(), stdout);
}
