/*
 * Runs the built ocr-host program as a user would and checks its exit code, its output, its error
 * text and the files it writes. Host starts a new process for each call, so what carries over
 * between two calls is what lies on disk or in the environment. The tests name their files by
 * relative paths, which the program must resolve in the same working folder as the test.
 */
#include "tests/support/exception_log.h"
#include "tests/support/files.h"
#include "tests/support/independent_reader.h"
#include "tests/support/patterns.h"
#include "tests/support/process_limits.h"
#include "tests/support/programs.h"

#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;
using namespace testing;

class OcrHost : public Test {
protected:
    // The path of the program goes before the arguments, so tests list only what a user would type
    // after the name.
    static test::ProgramResult Host(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), OCR_HOST);
        return test::RunProgram(arguments);
    }

    test::ExceptionLog m_log;
    test::TempWorkingFolder m_folder;
};

// Matches the three fields of a result in order: exit code 0, the given output, and nothing at all
// in the error text. A mere warning there fails the test too.
auto Succeeds(Matcher<std::string> output)
{
    return FieldsAre(0, output, "");
}

TEST_F(OcrHost, ListsTheWordsAndDrawsTheirOutlines)
{
    EXPECT_THAT(Host({"recognize", SAMPLE_PAGE, "--language", "English", "--outlines", "page.svg"}),
                Succeeds(AllOf(HasSubstr("1300 x 820 pixels"), test::ContainsPattern("\n( +[0-9.]+){5}  Lighthouse\n"),
                               HasSubstr("  jetty.\n"))));
    // A text file that the host writes on Windows ends its lines as Windows programs do; SVG readers take either.
    std::string svg = test::ReadFile("page.svg");
    std::erase(svg, '\r');
    // Asks for at least one closed outline made of quadratic curves, and for a file that was
    // written to its end.
    EXPECT_THAT(svg, AllOf(test::ContainsPattern("d=\"M[0-9. ]+(Q[0-9. ]+)+Z"), EndsWith("</svg>\n")));
}

TEST_F(OcrHost, ReadsAFolderOfImagesInTheOrderOfTheirNames)
{
    // The folder holds an image with its extension in capitals, a blank page and a text file. The
    // pattern wants a.pgm before b.PNG, and Succeeds also demands that the notes cause no
    // complaint.
    fs::create_directory("pages");
    fs::copy_file(SAMPLE_PAGE, "pages/b.PNG");
    // A binary PGM is a short header followed by one byte for each pixel, here 200 times 100 bytes
    // of white.
    test::WriteFile("pages/a.pgm", "P5 200 100 255\n" + std::string(200 * 100, '\xFF'));
    test::WriteFile("pages/notes.txt", "Not a page");

    EXPECT_THAT(Host({"batch", "pages"}),
                Succeeds(test::ContainsPattern("a.pgm: 200 x 100 .*b.PNG: 1300 x 820 .*Lighthouse")));
}

TEST_F(OcrHost, ConvertsByTheExtensionOfTheDestination)
{
    // The name outside ASCII must survive as an argument, as a file name and in the printed
    // message.
    EXPECT_THAT(Host({"convert", SAMPLE_PAGE, "größer.docx", "--editable"}), Succeeds("Wrote größer.docx\n"));
    EXPECT_THAT(test::ReadDocumentText(u8"größer.docx"),
                IsSupersetOf({HasSubstr("The Lighthouse Log"), HasSubstr("each evening, polished the great lens")}));
}

