#include "engine/page_pipeline.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

InterfacePtr<Page> BlankPage(int width, int height)
{
    const Raster page = Raster::Create(width, height, ColourType::BlackWhite);
    page.Fill(page.Bounds(), 0xFFFFFF);
    return Make<Page>(Make<ImageDocument>(SourceImage{page}, PrepareSettings{}));
}

/// A4 pages go side by side as they always did; a page of many times their size waits until the one before it is
/// done, whose peak of memory would add to its own.
TEST(PagePipeline, TakesAPageOfManyA4PagesSizeOnlyAlone)
{
    constexpr int kA4Width = 2480;
    constexpr int kA4Height = 3508;
    PagePipeline a4(PageSettings{});
    a4.Add(BlankPage(kA4Width, kA4Height));
    EXPECT_FALSE(a4.IsFull());

    PagePipeline large(PageSettings{});
    large.Add(BlankPage(3 * kA4Width, 3 * kA4Height));
    EXPECT_TRUE(large.IsFull());
}

} // namespace
} // namespace engine
