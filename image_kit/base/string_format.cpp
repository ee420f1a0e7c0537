#include "image_kit/base/string_format.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace kit {
namespace {

struct Argument {
    char conversion;
    std::string_view sign;
    std::string_view text;
    char zeroFlagFill;
};

bool Consume(std::string_view& format, std::string_view prefix)
{
    const bool found = format.starts_with(prefix);
    if (found)
        format.remove_prefix(prefix.size());
    return found;
}

size_t ConsumeWidth(std::string_view& format)
{
    uint32_t width = 0;
    format.remove_prefix(std::from_chars(format.data(), format.data() + format.size(), width).ptr - format.data());
    return width;
}

char* Write(char* out, std::string_view text)
{
    return std::ranges::copy(text, out).out;
}

/// `format` starts behind the directive's '%'.
char* ExpandDirective(char* out, std::string_view format, const Argument& argument)
{
    const bool leftJustified = Consume(format, "-");
    const char fill = Consume(format, "0") ? argument.zeroFlagFill : ' ';
    const size_t padding = std::max(ConsumeWidth(format), argument.text.size()) - argument.text.size();
    Consume(format, {&argument.conversion, 1});

    out = Write(out, argument.sign);
    if (leftJustified)
        out = std::fill_n(Write(out, argument.text), padding, ' ');
    else
        out = Write(std::fill_n(out, padding, fill), argument.text);
    return Write(out, format);
}

int Format(char* dest, const char* format, const Argument& argument)
{
    if (!dest)
        return 0;
    char* out = dest;
    for (std::string_view rest = format ? format : ""; !rest.empty(); rest.remove_prefix(1)) {
        if (Consume(rest, "%") && !rest.starts_with('%')) {
            out = ExpandDirective(out, rest, argument);
            break;
        }
        *out++ = rest.front();
    }
    *out = '\0';
    return static_cast<int>(out - dest);
}

} // namespace

int Str_FormatInt(char* dest, const char* format, int value)
{
    char digits[std::numeric_limits<int>::digits10 + 1];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), std::abs(int64_t{value})).ptr;
    return Format(dest, format,
                  {.conversion = 'd', .sign = value < 0 ? "-" : "", .text = {digits, end}, .zeroFlagFill = '0'});
}

int Str_FormatString(char* dest, const char* format, const char* text)
{
    return Format(dest, format, {.conversion = 's', .sign = "", .text = text ? text : "", .zeroFlagFill = ' '});
}

} // namespace kit
