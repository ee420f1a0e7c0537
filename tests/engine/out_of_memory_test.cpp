#include "engine/imaging/bitmap_rows.h"
#include "engine/imaging/image_document.h"
#include "engine/objects/region.h"
#include "engine/reading/layout_builder.h"
#include "tests/support/allocation_failure.h"
#include "tests/support/files.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void Check(HRESULT result)
{
    if (FAILED(result))
        throw ComError{result};
}

/// All that happens to a page of a batch but the recogniser's own work, which is not ours to make fail.
void OpenLayOutStowAndRender(const std::filesystem::path& folder)
{
    constexpr int kSide = 40;
    std::vector<uint8_t> rows(kSide * kSide, 255);
    std::fill_n(&rows[20 * kSide + 10], 20, 0);
    const Raster raster = RasterFromRows(ColourType::Gray, kSide, kSide, kSide, rows.data());
    const auto image = Make<ImageDocument>(SourceImage{raster}, PrepareSettings{});
    image->SetUpright(Rotation::UpsideDown);

    const FoundWord word{.symbols = {L"a", L"b"}, .rect = {10, 15, 30, 25}};
    const Raster ink = Raster::Create(kSide, kSide, ColourType::BlackWhite);
    image->SetInk(BuildLayout({{.words = {word}}}, image->Tones(), image->Tones(), ink, kDefaultDpi).ink);
    image->Stow(std::make_shared<RasterStore>(folder));

    const auto changes = MakeImageModification();
    Check(changes->AddPaintRegion(Make<Region>(word.rect), kWhite));
    Check(image->applyModification(changes));
    InterfacePtr<IImage> view;
    Check(image->get_BlackWhiteImage(&view));
    InterfacePtr<IImageHandle> handle;
    Check(view->renderToHandle(changes, &handle));
}

TEST(EngineOutOfMemory, IsReportedAndLeavesNothingBehind)
{
    setMsgSeverity(L_SEVERITY_NONE);
    // Where Leptonica is linked into the program, its calls of malloc would fail too, and it does not check them all;
    // on Linux they are never made to fail.
    test::AllocationFailure::sparesC = LIBRARIES_ARE_STATIC;
    const test::TempFolder folder;
    const size_t failures = test::ForEachAllocationFailure([&](test::AllocationFailure& failure) {
        const HRESULT result = failure.During([&] { return Call([&] { OpenLayOutStowAndRender(folder.Path()); }); });
        EXPECT_EQ(result, failure.Happened() ? E_OUTOFMEMORY : S_OK);
    });
    EXPECT_GT(failures, 20);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

} // namespace
} // namespace engine
