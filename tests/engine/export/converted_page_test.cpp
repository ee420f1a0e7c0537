#include "Src/fre_mgr.h"
#include "platform/paths.h"
#include "platform/utf8.h"
#include "tests/support/exception_log.h"
#include "tests/support/files.h"
#include "tests/support/independent_reader.h"
#include "tests/support/rendered_text.h"

#include <gmock/gmock.h>

#include <iterator>
#include <sstream>

namespace {

using namespace testing;

struct Conversion {
    std::string extension;
    uint32_t format;
    bool isEditable = false;
};

void PrintTo(const Conversion& conversion, std::ostream* out)
{
    *out << conversion.extension << (conversion.isEditable ? "_editable" : "");
}

std::string GrayBmp(const test::GrayBitmap& image)
{
    std::string file = "BM";
    const auto add = [&](std::initializer_list<size_t> fields) {
        for (const size_t field : fields)
            for (const int shift : {0, 8, 16, 24})
                file += static_cast<char>(field >> shift);
    };
    constexpr size_t kPixelsOffset = 14 + 40 + 256 * 4;
    constexpr size_t kOnePlaneOfEightBits = 0x00080001;
    const size_t width = image.width;
    const size_t height = image.height;
    const size_t pitch = (width + 3) / 4 * 4;
    add({kPixelsOffset + pitch * height, 0, kPixelsOffset, 40, width, height, kOnePlaneOfEightBits, 0, 0, 0, 0, 256,
         0});
    for (size_t gray = 0; gray < 256; ++gray)
        add({gray * 0x010101});
    for (size_t row = height; row-- > 0;)
        file.append(reinterpret_cast<const char*>(&image.pixels[row * width]), width).append(pitch - width, '\0');
    return file;
}

class ConvertedPage : public TestWithParam<Conversion> {
protected:
    ~ConvertedPage() override { getInstance()->DestroyInstance(); }

    test::ExceptionLog m_log;
    test::TempFolder m_folder;
};

TEST_P(ConvertedPage, HoldsTheWordsOfThePage)
{
    const test::TextPage page = test::RenderPage(test::SampleProse(50), {.width = 1600, .height = 1000, .margin = 100});
    ASSERT_GE(page.words.size(), 50U);
    const auto source = m_folder / "page.bmp";
    const auto destination = m_folder / ("page." + GetParam().extension);
    test::WriteFile(source, GrayBmp(page.image));

    getInstance()->SetEditableRtf(GetParam().isEditable);
    ASSERT_TRUE(getInstance()->ConvertFile(GetParam().format, nullptr, 0, platform::WidePath(source).c_str(),
                                           platform::WidePath(destination).c_str(), nullptr))
        << m_log.TakeText();

    std::wstringstream text;
    for (const std::string& line : test::ReadDocumentText(destination))
        if (line != "[Page 1]")
            text << platform::FromUtf8(line) << L'\n';
    const std::vector<std::wstring> words(std::istream_iterator<std::wstring, wchar_t>(text), {});
    EXPECT_EQ(words, page.words);
}

INSTANTIATE_TEST_SUITE_P(, ConvertedPage,
                         Values(Conversion{"html", 0}, Conversion{"xls", 1}, Conversion{"xlsx", 2},
                                Conversion{"rtf", 3, true}, Conversion{"docx", 5}, Conversion{"docx", 5, true},
                                Conversion{"pptx", 6}),
                         PrintToStringParamName());

} // namespace
