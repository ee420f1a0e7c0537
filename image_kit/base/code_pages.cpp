/*
 * Changes the case of single bytes with small tables of capital ranges and falls back to ASCII
 * where no range fits. The string functions pass a fresh CaseMapper over the text in place, and it
 * remembers whether the last byte was a lead byte. The functions for one character use the tables
 * directly and keep no such state.
 */
#include "image_kit/base/code_pages.h"

#include "image_kit/base/strings.h"

#include <span>
#include <utility>

namespace kit {
namespace {

/// Capitals whose small letters lie `distance` above them.
struct Capitals {
    int first;
    int last;
    int distance;

    bool Contain(int byte) const { return byte >= first && byte <= last; }
};

// Both ends of a range are inclusive. The last entry maps 159 to 255, a distance no other letter
// shares.
constexpr Capitals kWestern[] = {{192, 222, 32}, {138, 138, 16}, {140, 140, 16}, {142, 142, 16}, {159, 159, 96}};
constexpr Capitals kCyrillic[] = {{192, 223, 32}, {168, 168, 16}};
constexpr Capitals kCentral[] = {{192, 222, 32}, {138, 138, 16}, {140, 143, 16}, {163, 163, 16},
                                 {170, 170, 16}, {175, 175, 16}, {165, 165, 20}, {188, 188, 2}};
// Used only to raise a whole string. Lowering takes the Western table.
constexpr Capitals kTurkish[] = {{199, 199, 32}, {208, 208, 32}, {214, 214, 32}, {220, 220, 32}, {222, 222, 32}};

std::span<const Capitals> CapitalsBeyondAscii(CodePageId id)
{
    switch (id) {
    case kCodePageWestern:
    case kCodePageTurkish:
        return kWestern;
    case kCodePageCyrillic:
        return kCyrillic;
    case kCodePageCentral:
        return kCentral;
    default:
        // The empty answer also tells CaseMapper to watch for lead bytes, so an id that gains a
        // table loses that handling.
        return {};
    }
}

uint8_t Lower(uint8_t byte, std::span<const Capitals> alphabet)
{
    for (const Capitals& capitals : alphabet) {
        if (capitals.Contain(byte))
            return static_cast<uint8_t>(byte + capitals.distance);
    }
    return static_cast<uint8_t>(Char_ToLowerAscii(byte));
}

uint8_t Raise(uint8_t byte, std::span<const Capitals> alphabet)
{
    for (const Capitals& capitals : alphabet) {
        // The byte is moved down before the test, so the same ranges serve both directions: 224 -
        // 32 = 192 is a capital. The difference is an int, so a small byte goes negative and
        // matches nothing.
        if (capitals.Contain(byte - capitals.distance))
            return static_cast<uint8_t>(byte - capitals.distance);
    }
    return static_cast<uint8_t>(Char_ToUpperAscii(byte));
}

uint8_t RaiseTurkish(uint8_t byte)
{
    constexpr uint8_t kDottedCapitalI = 221;
    constexpr uint8_t kDotlessSmallI = 253;
    // The two forms of i cross between ASCII and the upper half, which no table entry describes,
    // so they are handled before the table.
    if (byte == 'i')
        return kDottedCapitalI;
    return byte == kDotlessSmallI ? 'I' : Raise(byte, kTurkish);
}

char* MapString(char* text, CaseMapper mapper)
{
    for (char* c = text; c && *c; ++c)
        *c = static_cast<char>(mapper.Map(*c));
    return text;
}

int SignedLike(int argument, uint8_t byte)
{
    // For -32, which is byte 224, the Western capital is 192 and is answered as -64. For 224 the
    // answer is 192.
    return argument < 1 ? static_cast<int8_t>(byte) : byte;
}

} // namespace

uint8_t CaseMapper::Map(uint8_t byte)
{
    // Reading the flag also clears it, so the second byte of a pair is neither changed nor taken
    // for a lead byte itself. After 0x83, a byte equal to 'a' stays as it is.
    if (m_target == LetterCase::Keep || std::exchange(m_afterLeadByte, false))
        return byte;
    const auto alphabet = CapitalsBeyondAscii(m_id);
    m_afterLeadByte = alphabet.empty() && IsLeadByte(byte);
    if (m_target == LetterCase::Lower)
        return Lower(byte, alphabet);
    return m_id == kCodePageTurkish ? RaiseTurkish(byte) : Raise(byte, alphabet);
}

bool IsDoubleByte(CodePageId id)
{
    return id == 1 || id == 2 || id == 6 || id == 8 || id == 17;
}

char* Str_ToLowerCP(char* text, CodePageId id)
{
    return MapString(text, {LetterCase::Lower, id});
}

char* Str_ToUpperCP(char* text, CodePageId id)
{
    return MapString(text, {LetterCase::Upper, id});
}

int Char_ToLowerCP(int c, CodePageId id)
{
    return SignedLike(c, Lower(static_cast<uint8_t>(c), CapitalsBeyondAscii(id)));
}

int Char_ToUpperCP(int c, CodePageId id)
{
    return SignedLike(c, Raise(static_cast<uint8_t>(c), CapitalsBeyondAscii(id)));
}

int Str_CharCountCP(const char* text, CodePageId id)
{
    const bool countsPairs = id == 2 || id == 6;
    const int length = Str_Length(text);
    int count = 0;
    // A lead byte at the very end still counts once, since the step past the length just ends the
    // loop.
    for (int i = 0; i < length; ++count)
        i += countsPairs && IsLeadByte(text[i]) ? 2 : 1;
    return count;
}

} // namespace kit
