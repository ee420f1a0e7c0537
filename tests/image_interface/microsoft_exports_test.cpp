/*
 * Checks two exported functions when memory runs out: they must answer with null or an empty
 * holder, and release what they were given. One test lets allocations fail in turn while an image
 * is made and its outline taken, and compares the undisturbed run with a reference. The other
 * hands over a path that counts its releases, which shows who owns it after a failure.
 */
#include "image_interface/ocr_image.h"
#include "tests/support/allocation_failure.h"
#include "tests/support/outlines.h"

#include <gtest/gtest.h>

// Two of the functions that hosts of Microsoft's compiler reach under its names (windows/microsoft_exports.def).
extern "C" {
framework::core::ocr::IOCR_Image* QuillornMs_ImageCreate(unsigned char* data, size_t size, size_t width, size_t height,
                                                         size_t channels, size_t bits, bool rowsAligned4,
                                                         bool swapRB) noexcept;
framework::core::ocr::PathHolder* QuillornMs_HolderTake(framework::core::ocr::PathHolder* self,
                                                        framework::core::ocr::IOCR_PathData* object) noexcept;
}

namespace framework::core::ocr {
namespace {

// Nothing that these do may throw: a host of Microsoft's compiler could not catch it.
TEST(MicrosoftExports, RunningOutOfMemoryAnswersNullOrAnEmptyHolder)
{
    uint8_t ring[] = {0xFE, 0xFE, 0xC6, 0xC6, 0xC6, 0xFE, 0xFE};
    // Made through the ordinary function and with no failure set, so it gives the points to
    // expect.
    IOCR_Image* reference = IOCR_Image::Create(ring, sizeof ring, 7, 7, 1, 1, false, false);
    const auto expected = test::ReadPoints(*reference->GetPathData());
    reference->Release();
    std::vector<test::OutlinePoint> whole;
    int nulls = 0;
    int emptyHolders = 0;
    test::ForEachAllocationFailure([&](test::AllocationFailure& failure) {
        const PathHolder path = failure.During([&] {
            IOCR_Image* image = QuillornMs_ImageCreate(ring, sizeof ring, 7, 7, 1, 1, false, false);
            if (!image) {
                ++nulls;
                return PathHolder();
            }
            PathHolder outline = image->GetPathData();
            // The image goes before the outline is read, so the holder must keep the path alive by
            // itself.
            image->Release();
            emptyHolders += !outline;
            return outline;
        });
        // Only the run in which no allocation failed is sure to have a path, so the holder is
        // dereferenced only then.
        if (!failure.Happened())
            whole = test::ReadPoints(*path);
    });
    EXPECT_EQ(whole, expected);
    // Both counts must have risen, which shows that failures struck while the image was made and
    // also while its path was.
    EXPECT_GT(nulls, 0);
    EXPECT_GT(emptyHolders, 0);
}

TEST(MicrosoftExports, AHolderThatCannotCountItsPathReleasesItAndIsEmpty)
{
    // Lives on the stack, so Release only counts and must not delete.
    struct CountingPath final : IOCR_PathData {
        void Release() override { ++releases; }
        uint32_t GetCount() override { return 0; }
        PathOperator GetOperator(int /*i*/) override { return MoveTo; }
        float GetX(int /*i*/) override { return 0; }
        float GetY(int /*i*/) override { return 0; }
        int releases = 0;
    } path;
    // Raw memory, because the function builds the holder in place as a constructor does. Nothing
    // destroys it automatically, hence the explicit destructor call below.
    alignas(PathHolder) unsigned char storage[sizeof(PathHolder)];
    auto* const holder = reinterpret_cast<PathHolder*>(storage);

    EXPECT_EQ(test::AllocationFailure(0).During([&] { return QuillornMs_HolderTake(holder, &path); }), holder);
    EXPECT_FALSE(*holder);
    // The function owns the path from the moment of the call, even when it fails, so it must
    // release it once.
    EXPECT_EQ(path.releases, 1);
    holder->~PathHolder();
    // Still one: an empty holder has nothing left to release.
    EXPECT_EQ(path.releases, 1);
}

} // namespace
} // namespace framework::core::ocr
