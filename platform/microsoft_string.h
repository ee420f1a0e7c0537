#pragma once

// A string as a release build of Microsoft's standard library lays out std::basic_string: a 16-byte union of the text
// and a pointer to it, then the size and the capacity, neither of which counts the terminating zero. The text stands
// in the union while the capacity is below the union's length in characters. (A debug build puts one more pointer in
// front of all this.)

#include <cstddef>
#include <string>

namespace platform {

template <class Char>
struct MicrosoftString {
    static constexpr size_t kInPlace = 16 / sizeof(Char);

    union Text {
        Char inPlace[kInPlace];
        const Char* pointer;
    } text;
    size_t size;
    size_t capacity;
};

/// Microsoft's form of `text`, which must outlive it: a short text is copied in, a longer one is pointed to.
template <class Char>
MicrosoftString<Char> MicrosoftStringOf(const std::basic_string<Char>& text)
{
    constexpr size_t kInPlace = MicrosoftString<Char>::kInPlace;
    MicrosoftString<Char> view{};
    view.size = text.size();
    if (text.size() < kInPlace) {
        text.copy(view.text.inPlace, text.size());
        view.text.inPlace[text.size()] = Char();
        view.capacity = kInPlace - 1;
    } else {
        view.text.pointer = text.c_str();
        view.capacity = text.size();
    }
    return view;
}

} // namespace platform
