/*
 * Checks how a rigid body follows from its shapes and its settings: mass, type, locks, frames, and
 * which bodies lie under a point. A typical test builds a World, adds boxes and balls with the
 * fixture helpers, advances it with run and compares positions with values from simple mechanics.
 * Thirty frames make one second, y points down, and mass is area times density over a thousand.
 * Several tests change a body or shape in mid-simulation, where mass and contacts must follow at
 * once.
 */
#include <gtest/gtest.h>

#include <limits>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/physics/PhysicsFixtures.h"

using namespace physics;
using namespace physics::testing;

TEST(Bodies, MassIsAreaTimesDensityOverAThousand) {
    World world;
    auto body = Body::create(BodyType::Dynamic);
    body->addShape(Shape::circle(10, {}, {0, 0, 0, 0.01, 0}));
    body->addShape(Shape::box(20, 10, {30, 0}, 0.0, {0, 0, 0, 2.0, 0}));
    // The fourth material value is the density. The disc gives about 0.003 and the box 0.4, so the
    // box decides nearly all of the mass.
    const double expected = std::numbers::pi * 100 * 0.01 / 1000 + 200 * 2.0 / 1000;
    EXPECT_NEAR(body->mass(), expected, 1e-12);
    world.addBody(body);
    world.setGravity({0, 0});
    // The solver uses the same mass: an impulse at the centre changes the velocity by j / m.
    body->applyImpulse({expected * 30, 0});
    EXPECT_NEAR(body->velocity().x, 30.0, 1e-9);
    // No spin shows that the plain impulse acts at the centre of mass. The heavy box pulls that
    // centre to about x = 29.8, so a push at the body's origin would have turned it.
    EXPECT_NEAR(body->angularVelocity(), 0.0, 1e-12);
    body->applyImpulseAt({0, 1}, body->centreOfMass() + Vec2{10, 0});
    EXPECT_GT(body->angularVelocity(), 0.0) << "a push down on the right turns it clockwise on screen";
}

TEST(Bodies, TypeChangesAtRunTime) {
    World world;
    auto block = addBox(world, BodyType::Static, {0, 0}, 20, 20);
    run(world, 10);
    EXPECT_EQ(block->position().y, 0.0);

    block->setType(BodyType::Dynamic); // mass from its shapes: it falls
    run(world, 10);
    const double fallen = block->position().y;
    // Ten frames are a third of a second: 0.5 * 300 / 9 is about 16.7. The tolerance allows for a
    // solver that moves in finite steps instead of following the curve.
    EXPECT_NEAR(fallen, 0.5 * 300 * (10 * FRAME) * (10 * FRAME), 2.0);

    block->setType(BodyType::Kinematic); // moves only as told, gravity does nothing
    // The speed gained in the fall is dropped with the change of type; a kinematic body would
    // otherwise carry on with it.
    EXPECT_EQ(block->velocity(), Vec2{});
    block->setVelocity({30, 0});
    run(world, 30);
    // 30 units per second for 30 frames make 30 units, with y left where the fall ended.
    EXPECT_NEAR(block->position().x, 30.0, 1e-6);
    EXPECT_NEAR(block->position().y, fallen, 1e-9);

    block->setType(BodyType::Static);
    run(world, 10);
    // The velocity of 30 was still set when the type changed, yet a static body must stay put.
    EXPECT_NEAR(block->position().x, 30.0, 1e-6);
}

