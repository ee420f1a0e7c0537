#pragma once

#include <string>
#include <string_view>

namespace svg {

/// Six significant digits, with a decimal point whatever the locale.
std::string FormatNumber(double value);

/// `name="<value><unit>"` and a blank. Nothing is escaped.
std::string Attribute(std::string_view name, std::string_view value, std::string_view unit = {});
std::string Attribute(std::string_view name, double value, std::string_view unit = {});

/// The indented start of a tag, ready for its attributes.
std::string OpenElement(std::string_view name);
std::string CloseElement(std::string_view name);
std::string CloseEmptyElement();

} // namespace svg
