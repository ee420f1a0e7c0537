// The image kit against Leptonica's nearest operations, on an A4 page at 300 dpi. Every job makes and frees its result.

#include "bench/ratios.h"
#include "image_kit/analysis/components.h"
#include "image_kit/geometry/angle_rotation.h"
#include "image_kit/geometry/quarter_turns.h"
#include "image_kit/geometry/scaling.h"
#include "image_kit/io/bmp_reader.h"
#include "image_kit/io/bmp_writer.h"
#include "image_kit/raster/conversions.h"
#include "image_kit/raster/gray_conversions.h"
#include "image_kit/raster/pixels.h"
#include "tests/support/files.h"
#include "tests/support/pictures.h"
#include "tests/support/rendered_text.h"

#include <allheaders.h>

#include <memory>
#include <stdexcept>

namespace {

using namespace kit;

// About 2.9 degrees.
constexpr float kRadians = 0.05f;
constexpr int kReducedPercent = 40;
constexpr int kEnlargedPercent = 150;

struct PixDeleter {
    // pixDestroy wants the address of a pointer, which it sets to null; here that is just the
    // local copy.
    void operator()(PIX* pix) const { pixDestroy(&pix); }
};

using PixPtr = std::unique_ptr<PIX, PixDeleter>;

/// A refusal is quick, and must not pass for speed.
void Require(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("an operation failed");
}

// Takes over the result and frees it at once, so the cost of freeing is timed too. Null counts as
// a failed operation.
void Discard(RasterImage* result)
{
    Require(ImagePtr(result) != nullptr);
}

void Discard(PIX* result)
{
    Require(PixPtr(result) != nullptr);
}

/// The same pixels for both sides.
struct Page {
    // Takes over both pictures. The path is relative, so the working folder must already be the
    // temporary one. If the write fails, the members are already built and free the pictures.
    Page(const std::string& kindName, RasterImage* image, PIX* pix)
        : name(kindName), path(kindName + ".bmp"), ours(image), theirs(pix)
    {
        // Both read Leptonica's file, since it refuses ours: a colour file of ours carries a palette.
        Require(pixWrite(path.c_str(), pix, IFF_BMP) == 0);
    }

    /// Runs an operation in place on a record that borrows the page's rows, so the page survives without being copied.
    template <class Operation>
    void InPlace(Operation operation) const
    {
        // A new record for each run, because the operation changes the record that it is given.
        const ImagePtr view = test::ViewOf(*ours);
        operation(view.get());
        // The operation has to put rows of its own in place of the borrowed ones. A record that
        // still borrows them has no result, and its time would mean nothing.
        Require(!RasterImage_HasRowsNotOwned(view.get()));
    }

    std::string name;
    std::string path;
    ImagePtr ours;
    PixPtr theirs;
};

// One bit for each pixel, set where the bitmap has ink.
ImagePtr Thresholded(const test::GrayBitmap& bitmap)
{
    ImagePtr bits = CreateImage(bitmap.width, bitmap.height, Bits1, 0, nullptr);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x)
            BitPixels::Set(bits->rows[y], x, bitmap.IsInk(x, y));
    }
    return bits;
}

PIX* ToPix(const test::GrayBitmap& bitmap)
{
    // 8 bits for each pixel, so the gray values go over unchanged. Setting pixels one by one is
    // slow, but this runs before anything is timed.
    PIX* pix = pixCreate(bitmap.width, bitmap.height, 8);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x)
            pixSetPixel(pix, x, y, bitmap.At(x, y));
    }
    return pix;
}

using Comparisons = std::vector<bench::Comparison>;

// The jobs keep references to `page` and run long after this function has returned, so the page
// must live until RunComparisons is done. The same holds for AddScaling and AddFiles.
void AddTurns(Comparisons& all, const Page& page)
{
    all.push_back({"quarter turn, " + page.name, [&] { Discard(RasterImage_RotateQuarter(page.ours.get(), 90, 0)); },
                   [&] { Discard(pixRotate90(page.theirs.get(), 1)); }});
    all.push_back({"rotation by an angle, " + page.name,
                   [&] { page.InPlace([](RasterImage* image) { RasterImage_Rotate(image, kRadians, 0); }); },
                   [&] {
                       // Not pixRotate: asked to sample a packed image, it shears it instead when the angle is small.
                       const PixPtr canvas(pixEmbedForRotation(page.theirs.get(), -kRadians, L_BRING_IN_WHITE,
                                                               page.ours->width, page.ours->height));
                       // The canvas is larger than the page, so that turned corners are not cut
                       // off, and the page sits in its middle. Half the canvas size is therefore
                       // also the centre of the page. Making the canvas is part of the time.
                       Discard(pixRotateBySampling(canvas.get(), pixGetWidth(canvas.get()) / 2,
                                                   pixGetHeight(canvas.get()) / 2, -kRadians, L_BRING_IN_WHITE));
                   }});
}

