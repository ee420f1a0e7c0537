#include "engine/imaging/raster_store.h"
#include "tests/support/files.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

size_t WordCount(const Raster& raster)
{
    return static_cast<size_t>(pixGetWpl(raster)) * raster.Height();
}

/// Words that differ from row to row and along each row, so that a band out of place shows.
Raster Patterned(int width, int height, ColourType type)
{
    Raster raster = Raster::Create(width, height, type);
    l_uint32* words = raster.Row(0);
    for (size_t index = 0; index < WordCount(raster); ++index)
        words[index] = static_cast<l_uint32>(index * 2654435761U);
    return raster;
}

TEST(RasterStore, GivesBackEveryImageAsItWasPut)
{
    struct Case {
        int width;
        int height;
        ColourType type;
    };
    // The colour and gray pages take several bands, the last of them short; the others take one.
    const Case cases[] = {{2480, 3508, ColourType::Colour},     {2481, 3507, ColourType::Gray},
                          {3001, 2999, ColourType::BlackWhite}, {1, 1, ColourType::Colour},
                          {5000, 1, ColourType::Gray},          {1, 20000, ColourType::BlackWhite}};
    const test::TempFolder folder;
    RasterStore store(folder.Path());
    std::vector<Raster> images;
    std::vector<RasterStore::Entry> entries;
    for (const Case& shape : cases) {
        images.push_back(Patterned(shape.width, shape.height, shape.type));
        entries.push_back(store.Put(images.back()));
    }
    EXPECT_GT(entries.front().bandSizes.size(), 2U);
    for (size_t index = images.size(); index-- > 0;) {
        const Raster back = store.Get(entries[index]);
        ASSERT_EQ(back.Width(), images[index].Width()) << index;
        ASSERT_EQ(back.Height(), images[index].Height()) << index;
        EXPECT_EQ(back.Type(), images[index].Type()) << index;
        EXPECT_TRUE(std::equal(back.Row(0), back.Row(0) + WordCount(back), images[index].Row(0))) << index;
    }
}

TEST(RasterStore, RefusesAnEntryThatItsFileDoesNotHold)
{
    const test::TempFolder folder;
    RasterStore store(folder.Path());
    RasterStore::Entry entry = store.Put(Patterned(2480, 3508, ColourType::Colour));
    entry.bandSizes.pop_back();
    EXPECT_THROW(store.Get(entry), ComError);
    entry.bandSizes.push_back(1);
    EXPECT_THROW(store.Get(entry), ComError);
}

} // namespace
} // namespace engine
