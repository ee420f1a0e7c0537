#pragma once

#include "engine/reading/languages.h"

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// The folder of the languages' `*.traineddata`, in UTF-8 as Tesseract takes it: tessdata beside the engine's own
/// file when it holds the data of each. Empty otherwise, which leaves the search to Tesseract: TESSDATA_PREFIX, then
/// the folder that it was built with.
std::string LanguageDataFolder(const Languages& languages);
/// The same for an engine in `engineFolder`.
std::filesystem::path LanguageDataFolderBeside(const std::filesystem::path& engineFolder, const Languages& languages);

/// Reads a file for Tesseract, which names it in UTF-8, also where the system's narrow names are not UTF-8.
bool ReadLanguageData(const char* name, std::vector<char>* data);

} // namespace engine
