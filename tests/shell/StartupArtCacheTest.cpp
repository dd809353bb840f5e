#include "StartupArtCache.h"

#include <gtest/gtest.h>

namespace {

TEST(StartupArtCacheTest, CursorPicturesAre32SquareWithTheFingertipAtTheHotSpot) {
    StartupArtCache cache;
    cache.initBds();
    const size_t counts[] = {1, 1, 11};
    for (int set = 0; set < 3; ++set) {
        std::vector<const raster::Bitmap*> frames = cache.cursorFrames(set);
        ASSERT_EQ(frames.size(), counts[set]) << set;
        for (const raster::Bitmap* f : frames) {
            EXPECT_EQ(f->width(), 32) << set;
            EXPECT_EQ(f->height(), 32) << set;
        }
    }
    // The pointing finger ends at (5, 15): drawn just right of it, nothing left of it on that row.
    const raster::Bitmap& pointing = *cache.cursorFrames(0)[0];
    EXPECT_GT(pointing.getPixel32(7, 15) >> 24, 200u);
    EXPECT_EQ(pointing.getPixel32(2, 15) >> 24, 0u);
    // The fist closes: its last picture differs from its first.
    const raster::Bitmap& open = *cache.cursorFrames(2)[0];
    const raster::Bitmap& closed = *cache.cursorFrames(2)[10];
    int differ = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            differ += open.getPixel32(x, y) != closed.getPixel32(x, y);
    EXPECT_GT(differ, 40);
}

} // namespace
