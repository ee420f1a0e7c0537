#include "engine/sources/source_file.h"

#include "engine/sources/image_decoders.h"
#include "engine/sources/pdf_file.h"
#include "platform/paths.h"
#include "platform/utf8.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

class ImageFile final : public SourceFile {
public:
    using Decoder = std::function<Raster(std::FILE*, int page)>;

    ImageFile(File file, Decoder decode, int pageCount)
        : m_file(std::move(file)), m_decode(std::move(decode)), m_pageCount(pageCount)
    {}

    int PageCount() const override { return m_pageCount; }

    SourceImage ReadPage(int index, const PrepareSettings& settings) override
    {
        std::rewind(m_file.get());
        const Raster raster = m_decode(m_file.get(), index);
        return {raster, ResolutionFor(settings, pixGetYRes(raster))};
    }

private:
    File m_file;
    Decoder m_decode;
    int m_pageCount;
};

std::unique_ptr<SourceFile> SinglePage(File file, Raster (*decode)(std::FILE*))
{
    return std::make_unique<ImageFile>(
        std::move(file), [decode](std::FILE* from, int) { return decode(from); }, 1);
}

std::string ReadHead(std::FILE* file)
{
    // A PDF file may have up to this much before its signature.
    std::string head(1024, '\0');
    head.resize(std::fread(head.data(), 1, head.size(), file));
    return head;
}

} // namespace

std::unique_ptr<SourceFile> OpenSourceFile(const std::wstring& path, const std::wstring& password)
{
    const auto failure = [&](const std::wstring& reason) {
        return ComError{E_FAIL, L"Cannot read \"" + path + L"\": " + reason + L"."};
    };
    const std::filesystem::path name = platform::NativePath(path);
    File file(std::fopen(name.c_str(), "rb"));
    const std::string head = file ? ReadHead(file.get()) : "";
    if (!file || std::ferror(file.get()))
        throw failure(platform::FromUtf8(std::generic_category().message(errno)));

    if (head.starts_with("\x89PNG"))
        return SinglePage(std::move(file), DecodePng);
    if (head.starts_with("\xFF\xD8"))
        return SinglePage(std::move(file), DecodeJpeg);
    if (head.starts_with("BM"))
        return SinglePage(std::move(file), DecodeBmp);
    if (head.starts_with("II*\0"sv) || head.starts_with("MM\0*"sv)) {
        const int pageCount = CountTiffPages(file.get());
        return std::make_unique<ImageFile>(std::move(file), DecodeTiffPage, pageCount);
    }
    if (head.find("%PDF-") != std::string::npos)
        return OpenPdfFile(name, password);
    throw failure(head.empty() ? L"the file is empty" : L"it is not a PNG, JPEG, BMP, TIFF or PDF file");
}

} // namespace engine
