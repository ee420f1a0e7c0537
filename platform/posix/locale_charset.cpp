#include "platform/posix/gdi.h"

#include <algorithm>
#include <array>
#include <span>

inline namespace quillorn_posix {
namespace {

enum Charset : UINT {
    Western = 0,
    Japanese = 128,
    Korean = 129,
    SimplifiedChinese = 134,
    TraditionalChinese = 136,
    Greek = 161,
    Turkish = 162,
    Vietnamese = 163,
    Hebrew = 177,
    Arabic = 178,
    Baltic = 186,
    Cyrillic = 204,
    Thai = 222,
    CentralEuropean = 238,
};

struct CharsetUsers {
    Charset charset;
    std::array<DWORD, 8> identifiers;
};

/// Locales whose script is not the usual one of their language.
constexpr CharsetUsers kByLocale[] = {
    {TraditionalChinese, {0x0404, 0x0C04, 0x1404}},                       // Taiwan, Hong Kong, Macao
    {Cyrillic, {0x0C1A, 0x1C1A, 0x201A, 0x281A, 0x301A, 0x082C, 0x0843}}, // Serbian, Bosnian, Azeri, Uzbek
};

constexpr CharsetUsers kByLanguage[] = {
    {SimplifiedChinese, {0x04}},
    {Japanese, {0x11}},
    {Korean, {0x12}},
    {Greek, {0x08}},
    {Hebrew, {0x0D}},
    {Thai, {0x1E}},
    {Vietnamese, {0x2A}},
    {Turkish, {0x1F, 0x2C, 0x43}}, // Turkish, Azeri, Uzbek
    {Arabic, {0x01, 0x20, 0x29}},  // Arabic, Urdu, Persian
    {Baltic, {0x25, 0x26, 0x27}},  // Estonian, Latvian, Lithuanian
    // Bulgarian, Russian, Ukrainian, Belarusian, Macedonian, Kyrgyz, Tatar, Mongolian
    {Cyrillic, {0x02, 0x19, 0x22, 0x23, 0x2F, 0x40, 0x44, 0x50}},
    // Czech, Hungarian, Polish, Romanian, Croatian, Slovak, Albanian, Slovenian
    {CentralEuropean, {0x05, 0x0E, 0x15, 0x18, 0x1A, 0x1B, 0x1C, 0x24}},
};

Charset Find(std::span<const CharsetUsers> table, DWORD identifier, Charset otherwise)
{
    for (const CharsetUsers& users : table)
        if (std::ranges::count(users.identifiers, identifier) > 0)
            return users.charset;
    return otherwise;
}

} // namespace

BOOL TranslateCharsetInfo(DWORD* source, CHARSETINFO* info, DWORD sourceKind)
{
    constexpr DWORD kLanguageBits = 0x3FF;
    const auto locale = static_cast<DWORD>(reinterpret_cast<uintptr_t>(source));
    const DWORD language = locale & kLanguageBits;
    if (sourceKind != TCI_SRCLOCALE || language == 0)
        return false;
    info->ciCharset = Find(kByLocale, locale, Find(kByLanguage, language, Western));
    return true;
}

} // namespace quillorn_posix
