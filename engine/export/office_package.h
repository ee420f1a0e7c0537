#pragma once

#include "engine/export/containers.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine::writers {

/// Declares the prefix of the attribute r:id.
inline constexpr std::string_view kRelationshipsXmlns =
    R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";

/// The ZIP file of XML files that DOCX, XLSX and PPTX have in common. Paths run from its top, without a leading '/'.
class OfficePackage {
public:
    explicit OfficePackage(std::string_view mainPath);

    /// `type` is what sets the content type apart from the other office ones, such as "spreadsheetml.worksheet".
    void Add(std::string_view path, std::string_view type, std::string_view xml);
    /// Adds a PNG picture as the next one of its folder, such as "word/media/", and has `source` refer to it. Answers
    /// the identifier to do it by.
    std::string AddPicture(std::string_view source, std::string_view folder, std::string png);
    /// Makes one file refer to another, and answers the identifier to do it by.
    std::string Relate(std::string_view source, std::string_view kind, std::string_view target);

    std::string Pack() const;

private:
    std::vector<Member> m_files;
    std::string m_contentTypes;
    size_t m_pictureCount = 0;
    /// The Relationship elements of each source.
    std::map<std::string, std::vector<std::string>> m_relationships;
};

} // namespace engine::writers
