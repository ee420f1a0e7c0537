/*
 * Runs one table of image operations through the same two failure tests: memory running out, and
 * rows that are missing or shorter than the width claims. Each entry adapts its operation to a
 * single form that takes an image and returns an image or null. Operations that work in place
 * return their argument, and the tests tell them from the copying ones by comparing pointers. An
 * operation added to the table gets both tests.
 */
#include "image_kit/raster/bit_reductions.h"
#include "image_kit/raster/conversions.h"
#include "image_kit/raster/crops.h"
#include "image_kit/raster/duplicate.h"
#include "image_kit/raster/gray_conversions.h"
#include "image_kit/raster/side_by_side.h"
#include "tests/support/allocation_failure.h"
#include "tests/support/kit_test.h"
#include "tests/support/pictures.h"

#include <functional>

namespace kit {
namespace {

using namespace test;

struct Operation {
    // Becomes part of the test's name, so it must be unique and free of spaces and punctuation.
    const char* name;
    // The kind of image the operation accepts, so that a null result cannot come from a refused
    // kind.
    RasterKind kind;
    std::function<RasterImage*(RasterImage*)> run;
};

// Lies inside the 10 by 4 test images, so the box itself gives no reason to refuse.
constexpr KitRect kBox{1, 1, 5, 2};

const Operation kOperations[] = {
    {"Bits1ToBinary", Bits1, RasterImage_Bits1ToBinary},
    {"Bits1ToBinaryInPlace", Bits1, RasterImage_Bits1ToBinaryInPlace},
    {"BinaryToBits1InPlace", Binary8, RasterImage_BinaryToBits1InPlace},
    {"GrayToRgb", Gray8, RasterImage_GrayToRgb},
    {"GrayToRgbInPlace", Gray8, RasterImage_GrayToRgbInPlace},
    {"Bits1ByteFlags", Bits1, RasterImage_Bits1ByteFlags},
    {"Bits1ByteFlagsHalfHeight", Bits1, RasterImage_Bits1ByteFlagsHalfHeight},
    {"Bits1HalfSize", Bits1, RasterImage_Bits1HalfSize},
    {"Duplicate", Rgb24, [](RasterImage* image) { return RasterImage_Duplicate(image, nullptr); }},
    {"DuplicatePackedAsBytes", Bits1,
     [](RasterImage* image) { return RasterImage_DuplicatePackedAsBytes(image, &kBox); }},
    {"RgbToGray", Rgb24, RasterImage_RgbToGray},
    {"RgbToGrayMin", Rgb24, RasterImage_RgbToGrayMin},
    {"RgbToGrayAverage", Rgb24, RasterImage_RgbToGrayAverage},
    {"CropToBinary", Bits1, [](RasterImage* image) { return RasterImage_CropToBinary(image, &kBox, 1); }},
    {"CropToGray", Rgb24, [](RasterImage* image) { return RasterImage_CropToGray(image, &kBox); }},
    {"CropView", Gray8, [](RasterImage* image) { return RasterImage_CropView(image, &kBox, 1); }},
    {"ComposeSideBySide", Gray8, [](RasterImage* image) { return RasterImage_ComposeSideBySide(image, image); }},
};

// Joins the shared fixture with the table entry, which GetParam returns.
class RasterOperation : public KitTest, public testing::WithParamInterface<Operation> {};

TEST_P(RasterOperation, LeavesTheImageAloneWhenMemoryRunsOut)
{
    const size_t failures = ForEachAllocationFailure([](AllocationFailure& failure) {
        // Built outside During, so the injected failure is aimed at the operation and not at its
        // input.
        const auto image = RandomImage(GetParam().kind, 10, 4);
        const Picture before(image);
        RasterImage* result = failure.During([&] { return GetParam().run(image.get()); });
        // Both directions matter: a failed allocation must give null, and without one the
        // operation must succeed.
        EXPECT_EQ(result == nullptr, failure.Happened());
        // After an in-place success the image has rightly changed and is still owned by the test.
        // In the other cases it must be untouched. A null result also comes here, and freeing it
        // is harmless.
        if (result != image.get()) {
            EXPECT_EQ(Picture(image), before);
            RasterImage_Free(&result);
        }
    });
    // Guards against an empty pass, where no allocation was ever made to fail.
    EXPECT_GT(failures, 0u);
}

TEST_P(RasterOperation, RefusesRowsThatAreMissingOrTooShort)
{
    const Operation& operation = GetParam();
    EXPECT_EQ(operation.run(nullptr), nullptr);

    const auto released = RandomImage(operation.kind, 10, 4);
    // The record keeps its width and height but no longer has rows.
    RasterImage_ReleaseRows(released.get());
    EXPECT_EQ(operation.run(released.get()), nullptr);

    // Width 0 gives null rows. Eight columns fill one packed byte, so a claimed ninth needs a
    // second byte, and eight is therefore too short for packed and unpacked kinds alike. The
    // refusal holds even for kBox, whose columns 1 to 5 do exist.
    for (const int realWidth : {0, 8}) {
        const auto widened = RandomImage(operation.kind, realWidth, 4);
        widened->width = 9;
        EXPECT_EQ(operation.run(widened.get()), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Every, RasterOperation, testing::ValuesIn(kOperations),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace kit
