/*
 * Opens a file, reads its first bytes and picks the reader by their signature; the name's
 * extension plays no part. PNG, JPEG and BMP files are only wrapped in an ImageFile, so damage
 * behind the signature shows in ReadPage, not on opening. TIFF and PDF files go to their own
 * readers, and only the latter gets the password.
 */
#include "engine/sources/source_file.h"

#include "engine/sources/image_decoders.h"
#include "engine/sources/pdf_file.h"
#include "engine/sources/tiff_file.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/utf8.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

/// A file of one image.
class ImageFile final : public SourceFile {
public:
    using Decoder = Raster (*)(std::FILE*);

    ImageFile(platform::Stream file, Decoder decode) : m_file(std::move(file)), m_decode(decode) {}

    int PageCount() const override { return 1; }

    SourceImage ReadPage(int /*index*/, const PrepareSettings& settings) override
    {
        // ReadHead has moved the position, and so has any earlier call; the decoders need the
        // start.
        std::rewind(m_file.get());
        return {m_decode(m_file.get()), ResolutionFor(settings, 0)};
    }

private:
    platform::Stream m_file;
    Decoder m_decode;
};

std::string ReadHead(std::FILE* file)
{
    // A PDF file may have up to this much before its signature.
    std::string head(1024, '\0');
    // A file shorter than the buffer leaves a shorter head, and an empty file an empty one.
    head.resize(std::fread(head.data(), 1, head.size(), file));
    return head;
}

} // namespace

std::unique_ptr<SourceFile> OpenSourceFile(const std::wstring& path, const std::wstring& password)
{
    const auto failure = [&](const std::wstring& reason) {
        return ComError{E_FAIL, L"Cannot read \"" + path + L"\": " + reason + L"."};
    };
    platform::Stream file(platform::OpenStream(platform::NativePath(path), "rb"));
    const std::string head = file ? ReadHead(file.get()) : "";
    if (!file || std::ferror(file.get()))
        throw failure(platform::FromUtf8(std::generic_category().message(errno)));

    if (head.starts_with("\x89PNG"))
        return std::make_unique<ImageFile>(std::move(file), DecodePng);
    if (head.starts_with("\xFF\xD8"))
        return std::make_unique<ImageFile>(std::move(file), DecodeJpeg);
    if (head.starts_with("BM"))
        return std::make_unique<ImageFile>(std::move(file), DecodeBmp);
    // The views keep the zero bytes: as a plain literal, "MM\0*" would end after "MM" and match
    // far more files.
    if (head.starts_with("II*\0"sv) || head.starts_with("MM\0*"sv))
        return OpenTiffFile(std::move(file));
    // Comes last, since it matches anywhere in the head, even inside an image's own data.
    if (head.find("%PDF-") != std::string::npos)
        return OpenPdfFile(std::move(file), password);
    throw failure(head.empty() ? L"the file is empty" : L"it is not a PNG, JPEG, BMP, TIFF or PDF file");
}

} // namespace engine