TEST(Bodies, LockedMovementAndRotation) {
    World world;
    auto ground = addBox(world, BodyType::Static, {0, 200}, 400, 20);

    auto pinned = addBox(world, BodyType::Dynamic, {-100, 0}, 40, 10);
    pinned->setAllowMovement(false);
    // A downward push 20 to the right of the centre would both move and turn a free body. With
    // movement locked beforehand, only the turning part may remain.
    pinned->applyImpulseAt({0, pinned->mass() * 10}, pinned->localToWorld({20, 0}));

    auto upright = addBox(world, BodyType::Dynamic, {0, 0}, 40, 10);
    upright->setAllowRotation(false);
    upright->applyImpulseAt({0, upright->mass() * 10}, upright->localToWorld({20, 0}));

    auto wall = addBox(world, BodyType::Dynamic, {100, 100}, 40, 40);
    // Locked both ways, the body holds still like a static one, while its type still reads
    // Dynamic.
    wall->setAllowMovement(false);
    wall->setAllowRotation(false);
    auto ball = addBall(world, {100, 60}, 10);

    run(world, 30);
    EXPECT_NEAR(pinned->position().x, -100.0, 1e-9) << "neither gravity nor the push move it";
    EXPECT_NEAR(pinned->position().y, 0.0, 1e-9);
    EXPECT_GT(std::fabs(pinned->angle()), 0.1) << "but the push turns it";
    EXPECT_EQ(upright->angle(), 0.0);
    // Free fall for one second covers 150 units, so it is well past 100 by now unless the rotation
    // lock holds the movement too.
    EXPECT_GT(upright->position().y, 100.0) << "it falls";
    EXPECT_EQ(wall->position(), (Vec2{100, 100}));
    EXPECT_EQ(wall->type(), BodyType::Dynamic);
    // The wall's top edge is at 80, and the ball's centre rests one radius above it, at 70.
    EXPECT_NEAR(ball->position().y, 100 - 20 - 10, 0.5) << "others rest on it";

    wall->setAllowMovement(true); // free again: mass and moment from its shapes
    wall->setAllowRotation(true);
    run(world, 30);
    // The ground's top is at 190, so the centre comes to rest at 170. Falling those 70 units takes
    // about 0.7 s, less than the one second simulated.
    EXPECT_NEAR(wall->position().y, 200 - 10 - 20, 0.5);
}

TEST(Bodies, LocalAndWorldPoints) {
    // The conversions need just position and angle: this body has no shape and belongs to no
    // world.
    auto body = Body::create(BodyType::Dynamic, {100, 50}, std::numbers::pi / 2);
    const Vec2 w = body->localToWorld({10, 0});
    EXPECT_NEAR(w.x, 100.0, 1e-9);
    EXPECT_NEAR(w.y, 60.0, 1e-9); // turning by +90 degrees takes +x to +y (down on screen)
    const Vec2 back = body->worldToLocal(w);
    EXPECT_NEAR(back.x, 10.0, 1e-9);
    EXPECT_NEAR(back.y, 0.0, 1e-9);
}

TEST(Bodies, AVectorScaledToALengthKeepsItsWayAndOneWithoutAWayBecomesZero) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        Vec2 v;
        double length;
        Vec2 expected;
    };
    // Squaring 1e-300 underflows to 0, so a length taken straight from the squares would mistake
    // that vector for one without a direction. Infinite and NaN parts have no usable direction and
    // give zero, not NaN.
    for (const Case c : {Case{{3, 4}, 10, {6, 8}}, Case{{0, -2}, 5, {0, -5}}, Case{{0, 0}, 10, {0, 0}},
                         Case{{1e-300, 0}, 1, {1, 0}}, Case{{inf, 1}, 1, {0, 0}}, Case{{nan, 0}, 1, {0, 0}}}) {
        const Vec2 r = c.v.withLength(c.length);
        EXPECT_NEAR(r.x, c.expected.x, 1e-12) << c.v.x << ", " << c.v.y;
        EXPECT_NEAR(r.y, c.expected.y, 1e-12) << c.v.x << ", " << c.v.y;
    }
}

TEST(Bodies, BodiesUnderAPoint) {
    World world;
    auto low = addBox(world, BodyType::Static, {0, 0}, 100, 100);
    auto twoShapes = Body::create(BodyType::Kinematic, {10, 0});
    // Both circles cover the point (5, 0): their centres are at x = 10 and x = 15, with radii of
    // 20 and 15. The body could thus be found twice.
    twoShapes->addShape(Shape::circle(20));
    twoShapes->addShape(Shape::circle(15, {5, 0}));
    world.addBody(twoShapes);
    auto far = addBall(world, {500, 0}, 10);
    world.staticBody()->addShape(Shape::box(10, 10, {5, 0}));

    // No step has run yet, so the query must already know bodies and shapes that were just added.
    auto found = world.bodiesUnderPoint({5, 0});
    EXPECT_EQ(found.size(), 3u);
    EXPECT_EQ(std::count(found.begin(), found.end(), twoShapes), 1) << "each body once";
    EXPECT_EQ(std::count(found.begin(), found.end(), world.staticBody()), 1);
    EXPECT_TRUE(world.bodiesUnderPoint({200, 200}).empty());
}

