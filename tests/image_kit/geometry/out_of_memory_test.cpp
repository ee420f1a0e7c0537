/*
 * Checks that geometry operations are all or nothing when memory runs out. A table pairs an image
 * kind with a small function that runs one operation and turns its own way of reporting into a
 * bool. The parameterized test runs each row under ForEachAllocationFailure and compares the image
 * with a picture taken beforehand whenever the operation did not succeed.
 */
#include "image_kit/geometry/angle_rotation.h"
#include "image_kit/geometry/fixed_rotation.h"
#include "image_kit/geometry/mirror.h"
#include "image_kit/geometry/quarter_turns.h"
#include "image_kit/geometry/resampling.h"
#include "image_kit/geometry/scaling.h"
#include "image_kit/geometry/shear.h"
#include "tests/support/allocation_failure.h"
#include "tests/support/kit_test.h"
#include "tests/support/pictures.h"

namespace kit {
namespace {

using namespace test;

// IsResized compares with this width, so an operation judged by it has to change the width when it
// works: enlarging by 15 tenths gives 21 * 15 / 10 = 31. In a packed row, 21 pixels also end
// inside a byte.
constexpr int kWidth = 21;

struct Operation {
    const char* name;
    RasterKind kind;
    /// Whether the operation succeeded: by its answer, or where that does not tell, by the image's width.
    bool (*run)(RasterImage*);
};

// The pointer is read unchecked, so this suits only operations that hand back an image even when
// they fail.
bool IsResized(const RasterImage* image)
{
    return image->width != kWidth;
}

// Takes ownership of the copy: the temporary ImagePtr releases it once the comparison is done.
bool IsCopy(RasterImage* copy)
{
    return ImagePtr(copy) != nullptr;
}

const Operation kOperations[] = {
    {"EnlargeGray", Gray8, [](RasterImage* image) { return RasterImage_Scale(image, 150) == 1; }},
    {"EnlargeBinary", Binary8, [](RasterImage* image) { return RasterImage_Scale(image, 150) == 1; }},
    {"Reduce", Rgb24, [](RasterImage* image) { return RasterImage_Scale(image, 50) == 1; }},
    {"ReduceHalfAny", Gray8, [](RasterImage* image) { return IsCopy(RasterImage_ReduceHalfAny(image)); }},
    {"EnlargeTenths", Gray8, [](RasterImage* image) { return IsResized(RasterImage_EnlargeTenths(image, 15)); }},
    {"Resample", Rgb24, [](RasterImage* image) { return RasterImage_ResampleThousandths(image, 700, 700) == 1; }},
    {"TurnCopy", Rgb24, [](RasterImage* image) { return IsCopy(RasterImage_RotateQuarter(image, 180, 0)); }},
    {"TurnBinary", Binary8, [](RasterImage* image) { return RasterImage_RotateQuarter(image, 90, 1) == image; }},
    {"Mirror", Bits1, [](RasterImage* image) { return IsCopy(RasterImage_Mirror(image, nullptr)); }},
    {"FlipCopy", Gray8, [](RasterImage* image) { return RasterImage_FlipCopy(image, &image->next, nullptr) == 1; }},
    {"Rotate", Rgb24, [](RasterImage* image) { return IsResized(RasterImage_Rotate(image, 1.5, 1)); }},
    {"Hundredths", Binary8, [](RasterImage* image) { return IsResized(RasterImage_RotateHundredths(image, 150)); }},
    {"Centred", Bits1, [](RasterImage* image) { return IsResized(RasterImage_RotateHundredthsCentred(image, 150)); }},
    {"Shear", Rgb24, [](RasterImage* image) { return RasterImage_ShearRotate(image, 15) == 1; }},
    {"Fixed", Gray8, [](RasterImage* image) { return RasterImage_RotateFixed(image, 5000, 8660) == 1; }},
    {"Fit", Gray8, [](RasterImage* image) { return RasterImage_RotateFixedFit(image, 5000, 8660, 1) == 1; }},
    {"Degrees", Binary8, [](RasterImage* image) { return RasterImage_RotateDegrees(image, 30) == 1; }},
    {"GrayByTable", Gray8, [](RasterImage* image) { return RasterImage_RotateGrayByTable(image, 9, -3, 0) == 1; }},
    {"DeskewByTable", Bits1, [](RasterImage* image) { return RasterImage_DeskewByTable(image, 9, -3) == 1; }},
};

class GeometryOperation : public KitTest, public testing::WithParamInterface<Operation> {};

TEST_P(GeometryOperation, LeavesTheImageAloneWhenMemoryRunsOut)
{
    const size_t failures = ForEachAllocationFailure([](AllocationFailure& failure) {
        const auto image = RandomImage(GetParam().kind, kWidth, 8);
        const Picture before(image);
        const bool succeeded = failure.During([&] { return GetParam().run(image.get()); });
        // Success and a failed allocation must exclude each other. This catches an operation that
        // hides a failure as well as one that gives up without any.
        EXPECT_NE(succeeded, failure.Happened());
        if (!succeeded) {
            EXPECT_EQ(Picture(image), before);
        }
    });
    // With a count of zero, the loop would have proved nothing about running out of memory.
    EXPECT_GT(failures, 0u);
}

// The names become suffixes of the test names, so GoogleTest needs them unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Every, GeometryOperation, testing::ValuesIn(kOperations),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace kit
