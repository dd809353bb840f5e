/*
 * Checks that a pressed button sends its platforms off once and for good, by stepping small scenes
 * one update at a time and counting the updates. A press, from a falling box or a direct push(),
 * sets isPushed; the cap then sinks over several updates, and once it is fully in, the linked
 * platforms begin to move. A platform travels at a steady speed to its target and sets hasFinished
 * there. The expected counts rest on 30 updates a second, and y grows downward.
 */
#include "engine/ButtonObject.h"

#include "engine/DeviceScene.h"
#include "engine/blocks/MovableBlock.h"
#include "platform/display/Sprite.h"
#include "platform/physics/Body.h"
#include "platform/physics/Shape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// A button on the floor with two platforms it drives; a metal box above it falls onto its cap.
const char* TWO_PLATFORMS = "<BUTTON id='1' x='350' y='480' sprite='ButtonRedSprite' platforms='4,9'/>"
                            "<MOVE_PLATFORM id='4' sections='4' x1='100' y1='100' x2='100' y2='305'/>"
                            "<MOVE_PLATFORM id='9' sections='3' x1='600' y1='200' x2='28' y2='200' angle1='0'/>"
                            "<GAME_BLOCK id='7' type='METAL_BLOCK2' x='350' y='400'/>";

TEST(Button, APressSinksTheCapThenStartsBothPlatformsOnOneUpdateAndTheyStopOnTheirTargets) {
    DeviceScene scene(TWO_PLATFORMS);
    auto* button = scene.as<ButtonObject>("1");
    auto* down = scene.as<MovableBlock>("4");
    auto* across = scene.as<MovableBlock>("9");
    ASSERT_EQ(button->platforms, (std::vector<MovableBlock*>{down, across}));
    int pressedAt = -1, startedAt = -1;
    // The loop ends with the first moving platform; the limit of 60 updates makes a press that
    // never happens fail the assertions below instead of hanging the test.
    for (int u = 0; u < 60 && startedAt < 0; ++u) {
        scene.update();
        if (pressedAt < 0 && button->isPushed) pressedAt = u;
        if (down->isMoving || across->isMoving) {
            startedAt = u;
            EXPECT_TRUE(down->isMoving && across->isMoving) << "both on the same update";
        }
    }
    ASSERT_GE(pressedAt, 0) << "the box pressed the button";
    // At 50 px/s the cap sinks 50 / 30 = 1.67 px an update, so 7 px need 4.2 updates. The box
    // presses in the course of an update, so the count may come out as four or five.
    EXPECT_GE(startedAt - pressedAt, 4) << "7 px at 50 px/s";
    EXPECT_LE(startedAt - pressedAt, 5);
    EXPECT_NEAR(button->capDepth(), ButtonObject::DEPTH, 1e-9);
    EXPECT_TRUE(button->hasEndMovement);
    EXPECT_EQ(down->body->velocity(), (physics::Vec2{0, 100}));
    EXPECT_NEAR(across->body->velocity().x, -100, 1e-9);
    // 205 px take 62 updates, 572 px 172: each stops on its target and stays.
    int downArrived = -1, acrossArrived = -1;
    // At 100 px/s a platform covers 3.33 px an update: 205 / 3.33 = 61.5 rounds up to 62, and 572
    // / 3.33 = 171.6 to 172. Running on to 250 lets the position checks below also catch a
    // platform that drifts after arriving.
    for (int u = 1; u <= 250; ++u) {
        scene.update();
        if (downArrived < 0 && down->hasFinished) downArrived = u;
        if (acrossArrived < 0 && across->hasFinished) acrossArrived = u;
    }
    EXPECT_EQ(downArrived, 62);
    EXPECT_EQ(acrossArrived, 172);
    EXPECT_EQ(down->body->position(), (physics::Vec2{100, 305}));
    EXPECT_EQ(across->body->position(), (physics::Vec2{28, 200}));
    EXPECT_EQ(across->body->velocity(), physics::Vec2{});
    EXPECT_NEAR(button->capDepth(), ButtonObject::DEPTH, 1e-9) << "pressed for good";
}

TEST(Button, APressBetweenUpdatesStartsThePlatformsOnTheFifthUpdate) {
    DeviceScene scene(TWO_PLATFORMS);
    auto* button = scene.as<ButtonObject>("1");
    auto* down = scene.as<MovableBlock>("4");
    button->push();
    // With the push made before the first update the count is exact: four updates sink the cap
    // 6.67 px, just short of 7, and the fifth completes the stroke.
    for (int u = 1; u <= 5; ++u) {
        scene.update();
        EXPECT_EQ(down->isMoving, u == 5) << "update " << u;
    }
}

