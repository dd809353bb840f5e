/*
 * Checks the arithmetic that turns an object's bounds, a padding and an extent into the
 * whole-pixel rectangle to capture, using a table of bounds and expected regions.
 */
#include "utils/CaptureRegion.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(CaptureRegion, CoversTheRoundedOutPaddedBounds) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        display::Rectangle bounds;
        int pad;
        raster::IntRect region;
    };
    // A zero side becomes 1 before the padding is added, so nothing drawn with padding 2 gives 1 +
    // 2 * 2 = 5, not 4. Limits apply to edges rather than sizes: -5000 to 5000 becomes -2048 to
    // 2048, 4096 wide.
    const Case cases[] = {
        {"whole pixels", {0, 0, 10, 10}, 0, {0, 0, 10, 10}},
        // The art's last half column lies in pixel 10: the bitmap is 11 wide, its corner stays at 0.
        {"fractional start", {0.5, 0, 10, 10}, 0, {0, 0, 11, 10}},
        {"fractional size", {0, 0, 10.2, 9.5}, 0, {0, 0, 11, 10}},
        {"negative, padded", {-20.3, -7, 40.2, 14}, 3, {-24, -10, 47, 20}},
        {"padding", {5, 5, 10, 10}, 4, {1, 1, 18, 18}},
        {"nothing drawn", {0, 0, 0, 0}, 0, {0, 0, 1, 1}},
        {"nothing drawn, padded", {0, 0, 0, 0}, 2, {-2, -2, 5, 5}},
        {"zero width", {3, 4, 0, 6}, 0, {3, 4, 1, 6}},
        {"zero height", {3, 4, 6, 0}, 0, {3, 4, 6, 1}},
        {"held to the extent", {-5000, 10, 10000, 5}, 0, {-2048, 10, 4096, 5}},
        {"wholly beyond the extent", {9000, 9000, 10, 10}, 0, {2048, 2048, 1, 1}},
        {"not finite", {0, 0, inf, 10}, 0, {0, 0, 1, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CaptureRegion::of(c.bounds, c.pad, 2048), c.region) << c.what;
}

} // namespace
