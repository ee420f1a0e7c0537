/*
 * Gathers the markup of shapes in a body and wraps it in the XML header and the svg element on
 * request. A shape becomes text when it is appended, so changing it later has no effect, and
 * toString leaves the body open for more.
 */
#include "vectorizer/svg/document.h"

#include "vectorizer/svg/markup.h"

#include <fstream>
#include <utility>

namespace svg {

Document::Document(std::string fileName, const Layout& layout) : m_fileName(std::move(fileName)), m_layout(layout) {}

void Document::append(const Shape& shape)
{
    m_body += shape.toString(m_layout);
}

std::string Document::toString() const
{
    std::string text = "<?xml " + Attribute("version", "1.0") + Attribute("standalone", "no") + "?>\n";
    text += "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n";
    text += "<svg " + Attribute("width", m_layout.width, "px") + Attribute("height", m_layout.height, "px") +
            Attribute("xmlns", "http://www.w3.org/2000/svg") + Attribute("version", "1.1") + ">\n";
    return text + m_body + CloseElement("svg");
}

bool Document::save() const
{
    const std::string text = toString();
    std::ofstream file(m_fileName);
    file << text;
    // Closing flushes the buffer, so a write that fails this late still shows in the result.
    file.close();
    return file.good();
}

} // namespace svg
