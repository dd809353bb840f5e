/*
 * Checks that reuse answers a frame with an earlier bitmap of equal size and pixels, and otherwise
 * with the one it was given, null included.
 */
#include "game/loader/FrameReuse.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::shared_ptr<raster::Bitmap> frame(int w, int h, std::uint32_t colour, int markX = -1) {
    auto b = std::make_shared<raster::Bitmap>(w, h, true, colour);
    // The mark sits in the bottom row, so a comparison that stopped before the last row would miss
    // it.
    if (markX >= 0) b->setPixel32(markX, h - 1, 0xFF123456u);
    return b;
}

TEST(FrameReuse, AFrameLikeAnEarlierOneSharesItsBitmapAndNoOtherDoes) {
    FrameReuse reuse;
    const auto first = frame(6, 4, 0x80FF0000u);
    EXPECT_EQ(reuse.reuse(first), first);
    const auto marked = frame(6, 4, 0x80FF0000u, 5);
    EXPECT_EQ(reuse.reuse(marked), marked) << "one pixel differs, in the last row";
    EXPECT_EQ(reuse.reuse(frame(6, 4, 0x80FF0000u)), first);
    EXPECT_EQ(reuse.reuse(frame(6, 4, 0x80FF0000u, 5)), marked);
    const auto otherSize = frame(4, 6, 0x80FF0000u);
    EXPECT_EQ(reuse.reuse(otherSize), otherSize) << "the same pixel count in another shape";
    EXPECT_EQ(reuse.reuse(nullptr), nullptr);
}

} // namespace