TEST(Bodies, ShapeScaledAtRunTimeKeepsItsContactsAndUpdatesTheMass) {
    World world;
    auto ground = addBox(world, BodyType::Static, {0, 100}, 400, 20);
    ground->addType(1);
    auto block = addBox(world, BodyType::Dynamic, {0, 80}, 20, 20);
    int ends = 0;
    world.addEndListener(1, TypeMatch::anyBody(), [&](const Interaction&) { ++ends; });
    run(world, 10);
    const double mass = block->mass();
    // Three times the width gives three times the area and mass. The block goes on resting on the
    // ground, so the end listener must stay silent; putting the shape off and on again would end
    // the contact.
    ASSERT_TRUE(block->shapes()[0]->scale(3, 1));
    EXPECT_NEAR(block->mass(), 3 * mass, 1e-12);
    run(world, 10);
    EXPECT_EQ(ends, 0);

    // A static shape scaled at run time is found at its new size at once.
    ground->shapes()[0]->scale(1, 3);
    // The ground is now 60 high and reaches from 70 to 130. The point at 125 was outside its old
    // lower edge at 110, and no step runs in between.
    EXPECT_EQ(world.bodiesUnderPoint({0, 125}).size(), 1u);
    ReportLog log;
    // A factor of 0 would leave a shape without area, so the call is refused.
    EXPECT_FALSE(block->shapes()[0]->scale(0, 1));
    auto ball = Shape::circle(5);
    EXPECT_FALSE(ball->scale(2, 1)) << "a circle scales the same both ways";
}

TEST(Bodies, ShapeMovesToAnotherBodyKeepingItsPlace) {
    // The way two welded blocks become one body: B's shape, turned and moved into A's frame.
    World world;
    world.setGravity({0, 0});
    auto a = addBox(world, BodyType::Dynamic, {0, 0}, 40, 20, Material::steel());
    auto b = Body::create(BodyType::Dynamic, {40, 10}, 0.5);
    b->addShape(Shape::box(20, 20, {}, 0.0, Material::wood()));
    world.addBody(b);
    a->setAngle(0.2);
    // Mass and corner positions are recorded while the shape still belongs to b, because they are
    // what the move has to preserve.
    const double total = a->mass() + b->mass();
    std::vector<Vec2> corners;
    for (Vec2 v : b->shapes()[0]->vertices())
        corners.push_back(b->localToWorld(v));

    auto shape = b->shapes()[0];
    ASSERT_TRUE(b->removeShape(shape));
    // Into a's frame, the shape turns by the difference of the angles, 0.5 - 0.2 = 0.3, and then
    // moves to where b's origin lies in that frame. This happens between leaving b and joining a,
    // so a takes its mass from the final placement.
    ASSERT_TRUE(shape->transform(b->angle() - a->angle(), a->worldToLocal(b->position())));
    ASSERT_TRUE(a->addShape(shape));
    world.removeBody(b);

    EXPECT_NEAR(a->mass(), total, 1e-12);
    EXPECT_EQ(shape->material(), Material::wood());
    ASSERT_EQ(shape->vertices().size(), corners.size());
    // The corners may come back in another order, so each is matched with the nearest recorded one
    // instead of by index.
    for (Vec2 v : shape->vertices()) {
        const Vec2 moved = a->localToWorld(v);
        double nearest = 1e9;
        for (Vec2 c : corners)
            nearest = std::min(nearest, (moved - c).length());
        EXPECT_LT(nearest, 1e-9);
    }
}
