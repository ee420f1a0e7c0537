// The input is a BMP file.

#include "image_kit/io/bmp_reader.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/scratch_file.h"

namespace {

using namespace kit;

bool AreAlike(const RasterImage& a, const RasterImage& b)
{
    // The leading size_t{1} keeps the product out of int. The count comes from `a` alone, so the
    // kind and size checks must precede the comparison, which reads both images as one block from
    // rows[0].
    const size_t bytes = size_t{1} * RasterImage_RowBytes(&a) * a.height;
    return a.kind == b.kind && a.width == b.width && a.height == b.height &&
           (bytes == 0 || std::equal(a.rows[0], a.rows[0] + bytes, b.rows[0]));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzz::ScratchFile file(data, size);
    for (const int keepColour : {0, 1}) {
        const ImagePtr decoded(RasterImage_DecodeBmp(data, size, keepColour, nullptr));
        if (decoded) {
            fuzz::Require(RowsFitKind(decoded.get()), "the rows fit the kind");
            fuzz::Require(size_t{1} * RasterImage_RowBytes(decoded.get()) * decoded->height <= size,
                          "an image is no larger than its file");
        }
        RasterImage* record = nullptr;
        const bool isLoaded = RasterImage_LoadBmp(&record, file.Path(), keepColour, nullptr);
        // Takes ownership whether or not loading succeeded; a record that was never set stays
        // null.
        const ImagePtr loaded(record);
        // A file of 99 bytes may decode but must not load. This check also guarantees that
        // `decoded` is not null where the next one dereferences it.
        fuzz::Require(isLoaded == (decoded && size >= 100), "loading refuses what decoding does, and short files");
        fuzz::Require(!isLoaded || AreAlike(*decoded, *loaded), "loading and decoding give the same image");
    }
    return 0;
}
