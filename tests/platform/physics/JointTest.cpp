/*
 * Checks that welds, motors and pivots hold bodies together as set, and that joints enter and
 * leave the simulation correctly. Anchors are given in each body's own frame, with the world's
 * static body as the fixed partner. A joint must be in the world, active and have a body that can
 * move before it is simulated; forces and speeds are then read from the bodies frame by frame.
 * Thirty frames make one second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/physics/MotorJoint.h"
#include "platform/physics/PhysicsFixtures.h"
#include "platform/physics/PivotJoint.h"
#include "platform/physics/WeldJoint.h"

using namespace physics;
using namespace physics::testing;

namespace {

// A wheel pinned to the world at its centre, free to turn.
std::shared_ptr<Body> pinnedWheel(World& world, Vec2 at) {
    auto wheel = addBall(world, at, 20, Material::steel());
    // The same point serves as the wheel's position and as the anchor on the static body, so the
    // joint starts at rest and does not tug at the wheel.
    world.addJoint(PivotJoint::create(world.staticBody(), wheel, at, {0, 0}));
    return wheel;
}

} // namespace

TEST(Joints, WeldHoldsItsPhaseUnderLoad) {
    World world;
    auto wall = addBox(world, BodyType::Static, {0, 0}, 20, 20, Material::steel());
    auto beam = Body::create(BodyType::Dynamic, {0, 0}, 0.3);
    // The box is centred at 60 and 120 long, so the body's origin is the beam's left end, where
    // the weld sits, and its tip is at (120, 0).
    beam->addShape(Shape::box(120, 10, {60, 0}));
    world.addBody(beam);
    const double phase = beam->angle() - wall->angle();
    auto weld = WeldJoint::create(wall, beam, {0, 0}, {0, 0}, phase);
    // The beam starts inside the wall. Without this, their contact would push them apart against
    // the weld.
    weld->setIgnoreContacts(true);
    world.addJoint(weld);
    // A load five times the beam's mass hangs from its tip.
    auto load = addBall(world, beam->localToWorld({120, 0}), 8);
    // Mass is area times density over a thousand. Solved for the density, this gives the ball five
    // times the beam's mass whatever its radius.
    load->shapes()[0]->setMaterial({0, 1, 2, 5 * beam->mass() * 1000 / load->shapes()[0]->area(), 0});
    auto hook = PivotJoint::create(beam, load, {120, 0}, {0, 0});
    // The ball is centred on the beam's tip and overlaps it by design.
    hook->setIgnoreContacts(true);
    world.addJoint(hook);

    run(world, 90);
    // With gravity pulling at the far end for three seconds, the angle between the two may give
    // way by no more than a hundredth of a radian.
    EXPECT_NEAR(beam->angle() - wall->angle(), phase, 0.01);
    EXPECT_NEAR(beam->localToWorld({0, 0}).x, 0.0, 0.1);
}

TEST(Joints, MotorTurnsAtItsRate) {
    struct Case {
        double rate;
        double ratio;
        double expected; // with the second wheel driven at 1 rad/s
    };
    // The first wheel's speed is the rate plus the ratio times the second wheel's speed. The last
    // case gives 1 + 1 * 1 = 2, and a ratio of 0 makes the second wheel irrelevant.
    for (const Case c :
         {Case{5.0, 0.0, 5.0}, Case{-2.0, 0.0, -2.0}, Case{0.0, 2.0, 2.0}, Case{1.0, 1.0, 2.0}}) {
        World world;
        auto a = pinnedWheel(world, {0, 0});
        auto b = pinnedWheel(world, {100, 0});
        world.addJoint(MotorJoint::create(b, world.staticBody(), 1.0, 0.0));
        world.addJoint(MotorJoint::create(a, b, c.rate, c.ratio));
        // The first second lets both wheels get up to speed, so the angle is measured at a steady
        // rate.
        run(world, 30);
        const double start = a->angle();
        run(world, 30);
        EXPECT_NEAR(a->angularVelocity(), c.expected, 1e-3) << "rate " << c.rate << " ratio " << c.ratio;
        // The second run lasts one second, so the angle gained equals the speed in number.
        EXPECT_NEAR(a->angle() - start, c.expected * 1.0, 1e-2);
    }
}

TEST(Joints, SoftPivotPullsNoHarderThanItsMaximumForce) {
    World world;
    world.setGravity({0, 0});
    auto body = addBall(world, {0, 0}, 10);
    auto hand = PivotJoint::create(world.staticBody(), body, {500, 0}, {0, 0});
    hand->setStiff(false);
    hand->setFrequency(5);
    // A force of mass times 1000 limits the acceleration to 1000, which is about 33.3 units per
    // second gained in each frame.
    const double maxForce = body->mass() * 1000;
    hand->setMaxForce(maxForce);
    world.addJoint(hand);

    double previous = 0.0;
    for (int i = 0; i < 10; ++i) {
        world.step(FRAME);
        const double gained = body->velocity().x - previous;
        previous = body->velocity().x;
        EXPECT_LE(gained, maxForce / body->mass() * FRAME * (1 + 1e-9));
        // The lower bound shows that the limit itself sets the pull. In ten frames the body covers
        // about 60 of the 500 units, so the spring would ask for more throughout.
        EXPECT_GE(gained, 0.99 * maxForce / body->mass() * FRAME) << "a far target saturates the pull";
    }
}

TEST(Joints, SoftPivotIsASpringOfItsFrequency) {
    World world;
    world.setGravity({0, 0});
    // Released at rest 10 units from the anchor, the body follows a cosine: it first crosses after
    // a quarter period, 0.25 s, and then every half period.
    auto body = addBall(world, {10, 0}, 10);
    auto spring = PivotJoint::create(world.staticBody(), body, {0, 0}, {0, 0});
    spring->setStiff(false);
    spring->setFrequency(1.0);
    spring->setDamping(0.0);
    world.addJoint(spring);
    // Undamped, it swings through the anchor every half period (0.5 s at 1 Hz).
    std::vector<double> crossings;
    double previous = body->position().x;
    for (int frame = 1; frame <= 45; ++frame) {
        world.step(FRAME);
        const double x = body->position().x;
        // A change of sign marks a crossing, and a straight line between the two positions finds
        // the moment within the frame. From 2 to -2 the fraction is 2 / 4, half a frame after the
        // previous position. Whole frames alone would be off by up to 0.033 s, more than the
        // tolerance of 0.02.
        if ((previous > 0) != (x > 0)) crossings.push_back((frame - 1 + previous / (previous - x)) * FRAME);
        previous = x;
    }
    ASSERT_GE(crossings.size(), 2u);
    EXPECT_NEAR(crossings[0], 0.25, 0.02);
    EXPECT_NEAR(crossings[1] - crossings[0], 0.5, 0.02);

    spring->setDamping(1.0); // critically damped: settles on the anchor
    run(world, 90);
    EXPECT_NEAR(body->position().x, 0.0, 0.1);
}

TEST(Joints, DragHandTakesHoldOfOneBodyAfterAnother) {
    World world;
    // The hand starts with no second body. It can join the world like that because it is inactive,
    // and gets its body later.
    auto hand = PivotJoint::create(world.staticBody(), nullptr, {0, 0}, {0, 0});
    hand->setStiff(false);
    hand->setActive(false);
    ASSERT_TRUE(world.addJoint(hand));
    auto first = addBall(world, {0, 0}, 10);
    auto second = addBall(world, {100, 0}, 10);
    for (const auto& body : {first, second}) {
        // Body, anchor, force and frequency are all set while the hand is inactive, so no step
        // works with a half-changed joint.
        hand->setBodyB(body);
        // The second ball has been falling freely during the first round, so the target is
        // measured from where the ball is now.
        hand->setAnchorA(body->position() + Vec2{0, -50});
        hand->setMaxForce(body->mass() * 100000 / 3);
        hand->setFrequency(5);
        hand->setActive(true);
        EXPECT_TRUE(hand->isSimulated());
        run(world, 60);
        // A soft joint gives a little under the weight: at 5 Hz, gravity of 300 stretches it by
        // about 300 / (2 * pi * 5)^2 = 0.3. Hence a loose bound instead of zero.
        EXPECT_LT((body->position() - hand->anchorA()).length(), 2.0);
        EXPECT_EQ(body->joints().size(), 1u);
        hand->setActive(false);
    }
    // Giving the hand another body must also strike it from the list of the one it held before.
    EXPECT_TRUE(first->joints().empty());
}

TEST(Joints, JointWaitsWhileNeitherBodyCanMove) {
    World world;
    auto ground = addBox(world, BodyType::Static, {0, 100}, 300, 20);
    auto block = addBox(world, BodyType::Dynamic, {0, 0}, 20, 20);
    // Both anchors name the world point (0, 0), the second one expressed in the ground's frame, so
    // the weld has nothing to correct at the start.
    auto weld = WeldJoint::create(block, ground, {0, 0}, ground->worldToLocal({0, 0}), 0.0);
    ASSERT_TRUE(world.addJoint(weld));
    EXPECT_TRUE(weld->isSimulated());
    block->setType(BodyType::Kinematic); // both bodies still: the solver must not see the joint
    EXPECT_FALSE(weld->isSimulated());
    run(world, 3);
    block->setType(BodyType::Dynamic);
    EXPECT_TRUE(weld->isSimulated());
    block->setAllowRotation(false); // the weld's angle part needs a body that can turn
    run(world, 30);
    EXPECT_TRUE(weld->isInWorld());
    // One second of free fall would have taken the block 150 units down. Staying near 0 shows that
    // the weld works again after its pause.
    EXPECT_NEAR(block->position().y, 0.0, 0.5);
}

TEST(Joints, IgnoreFlagLetsTheJoinedBodiesOverlap) {
    for (bool ignore : {false, true}) {
        World world;
        world.setGravity({0, 0});
        auto a = addBox(world, BodyType::Dynamic, {0, 0}, 40, 40);
        // The boxes overlap by 20, and both anchors meet at (10, 0). The pin is thus satisfied
        // from the start, and contacts depend on the flag alone.
        auto b = addBox(world, BodyType::Dynamic, {20, 0}, 40, 40);
        auto pin = PivotJoint::create(a, b, {10, 0}, {-10, 0});
        pin->setIgnoreContacts(ignore);
        world.addJoint(pin);
        run(world, 2);
        EXPECT_EQ(world.contactCount() == 0, ignore);
    }
}

TEST(Joints, RemovingABodyTakesItsJointsOut) {
    World world;
    auto wheel = pinnedWheel(world, {0, 0});
    auto motor = MotorJoint::create(wheel, world.staticBody(), 3.0, 0.0);
    world.addJoint(motor);
    // One is the pivot from pinnedWheel, the other the motor.
    ASSERT_EQ(wheel->joints().size(), 2u);
    world.removeBody(wheel);
    EXPECT_FALSE(motor->isInWorld());
    EXPECT_TRUE(world.joints().empty());
    // Both joints also have to leave the list of the other body, which stays in the world.
    EXPECT_TRUE(world.staticBody()->joints().empty());
}
