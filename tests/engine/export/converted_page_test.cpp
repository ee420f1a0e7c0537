/*
 * Draws pages whose content is known, has the library convert them, and reads the results back
 * with separate readers. One test checks the words in each output format; the other checks that a
 * photo keeps its place, size and colours in a DOCX file made from a BMP and from a PDF. The
 * sources are built byte by byte here. The library's instance is shared by the process, so options
 * are set before ConvertFile and the instance is destroyed when a test is through with it.
 */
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

// GoogleTest finds this by its name and argument, and PrintToStringParamName makes the test names
// from it. They must differ, so the suffix parts the two DOCX cases.
void PrintTo(const Conversion& conversion, std::ostream* out)
{
    *out << conversion.extension << (conversion.isEditable ? "_editable" : "");
}

std::string GrayBmp(const test::GrayBitmap& image)
{
    std::string file = "BM";
    // Writes each field as four bytes, lowest first; the two-byte fields are paired to fit.
    const auto add = [&](std::initializer_list<size_t> fields) {
        for (const size_t field : fields)
            for (const int shift : {0, 8, 16, 24})
                file += static_cast<char>(field >> shift);
    };
    // File header, info header and a palette of 256 entries: 1078 bytes.
    constexpr size_t kPixelsOffset = 14 + 40 + 256 * 4;
    constexpr size_t kOnePlaneOfEightBits = 0x00080001;
    const size_t width = image.width;
    const size_t height = image.height;
    // BMP rows end on a multiple of four bytes: 1601 pixels take 1604.
    const size_t pitch = (width + 3) / 4 * 4;
    add({kPixelsOffset + pitch * height, 0, kPixelsOffset, 40, width, height, kOnePlaneOfEightBits, 0, 0, 0, 0, 256,
         0});
    // Entry 200 becomes 0x00C8C8C8, equal blue, green and red, so a pixel's value is its gray.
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

    // Lines are joined and split again at white space, so it does not matter where a format breaks
    // them. The page marker is no word of the page and is left out.
    std::wstringstream text;
    for (const std::string& line : test::ReadDocumentText(destination))
        if (line != "[Page 1]")
            text << platform::FromUtf8(line) << L'\n';
    const std::vector<std::wstring> words(std::istream_iterator<std::wstring, wchar_t>(text), {});
    EXPECT_EQ(words, page.words);
}

/// Text above a photograph, whose colours change across it so that a picture moved, cut or turned shows. At 300 dpi.
struct ArticleWithPhoto {
    // Right and bottom are exclusive, so the photo is 900 by 600 pixels, and it starts 100 rows
    // below the text image.
    static constexpr RECT kPhoto = {300, 900, 1200, 1500};
    static constexpr int kWidth = 1600;
    static constexpr int kHeight = 1700;

    ArticleWithPhoto()
    {
        const test::TextPage text =
            test::RenderPage(test::SampleProse(40), {.width = kWidth, .height = 800, .margin = 100});
        photo = {kPhoto.right - kPhoto.left, kPhoto.bottom - kPhoto.top};
        // Red grows to the right and green downwards, while blue alternates in squares of 60
        // pixels. The pixel at (60, 0) gets 17, 0 and 40.
        for (int y = 0; y < photo.height; ++y)
            for (int x = 0; x < photo.width; ++x)
                for (const int value :
                     {255 * x / photo.width, 255 * y / photo.height, (x / 60 + y / 60) % 2 ? 40 : 200})
                    photo.rgb.push_back(static_cast<uint8_t>(value));

        page = {kWidth, kHeight};
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                for (int channel = 0; channel < 3; ++channel) {
                    const bool inPhoto = x >= kPhoto.left && x < kPhoto.right && y >= kPhoto.top && y < kPhoto.bottom;
                    // Outside the photo, the gray text is repeated in all three channels down to
                    // row 799, and the rest is white.
                    page.rgb.push_back(static_cast<uint8_t>(inPhoto ? photo.At(x - kPhoto.left, y - kPhoto.top, channel)
                                                            : y < text.image.height ? text.image.At(x, y)
                                                                                    : 255));
                }
    }

    /// Of 24 bits, the bottom row first, and blue before green and red.
    std::string Bmp() const
    {
        const size_t pitch = (kWidth * 3 + 3) / 4 * 4;
        std::string file = "BM";
        // Thirteen fields of four bytes after the two letters make the 54 bytes of header;
        // 0x00180001 holds one plane and 24 bits.
        for (const size_t field :
             {54 + pitch * kHeight, size_t{0}, size_t{54}, size_t{40}, size_t{kWidth}, size_t{kHeight},
              size_t{0x00180001}, size_t{0}, size_t{0}, size_t{0}, size_t{0}, size_t{0}, size_t{0}})
            for (const int shift : {0, 8, 16, 24})
                file += static_cast<char>(field >> shift);
        for (int y = kHeight; y-- > 0;) {
            for (int x = 0; x < kWidth; ++x)
                for (int channel = 3; channel-- > 0;)
                    file += static_cast<char>(page.At(x, y, channel));
            file.append(pitch - kWidth * 3, '\0');
        }
        return file;
    }

