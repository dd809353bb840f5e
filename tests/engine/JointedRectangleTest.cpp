/*
 * Checks two rectangles read from level text: a pinned plank that turns only while held, and a
 * loose box that leaves the level once it is far enough off the screen. The level is built by
 * ReaderScene, run for a number of updates and then measured on the body or looked up by id.
 */
#include "engine/JointedRectangle.h"

#include "engine/blocks/DynamicRectangle.h"
#include "engine/landscape/ReaderScene.h"
#include "platform/physics/Body.h"
#include "platform/physics/PivotJoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double DEG = std::numbers::pi / 180;

TEST(JointedRectangle, StandsStillUnderASteadyLoadUntilHeldThenTurnsAboutItsPin) {
    ReaderScene scene(levelXml(R"(<LEVEL>
        <FIXEDRECT id="f" x="300" y="200" width="200" height="16" angle="30"/>
        <GAME_BLOCK id="load" type="METAL_BLOCK2" x="360" y="150"/>
    </LEVEL>)"));
    auto* plank = scene.as<JointedRectangle>("f");
    ASSERT_TRUE(plank);
    EXPECT_NEAR(plank->body->angle(), 30 * DEG, 1e-9);
    EXPECT_NEAR(plank->sprite->rotation(), 30, 1e-9);
    const display::Point size = GameObject::getRealSize(*plank->sprite);
    EXPECT_NEAR(size.x, 200, 1);
    EXPECT_NEAR(size.y, 16, 1);
    // The plank spans x from about 213 to 387, so the block at 360 bears on the right of the pin
    // at 300.
    scene.updates(90);
    EXPECT_NEAR(plank->body->angle(), 30 * DEG, 1e-9) << "the metal block resting on one end turns it not";
    EXPECT_NEAR(plank->body->position().x, 300, 1e-6);

    scene.grab(*plank, {80, 0});
    scene.pull({300, 300});
    scene.updates(30);
    EXPECT_GT(std::abs(plank->body->angle() - 30 * DEG), 0.05) << "held, it turns";
    EXPECT_NEAR(plank->body->position().x, 300, 0.5) << "about its pin";
    EXPECT_NEAR(plank->body->position().y, 200, 0.5);
    scene.letGo();
    scene.updates(1);
    // The angle is taken one update after the release and must then hold for 30 more.
    const double angle = plank->body->angle();
    scene.updates(30);
    EXPECT_NEAR(plank->body->angle(), angle, 1e-9);
}

TEST(DynamicRectangle, LeavesOnceMoreThan70PixelsOffTheScreen) {
    for (const auto& [x, stays] : {std::pair{770.0, true}, std::pair{771.0, false}}) {
        ReaderScene scene(levelXml("<LEVEL><BOX2 id='b' x='" + std::to_string(x) +
                                   "' y='300' density='1' friction='0.5'/></LEVEL>"));
        scene.world.setGravity({0, 0});
        auto* box = scene.as<DynamicRectangle>("b");
        ASSERT_TRUE(box);
        EXPECT_NEAR(box->sprite->width(), 50, 1);
        scene.update();
        // The pointer is compared, not followed, because the box may be gone by now.
        EXPECT_EQ(scene.byId("b") == box, stays) << x;
    }
}

} // namespace