void AddScaling(Comparisons& all, const Page& page)
{
    // Makes a job for one percentage. The inner lambda holds `percent` by value, since it outlives
    // this call.
    const auto scale = [&page](int percent) {
        return [&page, percent] { page.InPlace([&](RasterImage* image) { RasterImage_Scale(image, percent); }); };
    };
    constexpr float kReduced = kReducedPercent / 100.0f;
    constexpr float kEnlarged = kEnlargedPercent / 100.0f;
    // Leptonica has one function for each direction: area mapping averages the source pixels under
    // a target pixel, which suits the reduction to 0.4, and linear interpolation suits the
    // enlargement to 1.5.
    all.push_back({"reduction, " + page.name, scale(kReducedPercent),
                   [&] { Discard(pixScaleAreaMap(page.theirs.get(), kReduced, kReduced)); }});
    all.push_back({"enlargement, " + page.name, scale(kEnlargedPercent),
                   [&] { Discard(pixScaleLI(page.theirs.get(), kEnlarged, kEnlarged)); }});
}

void AddFiles(Comparisons& all, const Page& page)
{
    // Each file is a new one: overwriting makes some file systems wait for the disk.
    static constexpr const char* kWritten = "written.bmp";
    // `remove` returns true only if there was a file to delete, so this also checks that the
    // writer left one behind. Deleting it is timed on both sides.
    all.push_back(
        {"BMP writing, " + page.name,
         [&] { Require(RasterImage_SaveBmp(page.ours.get(), kWritten) && std::filesystem::remove(kWritten)); },
         [&] { Require(pixWrite(kWritten, page.theirs.get(), IFF_BMP) == 0 && std::filesystem::remove(kWritten)); }});
    all.push_back({"BMP reading, " + page.name,
                   [&] {
                       // Starts as null, so a load that sets nothing ends as a failure in Discard.
                       RasterImage* image = nullptr;
                       RasterImage_LoadBmp(&image, page.path.c_str(), 1, nullptr);
                       Discard(image);
                   },
                   [&] { Discard(pixRead(page.path.c_str())); }});
}

} // namespace

int main(int argc, char** argv)
{
    // Keeps Leptonica's informational messages out of the output; warnings and errors still
    // appear.
    setMsgSeverity(L_SEVERITY_WARNING);
    // Must come before the pages, whose constructor writes files into the working folder, and it
    // outlives them because it is declared first.
    const test::TempWorkingFolder folder;
    const test::GrayBitmap text = test::RenderPage(test::SampleProse(1000)).image;
    // The other two pages are derived from this one, so it has to be first. All three show the
    // same text in different depths.
    const Page gray("gray", RasterImage_FromPixels(text.pixels.data(), text.width, text.height, 1), ToPix(text));
    // Leptonica sets the bit of every pixel below 128, so dark pixels become ones.
    const Page bits("bits", Thresholded(text).release(), pixThresholdToBinary(gray.theirs.get(), 128));
    const Page colour("colour", RasterImage_GrayToRgb(gray.ours.get()), pixConvert8To32(gray.theirs.get()));
    // Unpacked here once, so that the labelling job times the labelling alone.
    const ImagePtr binary(RasterImage_Bits1ToBinary(bits.ours.get()));

    Comparisons all = {
        {"unpacking bits", [&] { Discard(RasterImage_Bits1ToBinary(bits.ours.get())); },
         [&] { Discard(pixConvert1To8(nullptr, bits.theirs.get(), 0, 1)); }},
        {"colour to gray", [&] { colour.InPlace(RasterImage_RgbToGray); },
         [&] { Discard(pixConvertRGBToLuminance(colour.theirs.get())); }},
        // Our list holds the pixels of each component, so Leptonica is asked for its pictures as well as its boxes.
        {"labelling",
         [&] {
             Require(ComponentListPtr(Components_Label(binary->rows, text.width, text.height, kEightNeighbours)) !=
                     nullptr);
         },
         [&] {
             // Asked for pictures, pixConnComp hands over two results, the boxes and the pictures,
             // and the caller has to free both.
             PIXA* components = nullptr;
             BOXA* boxes = pixConnComp(bits.theirs.get(), &components, 8);
             Require(boxes != nullptr);
             boxaDestroy(&boxes);
             pixaDestroy(&components);
         }},
    };
    // Goes through pointers because a Page owns its pictures and cannot be copied.
    for (const Page* page : {&bits, &gray, &colour}) {
        AddTurns(all, *page);
        // The one-bit page is left out of the scaling; only the gray and colour pages take part.
        if (page != &bits)
            AddScaling(all, *page);
        AddFiles(all, *page);
    }
    return bench::RunComparisons(argc, argv, "Image kit against Leptonica, A4 at 300 dpi", all,
                                 {.repetitions = 5, .printsGeometricMean = true});
}
