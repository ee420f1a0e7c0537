/*
 * Turns an open PNG, JPEG or BMP stream into a Raster, or ends in ThrowDamaged. The PNG and JPEG
 * libraries write bytes straight into the raster's rows, and pixEndianByteSwap then brings them
 * into Leptonica's word order. Leptonica decodes a BMP itself, and its depth is settled
 * afterwards.
 */
#include "engine/sources/image_decoders.h"

#include "engine/imaging/tones.h"

#include "platform/utf8.h"

#include <jerror.h>
#include <jpeglib.h>
#include <png.h>

#include <csetjmp>

namespace engine {
namespace {

/// libjpeg's state. The library leaves a failed call by a long jump, which Try turns into an exception.
class JpegReader {
public:
    JpegReader()
    {
        // This fills in all the handlers, so the two replacements must follow it.
        // jpeg_create_decompress clears m_info except for err and client_data, so Fail works even
        // while the state is being created.
        m_info.err = jpeg_std_error(&m_errors);
        m_info.client_data = this;
        m_errors.error_exit = Fail;
        m_errors.emit_message = [](j_common_ptr info, int) {
            // libjpeg would make up the missing rows.
            if (info->err->msg_code == JWRN_JPEG_EOF || info->err->msg_code == JWRN_HIT_MARKER)
                Fail(info);
        };
        Try([&] { jpeg_create_decompress(&m_info); });
    }

    ~JpegReader() { jpeg_destroy_decompress(&m_info); }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    Raster Read(std::FILE* file)
    {
        Try([&] {
            jpeg_stdio_src(&m_info, file);
            jpeg_read_header(&m_info, TRUE);
        });
        const bool isGray = m_info.out_color_space == JCS_GRAYSCALE;
        const bool isCmyk = m_info.out_color_space == JCS_CMYK;
        // To be settled after the header is read and before decompression starts. RGBX takes four
        // bytes a pixel, as a 32-bit raster does; so does CMYK, which InksToLight can therefore
        // convert in place.
        if (!isGray && !isCmyk)
            m_info.out_color_space = JCS_EXT_RGBX;
        // Made outside Try, since a long jump would skip the raster's destructor.
        Raster raster =
            Raster::Create(m_info.image_width, m_info.image_height, isGray ? ColourType::Gray : ColourType::Colour);
        Try([&] {
            jpeg_start_decompress(&m_info);
            for (int y = 0; y < raster.Height(); ++y) {
                auto* row = reinterpret_cast<JSAMPROW>(raster.Row(y));
                jpeg_read_scanlines(&m_info, &row, 1);
                if (isCmyk)
                    InksToLight(row, raster.Width());
            }
        });
        // The bytes 10 20 30 FF read as the word FF302010 on a little-endian machine; the swap
        // makes it 102030FF, red on top.
        pixEndianByteSwap(raster);
        return raster;
    }

private:
    [[noreturn]] static void Fail(j_common_ptr info)
    {
        std::longjmp(static_cast<JpegReader*>(info->client_data)->m_failure, 1);
    }

    /// `calls` may hold nothing that has a destructor.
    template <class Calls>
    void Try(Calls calls)
    {
        // Fail's jump comes back here with 1, so the exception starts in this frame and does not
        // cross the library's C code.
        if (setjmp(m_failure) == 0)
            return calls();
        char message[JMSG_LENGTH_MAX] = {};
        m_errors.format_message(reinterpret_cast<j_common_ptr>(&m_info), message);
        ThrowDamaged(L"JPEG", message);
    }

    /// The four inks are stored inverted: 255 is none.
    static void InksToLight(JSAMPROW pixel, int count)
    {
        // A channel of 200 with a black of 128 becomes 200 * 128 / 255 = 100.
        for (; count > 0; --count, pixel += 4)
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<JSAMPLE>(pixel[channel] * pixel[3] / MAXJSAMPLE);
    }

    jpeg_decompress_struct m_info{};
    jpeg_error_mgr m_errors{};
    std::jmp_buf m_failure{};
};

} // namespace

Raster DecodePng(std::FILE* file)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    const std::unique_ptr<png_image, decltype(&png_image_free)> owner(&png, png_image_free);
    if (!png_image_begin_read_from_stdio(&png, file))
        ThrowDamaged(L"PNG", png.message);

    // Gray with opacity takes the RGBA path, where it can be laid on white.
    const bool isGray = !(png.format & (PNG_FORMAT_FLAG_COLOR | PNG_FORMAT_FLAG_ALPHA));
    Raster raster = Raster::Create(png.width, png.height, isGray ? ColourType::Gray : ColourType::Colour);
    png.format = isGray ? PNG_FORMAT_GRAY : PNG_FORMAT_RGBA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    // Counted in components, here bytes, and with the padding: a gray row of 5 pixels takes 2
    // words, so 8.
    const auto pitch = static_cast<png_int_32>(pixGetWpl(raster) * sizeof(l_uint32));
    if (!png_image_finish_read(&png, nullptr, raster.Row(0), pitch, nullptr))
        ThrowDamaged(L"PNG", png.message);
    pixEndianByteSwap(raster);
    if (isGray)
        return raster;
    // pixRemoveAlpha blends with white only if the image declares four samples a pixel.
    pixSetSpp(raster, 4);
    return Raster(pixRemoveAlpha(raster));
}

Raster DecodeJpeg(std::FILE* file)
{
    return JpegReader().Read(file);
}

Raster DecodeBmp(std::FILE* file)
{
    PIX* decoded = pixReadStreamBmp(file);
    if (!decoded)
        ThrowDamaged(L"BMP");
    Raster raster(decoded);
    CheckRasterSize(raster.Width(), raster.Height());
    // It may have any depth, and a colour map; only one of colours stays in colour.
    if (pixGetColormap(raster))
        raster = Raster(pixRemoveColormap(raster, REMOVE_CMAP_BASED_ON_SRC));
    return pixGetDepth(raster) == 32 ? WithoutNeedlessColour(raster) : Raster(pixConvertTo8(raster, 0));
}

void ThrowDamaged(const std::wstring& format, std::string_view detail)
{
    throw ComError{E_FAIL, L"The " + format + L" file is damaged, or of a kind that cannot be read" +
                               (detail.empty() ? L"" : L": " + platform::FromUtf8(detail)) + L"."};
}

} // namespace engine
