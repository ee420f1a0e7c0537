/*
 * Locates Tesseract's data beside the engine's own module and loads single files of it. The folder
 * is answered only if it has a regular file for each language, so one missing language turns down
 * the whole folder.
 */
#include "engine/reading/language_data.h"

#include "platform/files.h"
#include "platform/module_file.h"
#include "platform/paths.h"
#include "platform/utf8.h"

#include <algorithm>

namespace engine {

namespace fs = std::filesystem;

std::filesystem::path LanguageDataFolderBeside(const fs::path& engineFolder, const Languages& languages)
{
    fs::path folder = engineFolder / "tessdata";
    const auto isThere = [&](const Language& language) {
        // With an error code the check does not throw: a path that cannot be examined counts as
        // missing.
        std::error_code ignored;
        fs::path file = folder / language.code;
        file += ".traineddata";
        return fs::is_regular_file(file, ignored);
    };
    // `all_of` is true of an empty list, hence the separate test.
    if (languages.empty() || !std::ranges::all_of(languages, isThere))
        return {};
    return folder;
}

std::string LanguageDataFolder(const Languages& languages)
{
    // An address inside this module tells which file it was loaded from.
    const fs::path engine = platform::ModuleFileOf(reinterpret_cast<const void*>(&LanguageDataFolder));
    if (engine.empty())
        return {};
    const fs::path folder = LanguageDataFolderBeside(engine.parent_path(), languages);
    return folder.empty() ? std::string() : platform::ToUtf8(platform::WidePath(folder), platform::StrayBytes::Keep);
}

bool ReadLanguageData(const char* name, std::vector<char>* data)
{
    const platform::Stream file(
        platform::OpenStream(platform::NativePath(platform::FromUtf8(name, platform::StrayBytes::Keep)), "rb"));
    // On this failure the caller's data stays as it was.
    if (!file)
        return false;
    data->clear();
    return platform::ReadToEnd(file.get(), *data);
}

} // namespace engine
