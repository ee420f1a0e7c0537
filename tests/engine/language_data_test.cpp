/*
 * Checks where the engine's language data is looked for and how a data file is read. The folder
 * beside the engine is taken only if it has a file for each language asked for; otherwise the
 * answer is an empty path.
 */
#include "engine/reading/language_data.h"

#include "tests/support/files.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(LanguageData, BesideTheEngineOnlyWhenItHoldsEveryLanguage)
{
    const test::TempFolder engine;
    EXPECT_EQ(LanguageDataFolderBeside(engine.Path(), ParseLanguages(L"English")), fs::path());

    fs::create_directory(engine / "tessdata");
    test::WriteFile(engine / "tessdata/eng.traineddata", "data");
    // A folder with the right name is no data file, so German still counts as missing below.
    fs::create_directory(engine / "tessdata/deu.traineddata");
    EXPECT_EQ(LanguageDataFolderBeside(engine.Path(), ParseLanguages(L"English")), engine / "tessdata");
    EXPECT_EQ(LanguageDataFolderBeside(engine.Path(), ParseLanguages(L"English,German")), fs::path());
}

TEST(LanguageData, TesseractsReaderTakesNamesInUtf8)
{
    const test::TempFolder folder;
    const fs::path file = folder / u8"größe.traineddata";
    test::WriteFile(file, "data");
    const auto read = [](const fs::path& path, std::vector<char>& data) {
        // The UTF-8 string is a temporary that lives until the call has returned.
        return ReadLanguageData(reinterpret_cast<const char*>(path.u8string().c_str()), &data);
    };

    // The old content must be replaced, not appended to.
    std::vector<char> data = {'o', 'l', 'd'};
    EXPECT_TRUE(read(file, data));
    EXPECT_EQ(std::string(data.begin(), data.end()), "data");
    EXPECT_FALSE(read(folder / "missing.traineddata", data));
}

} // namespace
} // namespace engine
