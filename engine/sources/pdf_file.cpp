#include "engine/sources/pdf_file.h"

#include "engine/imaging/tones.h"
#include "platform/utf8.h"

#include <poppler-document.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace engine {
namespace {

/// Set when the process ends, or this module is unloaded.
std::atomic<bool> g_ending = false;

void MarkTheEnd()
{
    g_ending = true;
}

/// A host that exits without stopping the engine lets go of its documents after Poppler's static objects are gone, and
/// the last document to go would destroy Poppler's global state, which reaches them. So at the end documents are left
/// to the system, and kept reachable, so that no leak check counts them.
struct PdfDeleter {
    void operator()(poppler::document* pdf) const noexcept
    try {
        static auto* const leftBehind = new std::vector<poppler::document*>;
        if (g_ending)
            leftBehind->push_back(pdf);
        else
            delete pdf;
    } catch (const std::bad_alloc&) {
        // Its memory goes back with the process's.
    }
};

using Pdf = std::unique_ptr<poppler::document, PdfDeleter>;

/// The resolution wanted, or as much of it as keeps a poster's image no larger than an A2 page's at 300 dpi.
int ResolutionThatFits(const poppler::rectf& page, int wanted)
{
    constexpr double kPointsPerInch = 72;
    constexpr double kMostPixels = 36e6;
    const double width = std::abs(page.width()) / kPointsPerInch;
    const double height = std::abs(page.height()) / kPointsPerInch;
    const double most = std::min(std::sqrt(kMostPixels / (width * height)), kMaxRasterSide / std::max(width, height));
    if (!(most >= 1))
        throw ComError{E_FAIL, L"A page of the PDF file has an impossible size."};
    return static_cast<int>(std::min<double>(wanted, most));
}

Raster RasterOfImage(const poppler::image& image)
{
    Raster raster = Raster::Create(image.width(), image.height(), ColourType::Colour);
    for (int y = 0; y < raster.Height(); ++y) {
        const char* bytes = image.const_data() + static_cast<ptrdiff_t>(y) * image.bytes_per_row();
        l_uint32* row = raster.Row(y);
        for (int x = 0; x < raster.Width(); ++x) {
            // 0xAARRGGBB, opaque on the white paper.
            uint32_t pixel = 0;
            std::memcpy(&pixel, bytes + static_cast<ptrdiff_t>(x) * sizeof pixel, sizeof pixel);
            row[x] = (pixel >> 16 & 0xFF) << L_RED_SHIFT | (pixel >> 8 & 0xFF) << L_GREEN_SHIFT |
                     (pixel & 0xFF) << L_BLUE_SHIFT;
        }
    }
    return WithoutNeedlessColour(raster);
}

class PdfFile final : public SourceFile {
public:
    /// `pdf` reads `bytes`, whose storage a move leaves where it is.
    PdfFile(std::vector<char> bytes, Pdf pdf) : m_bytes(std::move(bytes)), m_pdf(std::move(pdf)) {}

    int PageCount() const override { return m_pdf->pages(); }

    SourceImage ReadPage(int index, const PrepareSettings& settings) override
    {
        const std::unique_ptr<poppler::page> page(m_pdf->create_page(index));
        const int dpi = page ? ResolutionThatFits(page->page_rect(), ResolutionFor(settings, 0)) : kDefaultDpi;

        poppler::page_renderer renderer;
        // In colour, for the pictures that a conversion takes from the page.
        renderer.set_image_format(poppler::image::format_argb32);
        renderer.set_render_hints(poppler::page_renderer::antialiasing | poppler::page_renderer::text_antialiasing);
        const poppler::image image = renderer.render_page(page.get(), dpi, dpi);
        if (!image.is_valid())
            throw ComError{E_FAIL, L"The PDF file's page with the index " + std::to_wstring(index) + L" is damaged."};
        return {RasterOfImage(image), dpi};
    }

private:
    std::vector<char> m_bytes;
    Pdf m_pdf;
};

/// Poppler is given the file's bytes, not its name, which it would open through the narrow API on Windows.
std::vector<char> ReadAll(std::FILE* file)
{
    std::vector<char> bytes;
    std::rewind(file);
    if (!platform::ReadToEnd(file, bytes))
        throw ComError{E_FAIL, L"The PDF file cannot be read."};
    if (bytes.size() > INT_MAX)
        throw ComError{E_FAIL, L"The PDF file is larger than 2 GB."};
    return bytes;
}

Pdf Load(const std::vector<char>& bytes, const std::string& password)
{
    Pdf pdf(poppler::document::load_from_raw_data(bytes.data(), static_cast<int>(bytes.size()), password, password));
    if (!pdf || (!pdf->is_locked() && pdf->pages() < 1))
        throw ComError{E_FAIL, L"The PDF file is damaged."};
    // Loading the first document makes Poppler's global state: at the end, this runs before its parts are destroyed.
    [[maybe_unused]] static const int registered = std::atexit(MarkTheEnd);
    return pdf;
}

} // namespace

std::unique_ptr<SourceFile> OpenPdfFile(platform::Stream file, const std::wstring& password)
{
    std::vector<char> bytes = ReadAll(file.get());
    file.reset();

    // The newer ciphers take a password as UTF-8, the older ones as Latin-1; and many a file needs none.
    std::string latin1(password.size(), '\0');
    std::ranges::transform(password, latin1.begin(), [](wchar_t c) { return static_cast<char>(c); });
    for (const std::string& attempt : {platform::ToUtf8(password), latin1, std::string()})
        if (Pdf pdf = Load(bytes, attempt); !pdf->is_locked())
            return std::make_unique<PdfFile>(std::move(bytes), std::move(pdf));
    throw ComError{E_ACCESSDENIED,
                   password.empty() ? L"The PDF file needs a password." : L"The password of the PDF file is wrong."};
}

void SilencePdfReader()
{
    poppler::set_debug_error_function([](const std::string&, void*) {}, nullptr);
}

} // namespace engine
