#pragma once

#include "vectorizer/svg/layout.h"
#include "vectorizer/svg/shapes.h"

#include <string>

namespace svg {

class Document {
public:
    Document(std::string fileName, const Layout& layout);

    void append(const Shape& shape);
    std::string toString() const;

    /// Writes the file, with the platform's line ends. False when it cannot be opened or not all of it is written.
    bool save() const;

private:
    std::string m_fileName;
    Layout m_layout;
    std::string m_body;
};

} // namespace svg
