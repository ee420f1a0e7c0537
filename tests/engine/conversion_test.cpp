/*
 * Has the library convert image and PDF files to HTML and looks for the drawn words in the result,
 * or for the reason of a failure in the log. The fixture writes the sources into a temporary
 * folder, and Convert runs one conversion and returns the HTML text. Several sources carry no
 * extension, so their format has to be told from their content.
 */
#include "tests/engine/engine_fixture.h"
#include "tests/support/patterns.h"
#include "tests/support/programs.h"

namespace test {
namespace {

using namespace testing;

class Conversion : public EngineTest {
protected:
    static constexpr uint32_t kHtml = 0;

    std::string File(const char* name) const { return (m_folder / name).string(); }

    void WriteImage(const char* name, int fileFormat, PixelFormat format = PixelFormat::Colour) const
    {
        // Dark blue on pale yellow, far enough apart to survive the cut at 128 that black and
        // white needs.
        const Canvas page(Line(L"Apples from the market"), 0x400000, 0xE0FFFF);
        ASSERT_EQ(pixWrite(File(name).c_str(), page.ToPix(format).get(), fileFormat), 0);
    }

    /// Writes "pages.tif" and "pages.pdf".
    void WriteThreePages() const
    {
        PIXA* pages = pixaCreate(3);
        // L_COPY, because each image still belongs to its shared pointer and is gone by the end of
        // the statement.
        for (const auto* text : {L"Apples come first", L"Bread comes second", L"Cheese comes last"})
            pixaAddPix(pages, Canvas(Line(text)).ToPix(PixelFormat::Gray).get(), L_COPY);
        EXPECT_EQ(pixaWriteMultipageTiff(File("pages.tif").c_str(), pages), 0);
        EXPECT_EQ(pixaConvertToPdf(pages, 300, 1, L_FLATE_ENCODE, 0, "", File("pages.pdf").c_str()), 0);
        pixaDestroy(&pages);
    }

