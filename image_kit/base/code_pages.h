#pragma once

#include <cstdint>

// Case and character boundaries in the kit's code pages. Four single-byte pages have letters beyond ASCII. In a string
// of any other id only ASCII letters change case, and a lead byte and the byte behind it are left alone.

namespace kit {

using CodePageId = int32_t;

inline constexpr CodePageId kCodePageWestern = 3;  ///< Windows 1252.
inline constexpr CodePageId kCodePageCyrillic = 4; ///< Windows 1251.
inline constexpr CodePageId kCodePageCentral = 7;  ///< Windows 1250.
inline constexpr CodePageId kCodePageTurkish = 9;  ///< As Western, except where a whole string is raised.

/// Whether the byte takes the next one with it, in a double-byte code page.
constexpr bool IsLeadByte(uint8_t byte)
{
    return byte > 0x80;
}

/// Ids 1, 2, 6, 8 and 17.
bool IsDoubleByte(CodePageId id);

/// In place. They answer `text`, which may be null.
char* Str_ToLowerCP(char* text, CodePageId id);
char* Str_ToUpperCP(char* text, CodePageId id);

/// Map the low byte of `c`. The result is a signed byte when `c` is below 1, else an unsigned one.
int Char_ToLowerCP(int c, CodePageId id);
int Char_ToUpperCP(int c, CodePageId id);

/// For ids 2 and 6 a lead byte and the byte behind it count once; for any other id this is Str_Length.
int Str_CharCountCP(const char* text, CodePageId id);

enum class LetterCase { Keep, Lower, Upper };

/// Maps the bytes of one string, which it must be given in order from the first on.
class CaseMapper {
public:
    CaseMapper(LetterCase target, CodePageId id) : m_target(target), m_id(id) {}

    uint8_t Map(uint8_t byte);

private:
    LetterCase m_target;
    CodePageId m_id;
    bool m_afterLeadByte = false;
};

} // namespace kit
