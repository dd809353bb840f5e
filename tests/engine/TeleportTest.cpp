/*
 * Sends objects through portals and checks when a teleport is refused, what it does to ropes and
 * velocity, and when the body leaves and re-enters the world. An object without a clip arrives at
 * once, or after the step if asked during one; an object with a clip is out of the world while its
 * animation runs, so those cases advance frames. The cooldown is measured on the scene's clock,
 * which the tests move by hand. The play counter and the fake portals' animation counts show
 * whether a passage really took place.
 */
#include "engine/FakeKinds.h"
#include "engine/WorldScene.h"
#include "engine/JointTypes.h"
#include "game/display/render/Renderer.h"
#include "platform/physics/PivotJoint.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The scene is declared first because the portals are added to it while the fixture is being
// built.
struct TeleportTest : ::testing::Test {
    WorldScene scene;
    std::shared_ptr<FakePortal> portal = scene.objects().add(std::make_shared<FakePortal>(
        physics::Vec2{100, 100}, physics::Vec2{500, 300}));
    std::shared_ptr<FakePortal> otherPortal = scene.objects().add(std::make_shared<FakePortal>(
        physics::Vec2{100, 400}, physics::Vec2{600, 400}));

    double teleports() const { return RunContext::current().counters.teleportCount; }

    // The rope is put into the world and also listed in ropeJoints, the list whose ropes a
    // successful teleport lets go. It runs from a point 50 px above the object to the object's own
    // centre.
    std::shared_ptr<physics::PivotJoint> tieRope(GameObject& o) {
        auto rope = physics::PivotJoint::create(scene.world.staticBody(), o.body, {o.x(), o.y() - 50}, {0, 0});
        scene.world.addJoint(rope);
        o.ropeJoints.push_back(rope);
        return rope;
    }
};

TEST_F(TeleportTest, AnObjectHeldByAJointNeverTeleportsAndItsRopesStay) {
    // Held by its own joint, and held only as the partner of a joint made by another object.
    for (bool ownJoint : {true, false}) {
        auto o = scene.box(100, 100);
        auto other = scene.box(130, 100);
        auto rope = tieRope(*o);
        if (ownJoint) {
            o->addJoint({115, 100}, JointTypes::WEILD, other->body);
        } else {
            // Here the other box makes the joint, and o is handed the record that came back, so o
            // is held by a joint it did not make itself.
            auto record = other->addJoint({115, 100}, JointTypes::WEILD, o->body);
            o->addJoint({115, 100}, JointTypes::WEILD, other->body, &*record);
        }
        o->teleport(*portal->body);
        EXPECT_FALSE(o->isTeleporting()) << "own joint " << ownJoint;
        EXPECT_TRUE(rope->isInWorld());
        EXPECT_EQ(o->x(), 100);
        EXPECT_EQ(teleports(), 0);
        EXPECT_EQ(portal->animations, 0);
    }
}

TEST_F(TeleportTest, WithoutAClipTheObjectArrivesAtOnceAndItsRopesComeLoose) {
    auto o = scene.box(100, 100);
    o->body->setVelocity({40, -10});
    auto rope = tieRope(*o);
    o->teleport(*portal->body);
    EXPECT_FALSE(rope->isInWorld()) << "the rope no longer holds it";
    // The list keeps its entry although the joint has left the world, so code walking ropeJoints
    // must expect loose ropes.
    EXPECT_EQ(o->ropeJoints.size(), 1u) << "the rope end stays in its list";
    EXPECT_FALSE(o->isTeleporting());
    EXPECT_EQ(o->x(), 500);
    EXPECT_EQ(o->y(), 300);
    EXPECT_EQ(o->body->velocity().x, 40);
    EXPECT_TRUE(o->body->isInWorld());
    EXPECT_EQ(teleports(), 1);
    EXPECT_EQ(portal->animations, 1);
    // The exit mouth sends it back to the entry.
    scene.clock.advance(3000);
    o->teleport(*portal->body2);
    EXPECT_EQ(o->x(), 100);
}