    /// The HTML file, or nothing after a failure.
    std::string Convert(const char* source, std::vector<uint32_t> pages = {}, const wchar_t* password = nullptr) const
    {
        // A file left by an earlier call would otherwise pass for this one's result.
        std::filesystem::remove(File("out.html"));
        // An empty list reaches the library with the count 0, which stands for all pages.
        const bool converted = Ocr().ConvertFile(kHtml, pages.data(), pages.size(), Path(source).c_str(),
                                                 Path("out.html").c_str(), password);
        EXPECT_EQ(std::filesystem::exists(File("out.html")), converted);
        return ReadFile(File("out.html"));
    }
};

TEST_F(Conversion, ReadsEveryImageFormatInEveryDepth)
{
    for (const int fileFormat : {IFF_PNG, IFF_JFIF_JPEG, IFF_BMP, IFF_TIFF_ZIP}) {
        for (const PixelFormat format : {PixelFormat::BlackWhite, PixelFormat::Gray, PixelFormat::Colour}) {
            SCOPED_TRACE(Message() << fileFormat << ", " << static_cast<int>(format));
            WriteImage("source", fileFormat, format);
            EXPECT_THAT(Convert("source"), HasSubstr("Apples from the market"));
        }
    }
    EXPECT_THAT(m_log.Take(), IsEmpty());
}

TEST_F(Conversion, TakesWhatIsTransparentForWhite)
{
    // Every pixel is black, and the words are in the opacity alone: 255 within the letters and 0
    // around them. A reader that dropped the alpha channel would see a black page.
    const PixPtr black = Canvas(1000, 140, Canvas::kBlack).ToPix(PixelFormat::Colour);
    const PixPtr opacity = Canvas(Line(L"Ink on glass"), Canvas::kWhite, Canvas::kBlack).ToPix(PixelFormat::Gray);
    pixSetRGBComponent(black.get(), opacity.get(), L_ALPHA_CHANNEL);
    ASSERT_EQ(pixWrite(File("glass.png").c_str(), black.get(), IFF_PNG), 0);
    EXPECT_THAT(Convert("glass.png"), HasSubstr("Ink on glass"));
}

TEST_F(Conversion, TakesAllPagesOrThoseListed)
{
    WriteThreePages();
    for (const char* source : {"pages.tif", "pages.pdf"}) {
        SCOPED_TRACE(source);
        EXPECT_THAT(Convert(source), ContainsPattern("Apples.*Bread.*Cheese"));
        // Indexes count from 0, and the output follows the order of the list: the third page, then
        // the first.
        EXPECT_THAT(Convert(source, {2, 0}), AllOf(ContainsPattern("Cheese.*Apples"), Not(HasSubstr("Bread"))));
        // One past the last page: the whole conversion fails.
        EXPECT_EQ(Convert(source, {3}), "");
        EXPECT_THAT(m_log.TakeText(), HasSubstr("no page with the index 3"));
    }
}

TEST_F(Conversion, OpensAProtectedPdfWithItsPasswordOnly)
{
    WriteThreePages();
    // The arguments after --encrypt are the user password, the owner password and the key length
    // in bits.
    const ProgramResult qpdf = RunProgram({"/usr/bin/env", "qpdf", "--warning-exit-0", "--encrypt", "sesame", "owner",
                                           "256", "--", File("pages.pdf"), File("locked.pdf")});
    ASSERT_EQ(qpdf.exitCode, 0) << qpdf.errors;

    EXPECT_THAT(Convert("locked.pdf", {1}, L"sesame"), HasSubstr("Bread comes second"));
    EXPECT_EQ(Convert("locked.pdf"), "");
    EXPECT_THAT(m_log.TakeText(), HasSubstr("needs a password"));
    EXPECT_EQ(Convert("locked.pdf", {}, L"barley"), "");
    // The rejected password must not find its way into the log.
    EXPECT_THAT(m_log.TakeText(), AllOf(HasSubstr("password of the PDF file is wrong"), Not(HasSubstr("barley"))));
}

TEST_F(Conversion, SaysWhatIsWrongWithASourceInTheLogAlone)
{
    const auto firstHalf = [&](const char* name) {
        const std::string bytes = ReadFile(File(name));
        return bytes.substr(0, bytes.size() / 2);
    };
    WriteImage("png", IFF_PNG);
    WriteImage("jpeg", IFF_JFIF_JPEG);
    WriteImage("bmp", IFF_BMP);
    WriteImage("tiff", IFF_TIFF_ZIP);
    WriteThreePages();
    // The table reads the files as it is built, so they have to be written first. The second TIFF
    // entry has 400 bytes from offset 100 on overwritten, instead of its end cut off.
    const std::pair<std::string, const char*> cases[] = {
        {"", "is empty"},
        {"Dear reader", "it is not a PNG"},
        {firstHalf("png"), "PNG file is damaged"},
        {firstHalf("jpeg"), "JPEG file is damaged"},
        {firstHalf("bmp"), "BMP file is damaged"},
        {firstHalf("pages.tif"), "TIFF file is damaged"},
        {ReadFile(File("tiff")).replace(100, 400, 400, 'x'), "TIFF file is damaged"},
        {"%PDF-1.4\nand no more", "PDF file is damaged"},
    };
    for (const auto& [bytes, reason] : cases) {
        WriteFile(File("source"), bytes);
        // Image libraries may print complaints of their own; none may reach the host's error
        // stream.
        internal::CaptureStderr();
        EXPECT_EQ(Convert("source"), "");
        EXPECT_EQ(internal::GetCapturedStderr(), "");
        EXPECT_THAT(m_log.TakeText(), HasSubstr(reason));
    }
    EXPECT_EQ(Convert("missing"), "");
    EXPECT_THAT(m_log.TakeText(), HasSubstr("No such file"));
}

TEST_F(Conversion, SaysWhyADestinationCannotBeWritten)
{
    WriteImage("source", IFF_PNG);
    std::vector<std::pair<std::wstring, const char*>> cases = {{Path("missing/out.html"), "No such file"}};
    // Windows has no device that is always full.
    if (std::filesystem::is_character_file("/dev/full"))
        cases.emplace_back(L"/dev/full", "No space left");
    for (const auto& [destination, reason] : cases) {
        EXPECT_FALSE(Ocr().ConvertFile(kHtml, nullptr, 0, Path("source").c_str(), destination.c_str(), nullptr));
        EXPECT_THAT(m_log.TakeText(), HasSubstr(reason));
    }
}

TEST_F(Conversion, LeavesASourceThatIsAlsoTheDestination)
{
    WriteImage("source.png", IFF_PNG);
    const std::string source = ReadFile(File("source.png"));
    // The folder must exist for the path through it to lead back to the source. The two paths
    // differ as text but name one file, and writing the output there would destroy the source.
    std::filesystem::create_directory(m_folder / "sub");
    EXPECT_FALSE(
        Ocr().ConvertFile(kHtml, nullptr, 0, Path("source.png").c_str(), Path("sub/../source.png").c_str(), nullptr));
    EXPECT_EQ(ReadFile(File("source.png")), source);
    EXPECT_THAT(m_log.TakeText(), HasSubstr("is its source"));
}

} // namespace
} // namespace test
