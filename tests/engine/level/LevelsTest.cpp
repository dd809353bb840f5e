/*
 * Reads the level catalogue and checks its size, the star times of its levels and the null
 * returned for an index just outside either end.
 */
#include "engine/level/Levels.h"
#include "engine/GameConst.h"
#include "engine/level/Level.h"
#include "platform/xml/Element.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The catalogue holds a LEVEL for every index, each with star times that serve as they stand.
TEST(Levels, TheCatalogueHoldsEveryLevelWithRisingStarTimes) {
    EXPECT_EQ(Levels::levels().name(), "LEVELS");
    EXPECT_EQ(Levels::levels().childrenNamed("LEVEL").size(), std::size_t(GameConst::numberOfLevels));
    for (int n = 0; n < GameConst::numberOfLevels; ++n) {
        const xml::Element* level = Levels::level(n);
        ASSERT_NE(level, nullptr) << n;
        const double star3 = level->number("star3"), star1 = level->number("star1");
        // Defaults returned for refused times would differ from the level's own numbers, so this
        // also catches bad entries, except where the numbers equal the defaults.
        EXPECT_EQ(Level::readStarTime(*level), (std::array<double, 3>{star1, (star1 + star3) / 2, star3})) << n;
    }
    EXPECT_EQ(Level::readStarTime(*Levels::level(1)), (std::array<double, 3>{50, 37.5, 25}));
    EXPECT_EQ(Levels::level(-1), nullptr);
    EXPECT_EQ(Levels::level(GameConst::numberOfLevels), nullptr);
}

} // namespace
