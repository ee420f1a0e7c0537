#include <Src/fre_mgr.h>

#include <clocale>
#include <cstdio>
#include <vector>

// Prints the words of a binary PGM image that arrives on the standard input.
int main()
{
    std::setlocale(LC_CTYPE, "");
    unsigned width = 0, height = 0;
    if (std::scanf("P5 %u %u 255%*c", &width, &height) != 2)
        return 2;
    std::vector<unsigned char> pixels(size_t{width} * height);
    const ZQImage page{width, height, width, pixels.data(), 1};
    vek::IFreMgr* ocr = getInstance();
    if (!ocr || std::fread(pixels.data(), width, height, stdin) != height || !ocr->RecognizeImage(&page))
        return 1;
    for (size_t i = 0; i < ocr->GetWordCount(); ++i)
        std::printf("%ls\n", ocr->GetWordText(i));
    ocr->DestroyInstance();
}