TEST_F(TeleportTest, EitherMouthOfOnePortalPassesAnObjectOnceIn3000Ms) {
    struct Case {
        std::int64_t after;
        bool samePortal, bySecondMouth, passes;
    };
    // The limit is inclusive: 2999 ms is refused by either mouth, 3000 passes. The last row passes
    // after 0 ms because the cooldown belongs to one portal, not to the object as a whole.
    const Case cases[] = {
        {2999, true, false, false}, {2999, true, true, false}, {3000, true, false, true},
        {3001, true, true, true},   {0, false, false, true},
    };
    for (const Case& c : cases) {
        // A new box for each row, so no cooldown is carried over from the row before.
        auto o = scene.box(100, 100);
        o->teleport(*portal->body);
        ASSERT_EQ(o->x(), 500);
        // Tied after the first teleport, which would have loosened it.
        auto rope = tieRope(*o);
        scene.clock.advance(c.after);
        // The counts run on from row to row, so they are compared with their values just before
        // the second teleport.
        const double counted = teleports();
        const int animations = portal->animations + otherPortal->animations;
        FakePortal& next = c.samePortal ? *portal : *otherPortal;
        o->teleport(c.bySecondMouth ? *next.body2 : *next.body);
        const std::string row = std::to_string(c.after) + (c.samePortal ? " same" : " other");
        EXPECT_EQ(rope->isInWorld(), !c.passes) << row << ": a refused teleport keeps the ropes";
        EXPECT_EQ(teleports(), counted + (c.passes ? 1 : 0)) << row;
        EXPECT_EQ(portal->animations + otherPortal->animations, animations + (c.passes ? 1 : 0)) << row;
    }
}

// The drop still moves to the exit; only the count is left out.
TEST_F(TeleportTest, ADropsTeleportLeavesThePlayCounterAlone) {
    auto drop = scene.box<FakeDrop>(100, 100);
    drop->teleport(*portal->body);
    EXPECT_EQ(drop->x(), 500);
    EXPECT_EQ(teleports(), 0);
}

TEST_F(TeleportTest, WithAClipTheBodyIsOutOfTheWorldUntilTheAnimationEndsThenArrivesWithItsVelocity) {
    auto o = scene.box(100, 100);
    // Having a clip is what makes this teleport take time instead of finishing inside the call.
    o->addCustomClip(WorldScene::clipFor(*o), Renderer::OBJECTS);
    o->body->setVelocity({30, 20});
    o->teleport(*portal->body);
    EXPECT_TRUE(o->isTeleporting());
    EXPECT_FALSE(o->body->isInWorld());
    EXPECT_FALSE(o->isPortable());
    // Updates go on while the clip glides; the body neither falls nor moves.
    for (int i = 0; i < 10; ++i) {
        scene.update();
        scene.frame();
        if (!o->isTeleporting()) break;
        EXPECT_FALSE(o->body->isInWorld());
        // With the body out of the world, a step cannot move it, so it stays at the entry until
        // the animation ends.
        EXPECT_EQ(o->x(), 100);
    }
    scene.frames(12);
    ASSERT_FALSE(o->isTeleporting()) << "0.3 s in, 0.3 s out";
    EXPECT_TRUE(o->body->isInWorld());
    EXPECT_EQ(o->x(), 500);
    EXPECT_EQ(o->y(), 300);
    EXPECT_EQ(o->body->velocity().x, 30);
    EXPECT_EQ(o->body->velocity().y, 20);
    EXPECT_TRUE(o->isPortable());
}

TEST_F(TeleportTest, HoveringTheObjectDuringItsTeleportDoesNotKeepItOutOfTheWorld) {
    // The pointer comes over it while it glides in (frame 3) or grows out of the exit ring (frame 12).
    for (int hoverAt : {3, 12}) {
        auto o = scene.box(100, 100);
        o->addCustomClip(WorldScene::clipFor(*o), Renderer::OBJECTS);
        // The clip is already blinking when the teleport starts, and hovering comes on top of
        // that. The body's return must not be lost through either of them.
        o->clip->blink();
        o->teleport(*portal->body);
        scene.frames(hoverAt);
        o->onRollOver();
        scene.frames(2);
        o->onRollOut();
        // Counted from the start, this is frame 25 for the first hover and frame 34 for the
        // second, past the end of the animation in both.
        scene.frames(20);
        EXPECT_FALSE(o->isTeleporting()) << "hovered at frame " << hoverAt;
        EXPECT_TRUE(o->body->isInWorld()) << "hovered at frame " << hoverAt;
    }
}

