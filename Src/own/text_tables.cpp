/*
 * Sorts characters into those that make a word and those that do not, and cuts text into tokens
 * with a regular expression. The symbol ranges feed both the lookup and the expression, so a
 * change to them moves both. The token expression calls BuildSymbolRangeClass while it is
 * initialised at load, which works because that function reads a constexpr table.
 */
#include "Src/own/text_tables.h"

#include "platform/character_class.h"

#include <cwchar>
#include <locale>
#include <regex>
#include <set>

namespace own {
namespace {

using platform::CodePointRange;

constexpr CodePointRange g_symbolRanges[] = {{0x25A0, 0x25FF}, {0x3200, 0x32FF}, {0x2460, 0x24FF},
                                             {0x2150, 0x218F}, {0x2028, 0x2029}, {0xFFF0, 0xFFFF}};

/// Ranges that overlap are equivalent, so looking up one code point finds the range around it.
struct EndsBefore {
    // Looking up 0x4E05 as the range from 0x4E05 to itself finds 0x4E00 to 0x9FFF, since neither
    // ends before the other begins. The ranges of a set must stay apart, or it drops the later
    // one.
    bool operator()(const CodePointRange& a, const CodePointRange& b) const { return a.last < b.first; }
};

constexpr CodePointRange g_scriptRangeList[] = {
    {0x4E00, 0x9FFF}, {0x3400, 0x4DBF}, {0x20000, 0x2A6DF}, {0x2A700, 0x2B73F}, {0x2B740, 0x2B81F}, {0x2B820, 0x2CEAF},
    {0x2E80, 0x2EFF}, {0x2F00, 0x2FDF}, {0x2FF0, 0x2FFF},   {0x3000, 0x303F},   {0x31C0, 0x31EF},   {0x3200, 0x32FF},
    {0x3300, 0x33FF}, {0xF900, 0xFAFF}, {0xFE30, 0xFE4F},   {0x2F800, 0x2FA1F}, {0x0590, 0x05FF},   {0xFB1D, 0xFB4F}};

const UntilUnload<std::set<CodePointRange, EndsBefore>> g_scriptRanges({std::begin(g_scriptRangeList),
                                                                        std::end(g_scriptRangeList)});

// Both directions are listed, since a lookup goes from the key alone.
constexpr std::pair<uint32_t, wchar_t> g_mirrorPairList[] = {
    {L'<', L'>'},     {L'>', L'<'},     {L']', L'['},     {L'[', L']'},     {L'}', L'{'},     {L'{', L'}'},
    {0x300A, 0x300B}, {0x300B, 0x300A}, {0x3010, 0x3011}, {0x3011, 0x3010}, {0x2018, 0x2019}, {0x2019, 0x2018},
    {0x201D, 0x201C}, {0x201C, 0x201D}, {L'(', L')'},     {L')', L'('},     {0xFF09, 0xFF08}, {0xFF08, 0xFF09}};

/// Gives the expression's character classes one meaning on every system, whatever the host's locale.
class UnicodeClasses final : public std::ctype<wchar_t> {
protected:
    using std::ctype<wchar_t>::do_is;

    bool do_is(mask classes, wchar_t c) const override
    {
        constexpr wchar_t kLastAscii = 0x7F;
        if (c <= kLastAscii)
            return std::ctype<wchar_t>::do_is(classes, c);
        // Beyond ASCII a character can be space or punctuation and nothing else, so \d and word
        // boundaries know ASCII digits and letters alone.
        return ((classes & space) && platform::IsSpace(c)) || ((classes & punct) && platform::IsPunctuation(c));
    }
};

std::wregex Compile(const std::wstring& pattern)
{
    std::wregex expression;
    // The locale must be set before the pattern is assigned, because imbue discards a compiled
    // expression. The locale owns the facet and deletes it.
    expression.imbue(std::locale(std::locale::classic(), new UnicodeClasses));
    expression.assign(pattern);
    return expression;
}

} // namespace

const UntilUnload<std::map<uint32_t, wchar_t>> g_mirrorPairs({std::begin(g_mirrorPairList),
                                                              std::end(g_mirrorPairList)});

namespace {

const UntilUnload<std::wregex> g_tokenRegex(Compile(L"[[:space:]]+|[[:punct:]" + BuildSymbolRangeClass() +
                                                    LR"(]|-?\d*\.?\d+|[a-zA-Z]+)"));
const UntilUnload<std::wregex>
    g_cjkLanguageRegex(Compile(LR"(\bChinesePRC\b|\bChineseTaiwan\b|\bKorean\b|\bJapanese\b)"));

} // namespace

bool IsSymbolRangeChar(wchar_t character)
{
    return platform::IsInRanges(g_symbolRanges, character);
}

bool IsInScriptRanges(wchar_t character)
{
    const auto c = static_cast<char32_t>(character);
    return g_scriptRanges->contains({c, c});
}

bool HasWordCharacter(std::wstring_view text)
{
    return std::ranges::any_of(
        text, [](wchar_t c) { return platform::IsGraphic(c) || IsSymbolRangeChar(c) || IsInScriptRanges(c); });
}

bool NamesCjkLanguage(const std::wstring& languages)
{
    return std::regex_search(languages.data(), languages.data() + languages.size(), *g_cjkLanguageRegex);
}

std::wstring BuildSymbolRangeClass()
{
    std::wstring text;
    for (const auto [first, last] : g_symbolRanges) {
        wchar_t range[32] = {};
        std::swprintf(range, std::size(range), L"\\u%04llx-\\u%04llx", 0ULL + first, 0ULL + last);
        text += range;
    }
    return text;
}

std::vector<std::wstring_view> Tokenize(std::wstring_view text)
{
    // -1 yields the stretch before a match and 0 the match itself, so no character is lost. For
    // "x=1.5" the stretches are empty and are skipped, which leaves "x", "=" and "1.5".
    constexpr int kStretchesAndMatches[] = {-1, 0};
    std::vector<std::wstring_view> tokens;
    for (std::wcregex_token_iterator token(text.data(), text.data() + text.size(), *g_tokenRegex, kStretchesAndMatches);
         token != std::wcregex_token_iterator(); ++token)
        if (token->length() > 0)
            tokens.emplace_back(token->first, token->second);
    return tokens;
}

} // namespace own