TEST_F(OcrHost, ReadsTheLanguageDataBesideTheEngineFirst)
{
    // A copy of the programs in a folder with a name that is not ASCII, where nothing else leads Tesseract.
    const fs::path built = fs::path(OCR_HOST).parent_path();
    // Only regular files are copied from the built folder, so its qeltra folder with the languages
    // stays behind. The engine is then copied by itself.
    const fs::path copy = fs::absolute("Übersetzt");
    fs::create_directories(copy / "qeltra");
    // The host and the libraries it loads, whatever the system calls them, but not the built languages.
    for (const fs::directory_entry& file : fs::directory_iterator(built))
        if (file.is_regular_file())
            fs::copy_file(file.path(), copy / file.path().filename());
    fs::copy_file(built / "qeltra/FREngine.dll", copy / "qeltra/FREngine.dll");
    fs::create_directory("nothing");
    // Tesseract looks for its data where this variable points. An empty folder there keeps
    // language data installed on the machine from helping.
    test::SetEnvironment("TESSDATA_PREFIX", "nothing");
    const auto recognize = [&] {
        return test::RunProgram({(copy / fs::path(OCR_HOST).filename()).string(), "recognize", SAMPLE_PAGE});
    };

    // This run must come before the language data is copied. It fails for want of English, so the
    // success of the second run can only come from the file put beside the engine.
    const test::ProgramResult without = recognize();
    fs::create_directory(copy / "qeltra/tessdata");
    fs::copy_file(ENGLISH_DATA, copy / "qeltra/tessdata/eng.traineddata");
    const test::ProgramResult beside = recognize();
    // The variable belongs to the test process, and programs started by later tests would inherit
    // it.
    test::SetEnvironment("TESSDATA_PREFIX", nullptr);

    EXPECT_THAT(without, FieldsAre(1, "", HasSubstr("English")));
    EXPECT_THAT(beside, Succeeds(HasSubstr("  Lighthouse\n")));
}

TEST_F(OcrHost, HasHelp)
{
    // Help is given although SOURCE and DEST are missing, which would otherwise end with exit code
    // 2.
    EXPECT_THAT(Host({"convert", "--help"}), Succeeds(StartsWith("Usage: ocr-host")));
}

TEST_F(OcrHost, SaysWhyItFails)
{
    test::WriteFile("damaged.png", "not an image");
    fs::create_directory("empty");
    fs::create_directory("dumps");
    test::WriteFile("dumps/3.txt", "short");

    // Exit code 2 stands for a wrong command line and 1 for work that failed. The command line is
    // checked first: a.png does not exist, yet a bad DEST still gives 2. In every case the normal
    // output must stay empty.
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        std::string cause;
    } cases[] = {
        {{}, 2, "a command is missing"},
        {{"read"}, 2, "no command 'read'"},
        {{"convert", "a.png"}, 2, "DEST is missing"},
        {{"convert", "a.png", "a.odt"}, 2, "DEST must end in"},
        {{"batch", "empty", "--editable"}, 2, "no option --editable"},
        {{"recognize", "a.png", "--mode"}, 2, "needs a value"},
        {{"recognize", "a.png", "--mode", "2", "--outlines", "a.svg"}, 2, "needs --mode 1 or 4"},
        {{"recognize", "missing.png"}, 1, "No such file"},
        {{"recognize", "damaged.png"}, 1, "cannot decode damaged.png"},
        {{"recognize", SAMPLE_PAGE, "--language", "Elvish"}, 1, "Elvish"},
        {{"batch", "empty"}, 1, "neither images nor"},
        {{"batch", "dumps"}, 1, "could not be read:\n  " + fs::path("dumps/3.txt").make_preferred().string()},
        {{"convert", SAMPLE_PAGE, "missing/a.rtf"}, 1, "\n  Cannot write \"missing/a.rtf\""},
    };
    for (const auto& [arguments, exitCode, cause] : cases)
        EXPECT_THAT(Host(arguments), FieldsAre(exitCode, "", HasSubstr(cause))) << PrintToString(arguments);
}

TEST_F(OcrHost, ShowsOnlyWhatWasLoggedInItsOwnRun)
{
    // Both runs fail on a missing folder, one after the other. The second must report its own
    // failure without repeating what the first one logged.
    EXPECT_THAT(Host({"convert", SAMPLE_PAGE, "first/a.rtf"}).errors, HasSubstr("first/a.rtf"));
    EXPECT_THAT(Host({"convert", SAMPLE_PAGE, "second/a.rtf"}).errors,
                AllOf(HasSubstr("second/a.rtf"), Not(HasSubstr("first"))));
}

} // namespace
