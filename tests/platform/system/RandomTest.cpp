/*
 * Checks the random generator for repeatable sequences, for doubles from 0 up to but not including
 * 1, and for integers spread evenly over a range with both ends included. Seeds are fixed, so a
 * run gives the same result each time.
 */
#include "platform/system/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

TEST(RandomTest, SameSeedSameSequenceOtherSeedOtherSequence) {
    sys::Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        std::uint64_t x = a.nextBits();
        EXPECT_EQ(x, b.nextBits());
        // Two seeds may agree on a single draw, so one difference in a hundred is enough.
        differs |= x != c.nextBits();
    }
    EXPECT_TRUE(differs);
}

TEST(RandomTest, DoublesStayInUnitInterval) {
    sys::Random r(0);
    double lo = 1, hi = 0;
    for (int i = 0; i < 10000; ++i) {
        double d = r.nextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
    EXPECT_LT(lo, 0.01);
    EXPECT_GT(hi, 0.99);
}

TEST(RandomTest, IntegersCoverTheWholeRangeEvenly) {
    sys::Random r(7);
    std::array<int, 10> counts{};
    for (int i = 0; i < 20000; ++i) {
        auto v = r.intBetween(-5, 4);
        ASSERT_GE(v, -5);
        ASSERT_LE(v, 4);
        // Adding 5 turns -5 to 4 into the indexes 0 to 9.
        ++counts[std::size_t(v + 5)];
    }
    // 20000 draws over 10 values give 2000 each on average, with a standard deviation of about 42,
    // so 250 leaves ample room.
    for (int c : counts)
        EXPECT_NEAR(c, 2000, 250);

    EXPECT_EQ(r.intBetween(3, 3), 3);
    auto wide = r.intBetween(INT64_MIN, INT64_MAX); // the full range must not overflow
    (void)wide;
    EXPECT_THROW(r.intBetween(2, 1), std::invalid_argument);
}

} // namespace
