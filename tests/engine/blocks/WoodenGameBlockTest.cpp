/*
 * Checks the wooden blocks from reading to burning away: the shape and burn time of each type, the
 * planks that turn static, the joints they keep, and the stages of a fire. FireScene builds each
 * level from XML, and tick() then advances it, which matters because a fixed plank starts as a
 * sensor and settles in its place during its first update. Fire runs through the picture's states
 * in the order normal, ignite, burn, collapse, with the clock deciding when burning ends. The last
 * test goes through LevelCheck instead and looks at the messages for unknown wood types.
 */
#include "engine/blocks/WoodenGameBlock.h"

#include "engine/BodyTypes.h"
#include "engine/FireScene.h"
#include "engine/landscape/LevelCheck.h"
#include "game/display/render/StateClip.h"
#include "platform/physics/Joint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Full width and height, not half sizes.
struct Extent {
    double width, height;
};
// Measures a shape in its body's own coordinates, so the block's angle does not matter: WOOD1
// gives 120 by 30 even when placed at 30 degrees. A circle is measured by its diameter; for a
// polygon the limits start far outside any block here, so the first vertex replaces all four.
Extent extentOf(const physics::Shape& s) {
    if (s.kind() == physics::Shape::Kind::Circle) return {2 * s.radius(), 2 * s.radius()};
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const physics::Vec2& v : s.vertices()) {
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    }
    return {x1 - x0, y1 - y0};
}

// Each type is checked twice, as read and again after ten ticks. The two fixed planks begin as
// sensors and end static at their exact starting point, while the other three stay dynamic and
// fall. WOOD3 is the one circle and burns longer, 5120 ms against 3200.
TEST(WoodenGameBlock, EachWoodHasItsShapeAndBurnTimeAndOnlyThePlanksStandFixedWhereTheyWerePlaced) {
    struct Case {
        const char* type;
        physics::Shape::Kind kind;
        Extent extent;
        bool fixed;
        double burnTime;
    };
    using K = physics::Shape::Kind;
    const Case cases[] = {
        {"WOOD1", K::Polygon, {120, 30}, true, 3200}, {"WOOD2", K::Polygon, {240, 30}, true, 3200},
        {"WOOD3", K::Circle, {80, 80}, false, 5120},  {"WOOD4", K::Polygon, {65, 60}, false, 3200},
        {"WOOD5", K::Polygon, {76, 76}, false, 3200},
    };
    for (const Case& c : cases) {
        FireScene scene(FireScene::withChildren(joined(
            {"<GAME_BLOCK id='w' type='", c.type, "' x='300' y='200' angle='30'/>"})));
        auto* wood = scene.as<WoodenGameBlock>("w");
        ASSERT_NE(wood, nullptr) << c.type;
        ASSERT_EQ(wood->body->shapes().size(), 1u);
        const physics::Shape& shape = *wood->body->shapes()[0];
        EXPECT_EQ(shape.kind(), c.kind) << c.type;
        EXPECT_NEAR(extentOf(shape).width, c.extent.width, 1e-9) << c.type;
        EXPECT_NEAR(extentOf(shape).height, c.extent.height, 1e-9) << c.type;
        EXPECT_EQ(shape.isSensor(), c.fixed) << c.type << ": a fixed plank is a sensor until its first update";
        EXPECT_DOUBLE_EQ(wood->BURN_TIME, c.burnTime) << c.type;
        EXPECT_EQ(wood->destroyTime, -1);
        EXPECT_EQ(wood->sprite, nullptr) << "no click target";
        for (int t : {BodyTypes::FIRE, BodyTypes::LEGS_PLATFORM, BodyTypes::PORTABLE, BodyTypes::BUTTON_PUSHABLE})
            EXPECT_TRUE(wood->body->hasType(t)) << c.type << " type " << t;

        scene.tick(10);
        EXPECT_EQ(wood->body->type(), c.fixed ? physics::BodyType::Static : physics::BodyType::Dynamic) << c.type;
        EXPECT_FALSE(shape.isSensor()) << c.type;
        if (c.fixed) {
            // Position is compared for equality, not closeness, because the plank must be set back
            // to where the level placed it and not merely stop near there.
            EXPECT_DOUBLE_EQ(wood->body->position().x, 300) << c.type;
            EXPECT_DOUBLE_EQ(wood->body->position().y, 200) << c.type << ": put back after the first step's fall";
            EXPECT_NEAR(wood->body->angle(), 30 * GameConst::DEG_TO_RAD, 1e-12);
        } else {
            EXPECT_GT(wood->body->position().y, 200) << c.type << " falls";
        }
    }
}

