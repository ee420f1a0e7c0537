#include "engine/sources/tiff_file.h"

#include "engine/imaging/tones.h"
#include "engine/sources/image_decoders.h"

#include <tiffio.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

class TiffFile final : public SourceFile {
public:
    explicit TiffFile(const std::filesystem::path& path)
    {
        const std::unique_ptr<TIFFOpenOptions, decltype(&TIFFOpenOptionsFree)> options(TIFFOpenOptionsAlloc(),
                                                                                       TIFFOpenOptionsFree);
        if (!options)
            throw std::bad_alloc();
        TIFFOpenOptionsSetErrorHandlerExtR(options.get(), NoteError, this);
        TIFFOpenOptionsSetWarningHandlerExtR(options.get(), IgnoreWarning, nullptr);
        // Not mapped into memory, where a long file would pile up.
        m_tiff.reset(TIFFOpenExt(path.c_str(), "rm", options.get()));
        if (!m_tiff)
            Fail();

        // A file that was cut short must not pass for one with fewer pages.
        for (; !TIFFLastDirectory(m_tiff.get()); ++m_pageCount)
            if (!TIFFReadDirectory(m_tiff.get()))
                Fail();
    }

    int PageCount() const override { return m_pageCount; }

    SourceImage ReadPage(int index, const PrepareSettings& settings) override
    {
        uint32_t width = 0;
        uint32_t height = 0;
        if (!TIFFSetDirectory(m_tiff.get(), index) || !TIFFGetField(m_tiff.get(), TIFFTAG_IMAGEWIDTH, &width) ||
            !TIFFGetField(m_tiff.get(), TIFFTAG_IMAGELENGTH, &height))
            Fail();
        const Raster raster = Raster::Create(width, height, ColourType::Colour);
        constexpr int kStopOnError = 1;
        if (!TIFFReadRGBAImageOriented(m_tiff.get(), width, height, raster.Row(0), ORIENTATION_TOPLEFT, kStopOnError))
            Fail();
        std::transform(raster.Row(0), raster.Row(raster.Height()), raster.Row(0), OnWhite);
        return {Converted(raster, ColourType::Gray), ResolutionFor(settings, 0)};
    }

private:
    /// libtiff's colours are already multiplied by their opacity.
    static l_uint32 OnWhite(uint32_t pixel)
    {
        const auto lit = [&](uint32_t channel) { return std::min(channel + 255 - TIFFGetA(pixel), 255U); };
        return lit(TIFFGetR(pixel)) << L_RED_SHIFT | lit(TIFFGetG(pixel)) << L_GREEN_SHIFT |
               lit(TIFFGetB(pixel)) << L_BLUE_SHIFT;
    }

    // An answer of 1 keeps the message from libtiff's own handlers, which write to the console.

    static int NoteError(TIFF*, void* self, const char*, const char* format, va_list arguments)
    {
        auto& error = static_cast<TiffFile*>(self)->m_error;
        std::vsnprintf(error.data(), error.size(), format, arguments);
        return 1;
    }

    static int IgnoreWarning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

    [[noreturn]] void Fail() const { ThrowDamaged(L"TIFF", m_error.data()); }

    std::array<char, 256> m_error = {};
    std::unique_ptr<TIFF, decltype(&TIFFClose)> m_tiff{nullptr, TIFFClose};
    int m_pageCount = 1;
};

} // namespace

std::unique_ptr<SourceFile> OpenTiffFile(const std::filesystem::path& path)
{
    return std::make_unique<TiffFile>(path);
}

} // namespace engine