    /// One page that shows the image, uncompressed, over the whole of it.
    std::string Pdf() const
    {
        const std::string pixels(page.rgb.begin(), page.rgb.end());
        // 72 points to the inch at 300 dpi: 1600 by 1700 pixels give 384 by 408 points without a
        // remainder.
        const std::string size = std::to_string(kWidth * 72 / 300) + " " + std::to_string(kHeight * 72 / 300);
        const std::string content = "q " + std::to_string(kWidth * 72 / 300) + " 0 0 " +
                                    std::to_string(kHeight * 72 / 300) + " 0 0 cm /Photo Do Q";
        // The position in the list fixes the object number, from 1 on, and the references in the
        // texts rely on it. Changing the order means changing them.
        const std::vector<std::string> objects = {
            "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + size +
                "] /Resources << /XObject << /Photo 5 0 R >> >> /Contents 4 0 R >>",
            "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "\nendstream",
            "<< /Type /XObject /Subtype /Image /Width " + std::to_string(kWidth) + " /Height " +
                std::to_string(kHeight) + " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Length " +
                std::to_string(pixels.size()) + " >>\nstream\n" + pixels + "\nendstream"};
        std::string file = "%PDF-1.4\n";
        std::string offsets;
        for (size_t index = 0; index < objects.size(); ++index) {
            // Taken before the object is appended, since the table wants the offset of its first
            // byte.
            const std::string offset = std::to_string(file.size());
            // Each entry must be exactly 20 bytes long, hence the zeros in front and the space
            // before the line break.
            offsets += std::string(10 - offset.size(), '0') + offset + " 00000 n \n";
            file += std::to_string(index + 1) + " 0 obj\n" + objects[index] + "\nendobj\n";
        }
        // Where the table starts; readers find it through startxref. The count in the table
        // includes the free entry 0, so it is 6 for five objects.
        const std::string table = std::to_string(file.size());
        return file + "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n" + offsets +
               "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" + table +
               "\n%%EOF\n";
    }

    test::RgbImage photo;
    test::RgbImage page;
};

class ConvertedArticle : public TestWithParam<std::string> {};

TEST_P(ConvertedArticle, KeepsThePhotoInItsColoursAndPlace)
{
    test::ExceptionLog log;
    test::TempFolder folder;
    const ArticleWithPhoto article;
    const auto source = folder / ("article." + GetParam());
    test::WriteFile(source, GetParam() == "pdf" ? article.Pdf() : article.Bmp());
    const auto destination = folder / "article.docx";

    getInstance()->SetEditableRtf(false);
    ASSERT_TRUE(getInstance()->ConvertFile(5, nullptr, 0, platform::WidePath(source).c_str(),
                                           platform::WidePath(destination).c_str(), nullptr))
        << log.TakeText();
    getInstance()->DestroyInstance();

    std::vector<std::string> pictures;
    for (const std::string& line : test::ReadDocumentStructure(destination))
        if (line.starts_with("picture "))
            pictures.push_back(line);
    ASSERT_THAT(pictures, SizeIs(1));
    // At 300 dpi, in points.
    std::istringstream fields(pictures[0].substr(pictures[0].find(' ')));
    double width = 0;
    double height = 0;
    double left = 0;
    double top = 0;
    fields >> width >> height >> left >> top;
    const RECT& photo = ArticleWithPhoto::kPhoto;
    // The photo should come out 216 by 144 points at (72, 216). Sizes may be off by 2 percent,
    // 4.32 points in width, and the place by two millimetres, about 5.67 points.
    constexpr double kPointsPerPixel = 72.0 / 300;
    constexpr double kTwoMillimetres = 72 * 2 / 25.4;
    EXPECT_NEAR(width, (photo.right - photo.left) * kPointsPerPixel,
                (photo.right - photo.left) * kPointsPerPixel * 0.02);
    EXPECT_NEAR(height, (photo.bottom - photo.top) * kPointsPerPixel,
                (photo.bottom - photo.top) * kPointsPerPixel * 0.02);
    EXPECT_NEAR(left, photo.left * kPointsPerPixel, kTwoMillimetres);
    EXPECT_NEAR(top, photo.top * kPointsPerPixel, kTwoMillimetres);

    // A picture that the layout found a little larger than the photo shows a white edge; the squares inside show none.
    const test::RgbImage page = test::RenderFirstPage(destination, 300);
    // Rendered at 300 dpi, a page pixel matches a source pixel, and the 60 matches the side of the
    // blue squares.
    EXPECT_LE(test::WorstSquareDifference(page, photo.left, photo.top, article.photo, 60), 12);
}

INSTANTIATE_TEST_SUITE_P(, ConvertedArticle, Values("bmp", "pdf"));

INSTANTIATE_TEST_SUITE_P(, ConvertedPage,
                         Values(Conversion{"html", 0}, Conversion{"xls", 1}, Conversion{"xlsx", 2},
                                Conversion{"rtf", 3, true}, Conversion{"docx", 5}, Conversion{"docx", 5, true},
                                Conversion{"pptx", 6}),
                         PrintToStringParamName());

} // namespace
