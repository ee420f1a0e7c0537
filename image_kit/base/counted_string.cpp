#include "image_kit/base/counted_string.h"

#include "image_kit/base/string_search.h"
#include "image_kit/base/strings.h"

#include <algorithm>
#include <climits>

namespace kit {
namespace {

const char* TextOf(const CountedString* s)
{
    return s ? s->text : nullptr;
}

bool IsWritable(const CountedString* s)
{
    return TextOf(s) && s->capacity > 0;
}

void WriteAt(CountedString& dest, int position, const char* text, int n)
{
    position = std::min(position, dest.capacity - 1);
    const int copied = Str_CopyN(dest.text + position, text, std::min(n, dest.capacity - 1 - position));
    dest.length = static_cast<uint16_t>(position + copied);
}

/// Reads a string byte by byte, folded or not, and zeros behind its end. A copy reads on from the same place.
class Cursor {
public:
    Cursor(const CountedString& s, bool fold)
        : m_position(s.text), m_end(s.text + Str_LengthN(s.text, s.length)),
          m_mapper(fold ? LetterCase::Upper : LetterCase::Keep, s.codePage)
    {}

    const char* Position() const { return m_position; }
    bool AtEnd() const { return m_position == m_end; }
    uint8_t Next() { return AtEnd() ? 0 : m_mapper.Map(*m_position++); }

private:
    const char* m_position;
    const char* m_end;
    CaseMapper m_mapper;
};

bool StartsWith(Cursor text, Cursor prefix, bool doubleByte)
{
    while (!prefix.AtEnd()) {
        const uint8_t byte = prefix.Next();
        if (text.Next() != byte || (doubleByte && IsLeadByte(byte) && text.Next() != prefix.Next()))
            return false;
    }
    return true;
}

} // namespace

CountedString* CountedString_Assign(CountedString* dest, const CountedString* source)
{
    return CountedString_AssignN(dest, source, INT_MAX);
}

CountedString* CountedString_AssignN(CountedString* dest, const CountedString* source, int n)
{
    if (!IsWritable(dest))
        return nullptr;
    if (dest != source)
        WriteAt(*dest, 0, TextOf(source), n);
    return dest;
}

CountedString* CountedString_Append(CountedString* dest, const CountedString* source)
{
    return CountedString_AppendN(dest, source, INT_MAX);
}

CountedString* CountedString_AppendN(CountedString* dest, const CountedString* source, int n)
{
    if (IsWritable(dest) && source)
        WriteAt(*dest, dest->length, source->text, n);
    return dest;
}

int CountedString_Length(const CountedString* s)
{
    return s ? s->length : 0;
}

int CountedString_LengthMax(const CountedString* s, int max)
{
    return s ? std::min<int>(s->length, max) : 0;
}

CountedString* CountedString_ToLower(CountedString* s)
{
    return s && Str_ToLowerCP(s->text, s->codePage) ? s : nullptr;
}

CountedString* CountedString_ToUpper(CountedString* s)
{
    return s && Str_ToUpperCP(s->text, s->codePage) ? s : nullptr;
}

const CountedString* CountedString_UpperCopy(CountedString* dest, const CountedString* source, char* buffer,
                                             int capacity, int make)
{
    if (!make)
        return source;
    if (!dest || !source || !buffer || capacity < 1)
        return nullptr;
    CountedString copy{static_cast<uint16_t>(std::min(capacity, UINT16_MAX)), 0, source->codePage, buffer, nullptr};
    WriteAt(copy, 0, source->text, source->length);
    *dest = copy;
    return CountedString_ToUpper(dest);
}

int CountedString_Compare(const CountedString* a, const CountedString* b)
{
    return Str_Compare(TextOf(a), TextOf(b));
}

int CountedString_CompareN(const CountedString* a, const CountedString* b, int n)
{
    return Str_CompareN(TextOf(a), TextOf(b), n);
}

int CountedString_CompareCase(const CountedString* a, const CountedString* b, int n, int flags)
{
    if (!TextOf(a) || !TextOf(b))
        return kNotComparable;
    Cursor left(*a, flags & kFoldFirst);
    Cursor right(*b, flags & kFoldSecond);
    for (int i = 0; (n < 1 || i < n) && !(left.AtEnd() && right.AtEnd()); ++i) {
        if (const int difference = left.Next() - right.Next(); difference != 0)
            return difference;
    }
    return 0;
}

const char* CountedString_Find(const CountedString* haystack, const CountedString* needle, int first)
{
    return CountedString_FindCase(haystack, needle, first, 0);
}

const char* CountedString_FindCase(const CountedString* haystack, const CountedString* needle, int first, int flags)
{
    if (!haystack || !needle)
        return nullptr;
    const Cursor wanted(*needle, flags & kFoldSecond);
    if (wanted.AtEnd())
        return nullptr;

    const bool doubleByte = IsDoubleByte(haystack->codePage);
    const char* found = nullptr;
    for (Cursor text(*haystack, flags & kFoldFirst); !text.AtEnd() && !(found && first);) {
        if (StartsWith(text, wanted, doubleByte))
            found = text.Position();
        if (IsLeadByte(text.Next()) && doubleByte)
            text.Next();
    }
    return found;
}

const char* CountedString_FindChar(const CountedString* s, int c, int first)
{
    if (!s)
        return nullptr;
    const auto raised = [s](int byte) { return static_cast<uint8_t>(Char_ToUpperCP(byte, s->codePage)); };
    const char* found = nullptr;
    for (Cursor text(*s, false); !text.AtEnd() && !(found && first);) {
        const char* position = text.Position();
        if (raised(text.Next()) == raised(c))
            found = position;
    }
    return found;
}

} // namespace kit
