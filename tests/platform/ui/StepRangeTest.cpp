#include "platform/ui/StepRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using ui::StepRange;

namespace {

struct Case {
    StepRange range;
    double from;
    double nearest, above, below;
};

} // namespace

TEST(StepRange, UserEditsLandOnTheGridWithinTheRange) {
    const Case cases[] = {
        // On the grid, inside the range.
        {{0, 10, 1}, 4, 4, 5, 3},
        // At the ends: stepping outwards stays at the end.
        {{0, 10, 1}, 10, 10, 10, 9},
        {{0, 10, 1}, 0, 0, 1, 0},
        // Off the step: the next grid value each way, not a whole step from the value.
        {{0, 10, 1}, 4.4, 4, 5, 4},
        {{0, 10, 1}, 4.6, 5, 5, 4},
        // The grid counts from the minimum.
        {{-5, 5, 2}, 0, 1, 1, -1},
        {{1, 100, 5}, 7, 6, 11, 6},
        // Outside the range: held to the nearer end, whichever way the user steps.
        {{0, 100, 1}, 250, 100, 100, 100},
        {{0, 100, 1}, -3, 0, 0, 0},
        // A maximum off the grid is still reached.
        {{0, 10, 3}, 9, 9, 10, 6},
        {{0, 10, 3}, 9.8, 10, 10, 9},
        // Decimal steps give decimal values, not 0.30000000000000004.
        {{0, 1, 0.1}, 0.2, 0.2, 0.3, 0.1},
        {{0, 1, 0.1}, 0.7, 0.7, 0.8, 0.6},
        {{-1.5, 1.5, 0.25}, 0.3, 0.25, 0.5, 0.25},
        // A maximum below the minimum counts as the minimum.
        {{5, 2, 1}, 9, 5, 5, 5},
        // Step 0: any value in the range.
        {{0, 10, 0}, 3.14159, 3.14159, 3.14159, 3.14159},
        {{0, 10, 0}, 12, 10, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "range " << c.range.minimum << ".." << c.range.maximum
                                          << " step " << c.range.step << " from " << c.from);
        EXPECT_EQ(c.range.nearest(c.from), c.nearest);
        EXPECT_EQ(c.range.above(c.from), c.above);
        EXPECT_EQ(c.range.below(c.from), c.below);
    }
}

TEST(StepRange, LongRunsOfStepsStayExact) {
    const StepRange r{-180, 180, 0.05};
    double v = -180;
    for (int i = 0; i < 7200; ++i)
        v = r.above(v);
    EXPECT_EQ(v, 180);
    for (int i = 0; i < 3600; ++i)
        v = r.below(v);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(r.above(12.3), 12.35);
}
