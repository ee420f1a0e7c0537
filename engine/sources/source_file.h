#pragma once

#include "engine/imaging/image_document.h"

namespace engine {

/// A file of page images, which are read one at a time. They are only read for their text, so they may come out gray.
class SourceFile {
public:
    virtual ~SourceFile() = default;

    /// At least 1.
    virtual int PageCount() const = 0;
    /// Throws for a damaged page.
    virtual SourceImage ReadPage(int index, const PrepareSettings& settings) = 0;
};

/// Opens a PNG, JPEG, BMP, TIFF or PDF file, told apart by their contents. A failure throws, and says why.
std::unique_ptr<SourceFile> OpenSourceFile(const std::wstring& path, const std::wstring& password);

} // namespace engine
