/*
 * Gathers the files of an office document in memory and writes them out as one ZIP. Files and
 * pictures are added one by one, and Relate links them, returning the identifier that the
 * referring XML must quote. The links are held under their source until Pack, which turns those of
 * each source into a file of their own and puts the list of content types in front.
 */
#include "engine/export/office_package.h"

#include "engine/export/encoding.h"

namespace engine::writers {
namespace {

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

Member RelationshipsFile(std::string_view source, std::span<const std::string> elements)
{
    std::string xml =
        Concat(kDeclaration, R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)");
    for (const std::string& element : elements)
        xml += element;
    xml += "</Relationships>";

    // For an empty source rfind gives npos, and adding 1 wraps round to 0, so the package itself
    // gets "_rels/.rels". "ppt/presentation.xml" gets "ppt/_rels/presentation.xml.rels".
    const size_t nameStart = source.rfind('/') + 1;
    return {Concat(source.substr(0, nameStart), "_rels/", source.substr(nameStart), ".rels"), xml};
}

/// The way to `target` from the folder of `source`.
std::string RelativePath(std::string_view source, std::string_view target)
{
    std::string up;
    for (size_t slash = source.find('/'); slash != std::string_view::npos; slash = source.find('/')) {
        // Shared folders are dropped only up to the first difference. From "ppt/slides/slide1.xml"
        // to "ppt/media/picture1.png", "ppt/" is dropped and "slides/" becomes "../", which gives
        // "../media/picture1.png".
        if (up.empty() && target.starts_with(source.substr(0, slash + 1)))
            target.remove_prefix(slash + 1);
        else
            up += "../";
        source.remove_prefix(slash + 1);
    }
    return Concat(up, target);
}

} // namespace

OfficePackage::OfficePackage(std::string_view mainPath)
{
    Relate("", "officeDocument", mainPath);
}

void OfficePackage::Add(std::string_view path, std::string_view type, std::string_view xml)
{
    m_files.push_back({std::string(path), Concat(kDeclaration, xml)});
    Append(m_contentTypes, R"(<Override PartName="/)", path,
           R"(" ContentType="application/vnd.openxmlformats-officedocument.)", type, R"(+xml"/>)");
}

std::string OfficePackage::AddPicture(std::string_view source, std::string_view folder, std::string png)
{
    // Pictures get no Override entry, as Pack declares their extension once. The count runs over
    // the whole package, so pictures of different sources never share a name.
    const std::string path = Concat(folder, "picture", ++m_pictureCount, ".png");
    m_files.push_back({path, std::move(png)});
    return Relate(source, "image", path);
}

std::string OfficePackage::Relate(std::string_view source, std::string_view kind, std::string_view target)
{
    // Creates the list on first use. Identifiers count from rId1 within each source and mean
    // nothing outside it.
    std::vector<std::string>& elements = m_relationships[std::string(source)];
    std::string id = Concat("rId", elements.size() + 1);
    elements.push_back(Concat(R"(<Relationship Id=")", id,
                              R"(" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/)", kind,
                              R"(" Target=")", RelativePath(source, target), R"("/>)"));
    return id;
}

std::string OfficePackage::Pack() const
{
    std::vector<Member> members;
    members.push_back(
        {"[Content_Types].xml",
         Concat(kDeclaration, R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)",
                R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)",
                R"(<Default Extension="xml" ContentType="application/xml"/>)",
                m_pictureCount > 0 ? R"(<Default Extension="png" ContentType="image/png"/>)" : "", m_contentTypes,
                "</Types>")});
    for (const auto& [source, elements] : m_relationships)
        members.push_back(RelationshipsFile(source, elements));
    members.insert(members.end(), m_files.begin(), m_files.end());
    return PackZip(members);
}

} // namespace engine::writers
