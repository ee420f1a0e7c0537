/*
 * Builds the pieces of SVG text from which tags are joined, with numbers passing through
 * FormatNumber on their way into an attribute.
 */
#include "vectorizer/svg/markup.h"

#include <charconv>
#include <iterator>

namespace svg {

std::string FormatNumber(double value)
{
    constexpr int kSignificantDigits = 6;
    // Sized for the longest result, such as the one shown. No terminator is written, so the string
    // is built from the end pointer that std::to_chars returns.
    char text[sizeof "-1.23457e+308"];
    return {text, std::to_chars(text, std::end(text), value, std::chars_format::general, kSignificantDigits).ptr};
}

std::string Attribute(std::string_view name, std::string_view value, std::string_view unit)
{
    return std::string(name).append("=\"").append(value).append(unit).append("\" ");
}

std::string Attribute(std::string_view name, double value, std::string_view unit)
{
    return Attribute(name, FormatNumber(value), unit);
}

std::string OpenElement(std::string_view name)
{
    return std::string("\t<").append(name).append(" ");
}

std::string CloseElement(std::string_view name)
{
    return std::string("</").append(name).append(">\n");
}

std::string CloseEmptyElement()
{
    return "/>\n";
}

} // namespace svg
