/*
 * Maps between the host's language names, the recogniser's data codes and Windows identifiers, all
 * through one constant table that both lookups search from the start. A list of names is cut at
 * its commas, trimmed and looked up entry by entry; an unknown name throws, while an unknown code
 * falls back to English.
 */
#include "engine/reading/languages.h"

#include "platform/com_error.h"

#include <algorithm>

namespace engine {
namespace {

using namespace engine_api;

// The views point to literals, so copies of an entry stay valid for the whole run.
constexpr Language kLanguages[] = {
    {L"Afrikaans", "afr", 1078},  {L"Albanian", "sqi", 1052},       {L"Arabic", "ara", kArabic},
    {L"Basque", "eus", 1069},     {L"Belarusian", "bel", 1059},     {L"Bulgarian", "bul", 1026},
    {L"Catalan", "cat", 1027},    {L"ChinesePRC", "chi_sim", 2052}, {L"ChineseTaiwan", "chi_tra", 1028},
    {L"Croatian", "hrv", 1050},   {L"Czech", "ces", 1029},          {L"Danish", "dan", 1030},
    {L"Dutch", "nld", 1043},      {L"English", "eng", kEnglish},    {L"Estonian", "est", 1061},
    {L"Finnish", "fin", 1035},    {L"French", "fra", 1036},         {L"German", "deu", 1031},
    {L"Greek", "ell", 1032},      {L"Hebrew", "heb", kHebrew},      {L"Hindi", "hin", 1081},
    {L"Hungarian", "hun", 1038},  {L"Icelandic", "isl", 1039},      {L"Indonesian", "ind", 1057},
    {L"Irish", "gle", 2108},      {L"Italian", "ita", 1040},        {L"Japanese", "jpn", 1041},
    {L"Korean", "kor", 1042},     {L"Latvian", "lav", 1062},        {L"Lithuanian", "lit", 1063},
    {L"Macedonian", "mkd", 1071}, {L"Malay", "msa", 1086},          {L"Norwegian", "nor", 1044},
    {L"Persian", "fas", 1065},    {L"Polish", "pol", 1045},         {L"Portuguese", "por", 2070},
    {L"Romanian", "ron", 1048},   {L"Russian", "rus", 1049},        {L"Serbian", "srp", 3098},
    {L"Slovak", "slk", 1051},     {L"Slovenian", "slv", 1060},      {L"Spanish", "spa", 3082},
    {L"Swedish", "swe", 1053},    {L"Thai", "tha", 1054},           {L"Turkish", "tur", 1055},
    {L"Ukrainian", "ukr", 1058},  {L"Vietnamese", "vie", 1066},
};

std::wstring_view Trimmed(std::wstring_view text)
{
    // For blanks alone, the cut stops at the size and leaves nothing; below, `npos` + 1 wraps to
    // 0, which gives an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(L' '), text.size()));
    return text.substr(0, text.find_last_not_of(L' ') + 1);
}

const Language& LanguageNamed(std::wstring_view name)
{
    // The comparison is exact, so case matters.
    const auto* language = std::ranges::find(kLanguages, name, &Language::name);
    if (language == std::end(kLanguages))
        throw platform::ComError{E_INVALIDARG, L"The language \"" + std::wstring(name) + L"\" is not known."};
    return *language;
}

} // namespace

Languages ParseLanguages(std::wstring_view names)
{
    Languages languages;
    // "English, French," gives 0 to 7, then 8 to 15 with its blank trimmed; the next start, 16, is
    // the size and ends the loop.
    for (size_t start = 0; start < names.size();) {
        const size_t end = std::min(names.find(L',', start), names.size());
        const std::wstring_view name = Trimmed(names.substr(start, end - start));
        // Empty entries are skipped, and a repeated name keeps its first place.
        if (!name.empty() && std::ranges::count(languages, name, &Language::name) == 0)
            languages.push_back(LanguageNamed(name));
        start = end + 1;
    }
    // A list of only commas and blanks ends here too.
    return languages.empty() ? Languages{LanguageNamed(L"English")} : languages;
}

LONG LanguageIdOf(std::string_view code)
{
    const auto* language = std::ranges::find(kLanguages, code, &Language::code);
    return language == std::end(kLanguages) ? kEnglish : language->id;
}

// Hangul syllables, from 0xAC00, are outside these ranges, as are surrogates; full-width Latin
// letters and half-width katakana are inside.
bool IsIdeographic(wchar_t c)
{
    // Radicals, punctuation and kana; the ideographs; the full-width forms.
    return (c >= 0x2E80 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFF9F);
}

} // namespace engine
