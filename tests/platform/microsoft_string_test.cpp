#include "platform/microsoft_string_reader.h"

#include <gmock/gmock.h>

#include <cstring>

namespace platform {
namespace {

// The layout is Microsoft's for 16-bit characters, which these tests take on every system.
using String = MicrosoftString<char16_t>;

TEST(MicrosoftString, ShortTextsStandInPlaceAndLongerOnesArePointedTo)
{
    for (const std::u16string text : {u"", u"pg\\", u"1234567", u"12345678", u"a folder of many pages\\"}) {
        const String string = MicrosoftStringOf(text);
        EXPECT_EQ(string.capacity < String::kInPlace, text.size() < String::kInPlace) << text.size();
        EXPECT_EQ(ReadMicrosoftString(string), text);
    }
}

TEST(MicrosoftString, ReadsTheLayoutAsItLiesInMemory)
{
    // A release build's L"pg\\" and a 9-character string, byte by byte: the union, the size, the capacity.
    unsigned char bytes[32] = {'p', 0, 'g', 0, '\\', 0};
    bytes[16] = 3;
    bytes[24] = 7;
    String inPlace;
    std::memcpy(&inPlace, bytes, sizeof inPlace);
    EXPECT_EQ(ReadMicrosoftString(inPlace), u"pg\\");

    const std::u16string nine = u"123456789";
    const char16_t* text = nine.c_str();
    std::memcpy(bytes, &text, sizeof text);
    bytes[16] = 9;
    bytes[24] = 15;
    String pointed;
    std::memcpy(&pointed, bytes, sizeof pointed);
    EXPECT_EQ(ReadMicrosoftString(pointed), nine);
}

TEST(MicrosoftString, RefusesWhatNoReleaseBuildLaysOut)
{
    const std::u16string nine = u"123456789";
    struct Case {
        const char* what;
        String string;
    };
    String debugShort{};
    // A debug build's L"ab": its proxy pointer first, so the text lies 8 bytes on and the size where the capacity is.
    std::memcpy(reinterpret_cast<char*>(&debugShort) + 8, u"ab", 6);
    debugShort.capacity = 2;
    String noTerminator = MicrosoftStringOf(std::u16string(u"abc"));
    noTerminator.text.inPlace[3] = u'd';
    String sizeBeyondCapacity = MicrosoftStringOf(std::u16string(u"abc"));
    sizeBeyondCapacity.size = 9;
    String nullText{};
    nullText.size = 8;
    nullText.capacity = 8;
    String shortSize = MicrosoftStringOf(nine);
    shortSize.size = 4;
    for (const auto& [what, string] :
         {Case{"a debug build's short text", debugShort}, Case{"no terminating zero", noTerminator},
          Case{"a size beyond the capacity", sizeBeyondCapacity}, Case{"a null pointer", nullText},
          Case{"a text that goes on past its size", shortSize}})
        EXPECT_EQ(ReadMicrosoftString(string), std::nullopt) << what;
}

} // namespace
} // namespace platform
