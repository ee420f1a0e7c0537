/*
 * Reads TIFF pages through libtiff, which reaches the open stream by the static callbacks. The
 * constructor walks all the directories to count the pages; ReadPage then goes to one of them and
 * decodes it to RGBA, which OnWhite lays on white. libtiff's errors are kept in m_error, from
 * where Fail puts them into the exception.
 */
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
    explicit TiffFile(platform::Stream file) : m_file(std::move(file))
    {
        const std::unique_ptr<TIFFOpenOptions, decltype(&TIFFOpenOptionsFree)> options(TIFFOpenOptionsAlloc(),
                                                                                       TIFFOpenOptionsFree);
        if (!options)
            throw std::bad_alloc();
        // libtiff keeps this pointer for as long as the file is open, so the object must stay at
        // its address.
        TIFFOpenOptionsSetErrorHandlerExtR(options.get(), NoteError, this);
        TIFFOpenOptionsSetWarningHandlerExtR(options.get(), IgnoreWarning, nullptr);
        // Read through the stream that is open already, which took the name in the system's own form. Not mapped into
        // memory, where a long file would pile up.
        std::rewind(m_file.get());
        m_tiff.reset(TIFFClientOpenExt("TIFF", "rm", reinterpret_cast<thandle_t>(m_file.get()), Read, Write, Seek,
                                       Close, Size, Map, Unmap, options.get()));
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
        // TIFFGetField writes through untyped variadic pointers, so both variables must be exactly
        // uint32_t.
        if (!TIFFSetDirectory(m_tiff.get(), index) || !TIFFGetField(m_tiff.get(), TIFFTAG_IMAGEWIDTH, &width) ||
            !TIFFGetField(m_tiff.get(), TIFFTAG_IMAGELENGTH, &height))
            Fail();
        const Raster raster = Raster::Create(width, height, ColourType::Colour);
        constexpr int kStopOnError = 1;
        // libtiff fills one unbroken array, which fits because a 32-bit raster has one word a
        // pixel and no padding. Without the orientation the bottom row would come first; without
        // the stop a broken page could pass as a partial image.
        if (!TIFFReadRGBAImageOriented(m_tiff.get(), width, height, raster.Row(0), ORIENTATION_TOPLEFT, kStopOnError))
            Fail();
        // Also changes the order of the channels: libtiff has red in the lowest byte. These are
        // whole words, so no byte swap is needed.
        std::transform(raster.Row(0), raster.Row(raster.Height()), raster.Row(0), OnWhite);
        return {WithoutNeedlessColour(raster), ResolutionFor(settings, 0)};
    }

private:
    /// libtiff's colours are already multiplied by their opacity.
    static l_uint32 OnWhite(uint32_t pixel)
    {
        // White adds what the opacity leaves over: a red of 100 at opacity 128 gives 100 + 127 =
        // 227, and a clear pixel 255. The limit holds a channel that exceeds its opacity, such as
        // 40 at 0, which would give 295.
        const auto lit = [&](uint32_t channel) { return std::min(channel + 255 - TIFFGetA(pixel), 255U); };
        return lit(TIFFGetR(pixel)) << L_RED_SHIFT | lit(TIFFGetG(pixel)) << L_GREEN_SHIFT |
               lit(TIFFGetB(pixel)) << L_BLUE_SHIFT;
    }

    static std::FILE* StreamOf(thandle_t file) { return reinterpret_cast<std::FILE*>(file); }

    static tmsize_t Read(thandle_t file, void* buffer, tmsize_t size)
    {
        return static_cast<tmsize_t>(std::fread(buffer, 1, static_cast<size_t>(size), StreamOf(file)));
    }

    // The file is open for reading only, so any write fails.
    static tmsize_t Write(thandle_t, void*, tmsize_t) { return -1; }

    static toff_t Seek(thandle_t file, toff_t offset, int origin)
    {
        if (!platform::SeekStream(StreamOf(file), static_cast<int64_t>(offset), origin))
            return static_cast<toff_t>(-1);
        return static_cast<toff_t>(platform::TellStream(StreamOf(file)));
    }

    // Goes to the end to learn the size, then back to where libtiff was reading. 0 stands for a
    // failed seek.
    static toff_t Size(thandle_t file)
    {
        std::FILE* stream = StreamOf(file);
        const int64_t position = platform::TellStream(stream);
        const bool found = platform::SeekStream(stream, 0, SEEK_END);
        const int64_t size = platform::TellStream(stream);
        return found && platform::SeekStream(stream, position, SEEK_SET) ? static_cast<toff_t>(size) : 0;
    }

    /// m_file closes the stream.
    static int Close(thandle_t) { return 0; }
    static int Map(thandle_t, void**, toff_t*) { return 0; }
    static void Unmap(thandle_t, void*, toff_t) {}

    // An answer of 1 keeps the message from libtiff's own handlers, which write to the console.

    static int NoteError(TIFF*, void* self, const char*, const char* format, va_list arguments)
    {
        auto& error = static_cast<TiffFile*>(self)->m_error;
        // Cuts the text to 255 characters and a terminator; a later error replaces an earlier one.
        std::vsnprintf(error.data(), error.size(), format, arguments);
        return 1;
    }

    static int IgnoreWarning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

    [[noreturn]] void Fail() const { ThrowDamaged(L"TIFF", m_error.data()); }

    std::array<char, 256> m_error = {};
    platform::Stream m_file;
    // Declared after m_file and m_error, so it is destroyed first: TIFFClose runs while the stream
    // is open and the message buffer still exists.
    std::unique_ptr<TIFF, decltype(&TIFFClose)> m_tiff{nullptr, TIFFClose};
    // Starts at 1 because opening has already read the first directory: with three directories the
    // loop runs twice and ends at 3.
    int m_pageCount = 1;
};

} // namespace

std::unique_ptr<SourceFile> OpenTiffFile(platform::Stream file)
{
    return std::make_unique<TiffFile>(std::move(file));
}

} // namespace engine