// Joints of a fixed plank to the ground, to terrain or to another fixed plank hold two bodies that
// cannot move: the plank lets go of them when it turns static, and keeps the joints to loose bodies.
TEST(WoodenGameBlock, AFixedPlankKeepsNoJointBetweenTwoBodiesThatCannotMove) {
    FireScene scene(FireScene::withChildren(R"(
        <DBLOCK id="t" x="350" y="500"><FIXTURE width="700" height="40"/></DBLOCK>
        <GAME_BLOCK id="p" type="WOOD1" x="200" y="300"/>
        <GAME_BLOCK id="q" type="WOOD2" x="380" y="300"/>
        <GAME_BLOCK id="disc" type="WOOD3" x="200" y="380"/>
        <JOINT type="WJOINT" object1="p" object2="t" x="200" y="300"/>
        <JOINT type="WJOINT" object1="p" object2="q" x="260" y="300"/>
        <JOINT type="MOTOR" object1="q" x="380" y="300"/>
        <JOINT type="RJOINT" object1="disc" object2="p" x="200" y="330"/>)"));
    auto* p = scene.as<WoodenGameBlock>("p");
    auto* q = scene.as<WoodenGameBlock>("q");
    auto* disc = scene.as<WoodenGameBlock>("disc");
    ASSERT_TRUE(p && q && disc);
    // These three are the weld to the terrain, the weld to q and the pivot of the disc. The motor
    // joint belongs to q alone. Welded wooden planks stay separate bodies here, so their weld is a
    // real joint that can be dropped.
    EXPECT_EQ(p->body->joints().size(), 3u);

    scene.tick();
    const auto joints = p->body->joints();
    ASSERT_EQ(joints.size(), 1u) << "only the pivot of the loose disc is left";
    // Either side may be the disc, since the check does not depend on the order in which the joint
    // stores its bodies.
    EXPECT_TRUE(joints[0]->bodyA() == disc->body || joints[0]->bodyB() == disc->body);
    EXPECT_TRUE(q->body->joints().empty()) << "neither the weld to the other plank nor the pin to the world";

    const physics::Vec2 anchor{200, 330};
    // The anchor is stored as a point on the disc, (0, -50) from its centre at (200, 380). If the
    // pivot had been dropped with the others, the disc would fall and carry that point away from
    // (200, 330) within the 90 ticks.
    const physics::Vec2 onDisc = disc->body->worldToLocal(anchor);
    scene.tick(90);
    EXPECT_LT((disc->body->localToWorld(onDisc) - anchor).length(), 1) << "the disc hangs from the plank";
    EXPECT_EQ(p->body->position(), (physics::Vec2{200, 300}));
    EXPECT_EQ(q->body->position(), (physics::Vec2{380, 300}));
}

// Lit, a block plays its ignite animation through, burns, and once BURN_TIME ms of clock time have
// passed plays its collapse through and is removed, counted as burnt away (not as a destroyed box).
TEST(WoodenGameBlock, ABurningBlockIgnitesBurnsForItsTimeAndCollapsesInFullBeforeItGoes) {
    // One fixed plank and one loose disc, which also covers both burn times.
    for (const char* type : {"WOOD1", "WOOD3"}) {
        FireScene scene(FireScene::withChildren(joined({
            "<DBLOCK id='t' x='350' y='500'><FIXTURE width='700' height='40'/></DBLOCK>",
            "<GAME_BLOCK id='w' type='", type, "' x='300' y='400'/>"})));
        auto* wood = scene.as<WoodenGameBlock>("w");
        ASSERT_NE(wood, nullptr);
        scene.tick(3);
        StateClip* picture = wood->picture();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->state(), WoodenGameBlock::PICTURE_NORMAL);
        // The counters belong to the run and are not assumed to start at zero, so the end of the
        // test compares against this copy.
        const PlayCounters before = RunContext::current().counters;

        wood->fireObject();
        const double litAt = static_cast<double>(scene.clock.nowMs());
        EXPECT_TRUE(wood->isFiring());
        EXPECT_EQ(picture->state(), WoodenGameBlock::PICTURE_IGNITE);
        int lastIgniteFrame = -1, updates = 0;
        // The one update counter runs on through all three loops, with limits of 100, 1000 and
        // 1100 in total. A block stuck in a state thus ends in a failed check and not in an
        // endless loop. The frame is read before each tick, so the last frame shown before the
        // state changes is still recorded.
        while (picture->state() == WoodenGameBlock::PICTURE_IGNITE && updates++ < 100) {
            lastIgniteFrame = std::max(lastIgniteFrame, picture->frame());
            scene.tick();
        }
        EXPECT_EQ(lastIgniteFrame, FireArt::IGNITE_FRAMES - 1) << type << ": the ignite animation plays through";
        EXPECT_EQ(picture->state(), WoodenGameBlock::PICTURE_BURN) << type;

        // The clock readings of the last two updates: the one that started the collapse and the one before.
        double previous = litAt, current = litAt;
        while (picture->state() == WoodenGameBlock::PICTURE_BURN && updates++ < 1000) {
            previous = current;
            current = static_cast<double>(scene.clock.nowMs());
            scene.tick();
        }
        ASSERT_EQ(picture->state(), WoodenGameBlock::PICTURE_COLLAPSE) << type;
        // Together the two checks pin the collapse to the first update past the burn time. With
        // 3200 ms, a reading of exactly 3200 may still burn, and the collapse needs a later one.
        EXPECT_LE(previous - litAt, wood->BURN_TIME) << type << ": still burning at the update before";
        EXPECT_GT(current - litAt, wood->BURN_TIME) << type;

        int lastCollapseFrame = -1;
        while (!wood->isDestroyed() && updates++ < 1100) {
            lastCollapseFrame = std::max(lastCollapseFrame, picture->frame());
            scene.tick();
        }
        EXPECT_TRUE(wood->isDestroyed()) << type;
        EXPECT_EQ(lastCollapseFrame, FireArt::COLLAPSE_FRAMES - 1) << type << ": the collapse plays in full";
        // An id without an object resolves to the landscape, which shows that the block can no
        // longer be found.
        EXPECT_EQ(scene.byId("w"), scene.landscape) << "the block left the level";
        EXPECT_EQ(RunContext::current().counters.boxesDestroyed, before.boxesDestroyed);
        EXPECT_EQ(RunContext::current().counters.burnedObjects, before.burnedObjects + 1);
    }
}

// The name has to match as a whole: WOOD11 and "WOOD1 " begin with a valid type and XWOOD1 ends
// with one, and all are refused. The rest of the element is valid, so the type must be the single
// fault reported.
TEST(WoodenGameBlock, TheReaderRefusesWoodTypesOtherThanTheFiveWoods) {
    for (const char* type : {"WOOD0", "WOOD6", "WOOD", "WOOD11", "XWOOD1", "WOOD1 "}) {
        const std::vector<std::string> faults = LevelCheck::faults(
            levelXml(joined({"<LEVEL><GAME_BLOCK id='w' type='", type, "' x='1' y='1'/></LEVEL>"})));
        ASSERT_EQ(faults.size(), 1u) << type;
        EXPECT_EQ(faults[0], joined({"GAME_BLOCK id=\"w\": type \"", type,
                                     "\" must be one of \"WOOD1\" to \"WOOD5\" for a wooden block"}));
    }
    // The counterpart with a valid type shows that the faults above come from the type and not
    // from the surrounding element.
    EXPECT_TRUE(LevelCheck::faults(levelXml("<LEVEL><GAME_BLOCK id='w' type='WOOD5' x='1' y='1'/></LEVEL>")).empty());
}

} // namespace
