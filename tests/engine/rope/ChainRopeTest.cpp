#include "engine/rope/ChainRope.h"

#include "engine/Landscape.h"
#include "engine/rope/FiringRope.h"
#include "engine/rope/FiringRopeLink.h"
#include "engine/rope/RopeScene.h"
#include "engine/rope/UsualRope.h"
#include "engine/rope/UsualRopeLink.h"
#include "game/display/render/Renderer.h"
#include "platform/physics/PivotJoint.h"
#include "platform/physics/Shape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace {

using ropetest::rope;

// The extent of a link's box along the link and across it.
physics::Vec2 boxSize(const RopeLink& link) {
    double x = 0, y = 0;
    for (physics::Vec2 v : link.body->shapes().at(0)->vertices()) {
        x = std::max(x, std::abs(v.x));
        y = std::max(y, std::abs(v.y));
    }
    return {2 * x, 2 * y};
}

// Where the two ends of a pivot lie in the world now.
std::pair<physics::Vec2, physics::Vec2> ends(const physics::Joint& joint) {
    const auto& pivot = dynamic_cast<const physics::PivotJoint&>(joint);
    return {pivot.bodyA()->localToWorld(pivot.anchorA()), pivot.bodyB()->localToWorld(pivot.anchorB())};
}
double gap(const physics::Joint& joint) {
    const auto [a, b] = ends(joint);
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Straight ropes between two points of the ground: links as many as the longest spacing needs, spaced
// evenly, boxes a fifth longer than the spacing and as thick as the rope's type; pins at both ends and
// between neighbours, the two end pins listed on the ground; an end piece on the first and last link.
TEST(ChainRope, ItsLinksAreSpacedEvenlyAndSizedByItsType) {
    struct Case {
        std::string type;
        double length;
        std::size_t links;
        double spacing, thickness;
    };
    const Case cases[] = {
        {"FIRE", 100, 4, 25, 6}, {"METAL", 100, 4, 25, 6}, {"METAL2", 100, 4, 25, 12},
        {"FIRE", 66, 2, 33, 6},  {"METAL", 66, 3, 22, 6},  {"FIRE", 20, 1, 20, 6},
    };
    for (const Case& c : cases) {
        const std::string what = c.type + " over " + std::to_string(c.length) + " px";
        RopeScene scene(monstertest::level(rope(c.type, "none", "none", {{300, 100}, {300 + c.length, 100}})));
        ASSERT_EQ(scene.ropes().size(), 1u) << what;
        ChainRope& r = *scene.ropes()[0];
        EXPECT_EQ(r.object1, scene.landscape) << "an id that names nothing is the ground";
        ASSERT_EQ(r.linkObjects.size(), c.links) << what;
        for (std::size_t i = 0; i < c.links; ++i) {
            const RopeLink& link = *r.linkObjects[i];
            EXPECT_NEAR(link.x(), 300 + (i + 0.5) * c.spacing, 1e-9) << what;
            EXPECT_NEAR(boxSize(link).x, c.spacing * 1.2, 1e-9) << what;
            EXPECT_NEAR(boxSize(link).y, c.thickness, 1e-9) << what;
            EXPECT_EQ(c.type == "FIRE", dynamic_cast<const FiringRopeLink*>(&link) != nullptr) << what;
            EXPECT_EQ(link.prevLink, i > 0 ? r.linkObjects[i - 1].get() : nullptr) << what;
            EXPECT_EQ(link.nextLink, i + 1 < c.links ? r.linkObjects[i + 1].get() : nullptr) << what;
        }
        ASSERT_EQ(r.joints.size(), c.links + 1) << what;
        EXPECT_EQ(scene.jointsInWorld(r), static_cast<int>(c.links + 1)) << what;
        for (const auto& j : r.joints)
            EXPECT_LT(gap(*j), 1e-9) << what;
        EXPECT_EQ(scene.landscape->ropeJoints, (std::vector{r.joints.front(), r.joints.back()})) << what;
        EXPECT_TRUE(r.linkObjects.front()->connectClip()) << what;
        EXPECT_TRUE(r.linkObjects.back()->connectClip()) << what;
        if (c.links > 1) {
            EXPECT_EQ(r.linkObjects.front()->connectShift().x, -r.linkObjects.back()->connectShift().x) << what;
        }
    }
}

// Each inner point is one pivot between the last link of a stretch and the first of the next; a point
// given twice in a row counts once.
TEST(ChainRope, AnInnerPointJoinsTwoStretchesAndARepeatedPointCountsOnce) {
    RopeScene scene(monstertest::level(rope("METAL", "none", "none", {{100, 100}, {200, 100}, {200, 100}, {200, 200}})));
    ChainRope& r = *scene.ropes().at(0);
    ASSERT_EQ(r.linkObjects.size(), 8u) << "two stretches of 4 links of 25 px";
    ASSERT_EQ(r.joints.size(), 9u);
    const RopeLink& last = *r.linkObjects[3];
    const RopeLink& next = *r.linkObjects[4];
    EXPECT_NEAR(next.body->angle() - last.body->angle(), std::numbers::pi / 2, 1e-9);
    const auto [a, b] = ends(*r.joints[4]);
    EXPECT_NEAR(a.x, 200, 1e-9);
    EXPECT_NEAR(a.y, 100, 1e-9);
    EXPECT_NEAR(b.x, 200, 1e-9);
    EXPECT_NEAR(b.y, 100, 1e-9);
    EXPECT_EQ(std::set({r.joints[4]->bodyA(), r.joints[4]->bodyB()}), std::set({last.body, next.body}));
    EXPECT_EQ(last.nextLink, &next);
}

TEST(ChainRope, TheReaderRefusesRopesWithoutLengthAndBoundsLongOnes) {
    std::vector<physics::Vec2> zigzag;
    for (int i = 0; i < 6; ++i)
        zigzag.push_back({i % 2 ? 2000.0 : 0.0, 100.0 + i});
    struct Case {
        std::string element;
        std::string refused; // the message's start; empty: built
    };
    const Case cases[] = {
        {rope("FIRE", "a", "b", {}), "ROPE 1: a rope needs NODE children at two different points at least, it has 0"},
        {rope("FIRE", "a", "b", {{100, 100}}), "ROPE 1: a rope needs NODE children at two different points at least, it has 1"},
        {rope("METAL", "a", "b", {{100, 100}, {100.5, 100}}), "ROPE 1: a rope needs NODE children at two different points"},
        {rope("FIRE", "a", "b", zigzag), "ROPE 1: a rope of 305 links is too long, at most 300"},
        {rope("METAL2", "a", "b", {{100, 100}, {100, 100}, {140, 100}}), ""},
        {rope("FIRE", "a", "b", {{0, 0}, {2000, 0}, {0, 2}}), ""},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> faults = Landscape::faults(monstertest::level(c.element));
        if (c.refused.empty()) {
            EXPECT_TRUE(faults.empty()) << c.element << ": " << (faults.empty() ? "" : faults[0]);
        } else {
            ASSERT_EQ(faults.size(), 1u) << c.element;
            EXPECT_EQ(faults[0].rfind(c.refused, 0), 0u) << faults[0];
        }
    }
    WorldScene scene;
    auto fuse = [](std::vector<physics::Vec2> inner) {
        return FiringRope("", nullptr, nullptr, {10, 10}, {10, 10.5}, inner);
    };
    EXPECT_THROW(fuse({}), std::invalid_argument);
    EXPECT_THROW(fuse({{10, 10}}), std::invalid_argument);
}

// A rope tied to a monster is drawn under it and has no end piece at the monster's end; a rope with
// both ends at one object lists both end pins on it.
TEST(ChainRope, ARopeHoldingAMonsterIsDrawnUnderItWithoutAnEndPieceThere) {
    RopeScene scene(monstertest::level(
        joined({monstertest::barrel("m", 350, 200), "<GAME_BLOCK id='b' type='METAL_BLOCK2' x='500' y='300'/>",
                rope("FIRE", "none", "m", {{350, 50}, {350, 160}}), rope("METAL", "b", "b", {{480, 300}, {520, 300}})})));
    ChainRope& held = *scene.ropes().at(0);
    ChainRope& loop = *scene.ropes().at(1);
    EXPECT_EQ(scene.layerOf(held.linkObjects.front()->clip), Renderer::MONSTERS - 1);
    EXPECT_TRUE(held.linkObjects.front()->connectClip());
    EXPECT_FALSE(held.linkObjects.back()->connectClip()) << "none at the monster";
    EXPECT_EQ(scene.byId("m")->ropeJoints, std::vector{held.joints.back()});
    EXPECT_EQ(scene.layerOf(loop.linkObjects.front()->clip), Renderer::MONSTERS);
    EXPECT_EQ(scene.byId("b")->ropeJoints, (std::vector{loop.joints.front(), loop.joints.back()}));
}

// The showcase of ropes: a thick chain holds a heavy block under a ledge, a thin one a metal wheel
// along a bent path. Both hang still without coming apart at any pin.
TEST(ChainRope, ChainsHoldHeavyBlocksWithoutStretchingApart) {
    RopeScene scene(ropetest::ropesLevel(0));
    GameObject* block = scene.byId("10");
    const double blockY = block->y();
    scene.play(150);
    EXPECT_NEAR(block->y(), blockY, 3) << "hangs where it was tied";
    EXPECT_NEAR(block->x(), 140, 1);
    const physics::Vec2 pin = ends(*scene.ropes().at(1)->joints.back()).second;
    EXPECT_LT(std::hypot(pin.x - 420, pin.y - 115), std::hypot(20, 75) + std::hypot(30, 72) + 1)
        << "the wheel's pin no farther from the ledge than the chain is long";
    for (ChainRope* r : scene.ropes()) {
        EXPECT_EQ(scene.jointsInWorld(*r), static_cast<int>(r->joints.size()));
        for (const auto& j : r->joints)
            EXPECT_LT(gap(*j), 0.5) << "pins hold under the load";
    }
}

// Chains never burn nor pass fire on; the blast still throws their links.
TEST(ChainRope, ChainLinksNeverBurnButTheBlastPushesThem) {
    RopeScene scene(ropetest::ropesLevel(0));
    scene.play(30);
    ChainRope& chain = *scene.ropes().at(0);
    ASSERT_TRUE(dynamic_cast<UsualRope*>(&chain));
    RopeLink& link = *chain.linkObjects[2];
    link.fireObject();
    link.startFireTimer();
    scene.explosions.add(link.x() + 40, link.y(), 120);
    EXPECT_LT(link.body->velocity().x, -50) << "thrown away from the blast";
    scene.play(30);
    for (const auto& l : chain.linkObjects) {
        EXPECT_FALSE(l->isFiring());
        EXPECT_FALSE(l->isDestroyed());
    }
    EXPECT_TRUE(link.touches().empty());
}

} // namespace