TEST(Button, ItWorksOnceAPlatformStartsOnceAndLiquidNeverPresses) {
    // Two buttons share platform 4; drops fall on the second one.
    DeviceScene scene("<BUTTON id='1' x='200' y='480' platforms='4'/><BUTTON id='2' x='500' y='480' platforms='4'/>"
                      "<MOVE_PLATFORM id='4' x1='350' y1='100' x2='350' y2='200'/>");
    auto* first = scene.as<ButtonObject>("1");
    auto* second = scene.as<ButtonObject>("2");
    auto* platform = scene.as<MovableBlock>("4");
    // The drops start 25 px above one another, between x = 490 and 510, so they come down around
    // the second button one after another.
    for (int i = 0; i < 5; ++i)
        scene.drop(490 + 5 * i, 400 - 25 * i);
    scene.updates(40);
    EXPECT_FALSE(second->isPushed) << "liquid never presses a button";
    first->push();
    scene.updates(6);
    ASSERT_TRUE(platform->isMoving);
    const physics::Vec2 where = platform->body->position();
    // The platform is already under way here. Six updates let the second cap sink fully too, so a
    // restart or a doubled speed would show in the distance, which must stay 6 * 100 / 30 = 20 px.
    second->push();
    first->push();
    scene.updates(6);
    EXPECT_TRUE(second->isPushed);
    EXPECT_NEAR(platform->body->position().y - where.y, 6 * 100.0 / 30, 1e-6) << "one journey at one speed";
    scene.updates(40);
    EXPECT_TRUE(platform->hasFinished);
    platform->push();
    scene.update();
    EXPECT_EQ(platform->body->velocity(), physics::Vec2{}) << "arrived for good";
}

TEST(Button, AttachedTheCapKeepsToItsBaseBeforeAndAfterThePress) {
    // The button is welded under a falling box, upside down: the box presses nothing (they are one
    // group), and the cap rides along with the base.
    DeviceScene scene("<BUTTON id='1' x='350' y='200' angle='30'/><GAME_BLOCK id='2' type='METAL_BLOCK2' x='350' y='160'/>"
                      "<JOINT type='WJOINT' object1='1' object2='2' x='350' y='190'/>");
    auto* button = scene.as<ButtonObject>("1");
    ASSERT_TRUE(button->isDynamic);
    // Measuring in the button's own frame leaves out the tilt and the fall of the welded pair, so
    // that just a sideways slip between the two bodies shows.
    auto offAxis = [button] { return std::abs(button->body->worldToLocal(button->mainBody->body->position()).x); };
    scene.updates(5);
    EXPECT_FALSE(button->isPushed) << "a body jointed to a button never presses it";
    EXPECT_LT(offAxis(), 1e-6);
    EXPECT_NEAR(button->capDepth(), 0, 1e-6);
    button->push();
    // Eight updates cover the whole stroke of 4.2 updates and a few more, so the alignment is
    // checked during the movement and after it.
    for (int u = 0; u < 8; ++u) {
        scene.update();
        EXPECT_LT(offAxis(), 1e-6) << "update " << u;
        EXPECT_NEAR(button->mainBody->body->angle(), button->body->angle(), 1e-9);
    }
    EXPECT_TRUE(button->hasEndMovement);
    scene.updates(5);
    EXPECT_NEAR(button->capDepth(), ButtonObject::DEPTH, 1e-6) << "held 7 px in";
}

TEST(MovingPlatform, SectionsBelowThreeMakeThreeAndAPlatformWithoutAWayNeverMoves) {
    auto width = [](int sections) {
        auto picture = MovableBlock::formPlatform(sections);
        return picture->getBounds(picture.get()).width;
    };
    EXPECT_NEAR(width(1), width(3), 1e-9);
    EXPECT_NEAR(width(2), width(3), 1e-9);
    EXPECT_NEAR(width(4) - width(3), 40, 1);
    DeviceScene scene("<MOVE_PLATFORM id='1' x1='300' y1='200' x2='300' y2='200'/>"
                      "<MOVE_PLATFORM id='2' x1='300' y1='400' x2='1200' y2='400'/>");
    auto* still = scene.as<MovableBlock>("1");
    auto* far = scene.as<MovableBlock>("2");
    double left = 1e9, right = -1e9;
    for (const physics::Vec2& v : still->body->shapes().front()->vertices()) {
        left = std::min(left, v.x);
        right = std::max(right, v.x);
    }
    EXPECT_NEAR(right - left, width(3) - 3, 1e-6) << "absent sections: three, the box 3 px inside the picture";
    still->push();
    far->push();
    // The far platform has 900 px to go at 3.33 px an update, which takes 270 updates, so 300
    // leave a margin. The still one has a path of length zero, which yields no direction; the
    // finite check below catches a division by that length.
    scene.updates(300);
    EXPECT_TRUE(still->hasFinished);
    EXPECT_EQ(still->body->position(), (physics::Vec2{300, 200}));
    EXPECT_TRUE(still->body->velocity().isFinite());
    EXPECT_TRUE(far->hasFinished) << "a target beyond the view is reached all the same";
    EXPECT_EQ(far->body->position(), (physics::Vec2{1200, 400}));
}

} // namespace