TEST_F(TeleportTest, ARuleInsideTheStepTakesTheBodyOutAfterTheListenersAndItComesBackBetweenFrames) {
    // Starts 40 px above the mouth and falls into it, so the touch arises inside a step.
    auto o = scene.box(100, 60);
    o->addCustomClip(WorldScene::clipFor(*o), Renderer::OBJECTS);
    o->body->addType(BodyTypes::PORTABLE);
    int calls = 0;
    scene.world.addBeginListener(BodyTypes::PORTAL, BodyTypes::PORTABLE, [&](const physics::Interaction& i) {
        ++calls;
        // An object in mid-teleport is not portable, so this check keeps the rule from sending it
        // off again. bodyA is the portal and bodyB the passenger, in the order of the types
        // registered.
        if (GameObject* passenger = GameObject::objectOf(i.bodyB); passenger && passenger->isPortable())
            passenger->teleport(i.bodyA);
    });
    for (int i = 0; i < 30 && !o->isTeleporting(); ++i)
        scene.update();
    ASSERT_TRUE(o->isTeleporting());
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(o->body->isInWorld());
    scene.frames(20);
    EXPECT_TRUE(o->body->isInWorld());
    EXPECT_EQ(o->x(), 500);
    // The body came back between steps, so its touch with the exit mouth is reported only once the
    // world is stepped again.
    scene.update();
    scene.update();
    EXPECT_EQ(calls, 2) << "the exit ring reports the arrival";
    EXPECT_EQ(o->x(), 500) << "and passes nothing within the cooldown";
    EXPECT_FALSE(o->isTeleporting());
}

TEST_F(TeleportTest, InsideAStepTheTeleportChangesTheWorldOnlyOnceTheStepIsOver) {
    // An object without a picture, held still by a rope end, inside the first mouth; the rule asks twice.
    auto o = scene.box(100, 100);
    o->body->addType(BodyTypes::PORTABLE);
    auto rope = physics::PivotJoint::create(scene.world.staticBody(), o->body, {100, 100}, {0, 0});
    scene.world.addJoint(rope);
    o->ropeJoints.push_back(rope);
    bool ropeHeldInside = false;
    physics::Vec2 placeInside;
    scene.world.addBeginListener(BodyTypes::PORTAL, BodyTypes::PORTABLE, [&](const physics::Interaction& i) {
        GameObject* passenger = GameObject::objectOf(i.bodyB);
        passenger->teleport(i.bodyA);
        // The first request is still waiting for the step to end; the second must not add another
        // passage or count.
        passenger->teleport(i.bodyA);
        // Recorded inside the listener, since after update() the rope has already let go and the
        // object has moved.
        ropeHeldInside = rope->isInWorld();
        placeInside = passenger->body->position();
    });
    scene.update();
    EXPECT_TRUE(ropeHeldInside) << "the rope lets go only after the step";
    EXPECT_EQ(placeInside, (physics::Vec2{100, 100})) << "and the object moves only then";
    EXPECT_FALSE(rope->isInWorld());
    EXPECT_EQ(o->x(), 500);
    EXPECT_EQ(teleports(), 1) << "asked twice, it went once";
    EXPECT_EQ(portal->animations, 1);
}

TEST_F(TeleportTest, DestroyedMidTeleportItNeverComesBack) {
    const std::size_t before = scene.world.bodies().size(); // the ground and the portals' mouths
    auto o = scene.box(100, 100);
    o->addCustomClip(WorldScene::clipFor(*o), Renderer::OBJECTS);
    o->teleport(*portal->body);
    scene.frames(5);
    // Destroyed while its body is out of the world, so the animation still under way must not put
    // that body back.
    o->destroy();
    EXPECT_EQ(o->body, nullptr);
    scene.frames(30);
    scene.update();
    EXPECT_TRUE(o->isDestroyed());
    EXPECT_EQ(scene.world.bodies().size(), before) << "it is not among the bodies";
    // A late arrival call on a destroyed object, whose body is null by now, has to do nothing.
    o->teleportAtTarget();
    EXPECT_EQ(scene.world.bodies().size(), before);
}

TEST_F(TeleportTest, APartnerDestroyedBeforeItsMakerFreesTheMakerToTeleport) {
    const std::size_t before = scene.world.joints().size(); // the drag hand
    auto maker = scene.box(100, 100);
    auto partner = scene.box(130, 100);
    auto record = maker->addJoint({115, 100}, JointTypes::REVOLUTE, partner->body);
    partner->addJoint({115, 100}, JointTypes::REVOLUTE, maker->body, &*record);
    // Destroying the partner must also clear the record held by the maker, or the maker would
    // count as held by a joint and be refused.
    partner->destroy();
    EXPECT_TRUE(maker->joints().empty());
    maker->teleport(*portal->body);
    EXPECT_EQ(maker->x(), 500);
    maker->destroy();
    // The joint went with the partner, so destroying the maker afterwards must leave the count
    // where it began.
    EXPECT_EQ(scene.world.joints().size(), before);
}

} // namespace
