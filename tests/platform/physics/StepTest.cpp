/*
 * Pins down how the world behaves over many steps. Fast drops must not tunnel through a thin box,
 * the same scene must give the same bits twice, and bounce and friction must follow the adapter's
 * own mixing rules. The last test empties a world and fills it again with the same handles.
 * Expected values are worked out by hand from distances, speeds and a frame of 1/30 s, so changing
 * the frame length, the sizes or the default gravity means working them out again.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "platform/physics/PhysicsFixtures.h"
#include "platform/physics/PivotJoint.h"

using namespace physics;
using namespace physics::testing;

// From 92.5 to rest at 592.5 the lowest-phase drop falls 500 px. At a gravity of 300 it arrives at
// about 548 px/s, or 18 px per frame, three times the thickness of the box.
TEST(Step, DropsFalling500PixelsNeverPassThroughASixPixelBox) {
    World world;
    addBox(world, BodyType::Static, {0, 600}, 700, 6);
    std::vector<std::shared_ptr<Body>> drops;
    // Neighbours are 10 px apart and 9 px wide, so the drops fall side by side without touching.
    for (int i = 0; i < 57; ++i) // staggered heights: they reach the box at every phase of a step
        drops.push_back(addBall(world, {-280.0 + 10 * i, 100.0 + (i % 7) * 0.9 - 4.5 - 3}, 4.5));
    // The fall takes about 1.8 s and the loop runs for 3 s. Checking after each frame also catches
    // a drop that sinks past the box's middle and is pushed back.
    for (int frame = 0; frame < 90; ++frame) {
        world.step(FRAME);
        for (const auto& drop : drops)
            ASSERT_LT(drop->position().y, 600.0) << "frame " << frame;
    }
}

namespace {

// A small busy scene: drops poured into a cup on a turning paddle, a sensor that removes the
// drops it catches from inside its listener.
std::vector<double> runScene() {
    World world;
    auto cup = Body::create(BodyType::Static, {0, 300});
    cup->addShape(Shape::box(200, 6));
    cup->addShape(Shape::box(6, 150, {-100, -75}));
    cup->addShape(Shape::box(6, 150, {100, -75}));
    world.addBody(cup);
    auto paddle = addBox(world, BodyType::Dynamic, {0, 200}, 120, 8, Material::steel());
    // Pinned at its own centre to the fixed point (0, 200), so the paddle can turn but not fall.
    world.addJoint(PivotJoint::create(world.staticBody(), paddle, {0, 200}, {0, 0}));
    auto trap = Body::create(BodyType::Static, {60, 280});
    auto area = Shape::box(30, 30);
    // A sensor reports contacts without pushing, so drops enter the area and are removed rather
    // than resting on it.
    area->setSensor(true);
    area->addType(2);
    trap->addShape(area);
    world.addBody(trap);
    world.addBeginListener(2, 1,
                           [&world](const Interaction& i) { world.removeBody(i.bodyB.shared_from_this()); });

    // Keeps a handle to each of the 120 drops, so those removed from the world still add their
    // last position to the result.
    std::vector<std::shared_ptr<Body>> drops;
    for (int frame = 0; frame < 60; ++frame) {
        if (frame < 40)
            for (int k = 0; k < 3; ++k) {
                // A drop falls only a fraction of a pixel in its first frame, so the next one in
                // its column is created overlapping it and the solver has to push them apart.
                auto drop = addBall(world, {-30.0 + 20 * k + frame % 5, 100}, 4.5, {0.2, 0, 0, 0.01, 0});
                drop->addType(1);
                drops.push_back(drop);
            }
        world.step(FRAME);
    }
    // Three values per drop plus the paddle's angle: 120 x 3 + 1 = 361 numbers.
    std::vector<double> state;
    for (const auto& drop : drops) {
        state.push_back(drop->position().x);
        state.push_back(drop->position().y);
        state.push_back(drop->isInWorld() ? 1.0 : 0.0);
    }
    state.push_back(paddle->angle());
    return state;
}

} // namespace

TEST(Step, SameSceneRunTwiceGivesBitIdenticalPositions) {
    const std::vector<double> first = runScene();
    const std::vector<double> second = runScene();
    ASSERT_EQ(first.size(), second.size());
    // Comparing bytes is stricter than ==, which treats 0.0 and -0.0 as equal. The sizes are
    // checked first so that the comparison stays inside both vectors.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(double)), 0);
}

TEST(Step, ElasticityIsTheMeanAndFrictionTheRootOfTheProduct) {
    struct Bounce {
        double ball, ground, rebound;
    };
    // The solver alone would multiply (no bounce in the first two); an infinitely elastic pad gives 1.
    const double inf = std::numeric_limits<double>::infinity();
    // The means are (1 + 0) / 2 = 0.5 and (0.3 + 0.5) / 2 = 0.4; with infinity the mean is
    // infinite too and is capped at 1.
    for (const Bounce b : {Bounce{1.0, 0.0, 0.5}, Bounce{0.0, inf, 1.0}, Bounce{0.3, 0.5, 0.4}}) {
        World world;
        world.setGravity({0, 0});
        addBox(world, BodyType::Static, {0, 100}, 400, 20, {b.ground, 0, 0, 1, 0});
        auto ball = addBall(world, {0, 50}, 10, {b.ball, 0, 0, 1, 0});
        // The gap is 90 - 60 = 30 px, so the ball hits after 0.3 s. Without gravity it keeps its
        // rebound speed until the end of the run.
        ball->setVelocity({0, 100});
        run(world, 30);
        EXPECT_NEAR(ball->velocity().y, -100.0 * b.rebound, 2.0) << b.ball << " on " << b.ground;
    }
    {
        World world;
        addBox(world, BodyType::Static, {0, 100}, 2000, 20, {0, 1.0, 1.0, 1, 0});
        auto box = addBox(world, BodyType::Dynamic, {0, 80}, 20, 20, {0, 0.25, 0.25, 1, 0});
        // The box starts exactly on the ground's top at 90; a few frames let the contact settle
        // before the push.
        run(world, 5);
        // The expected slide is 33.3 px. A product of 0.25 would give 66.7 px and a mean of 0.625
        // only 26.7 px, so the tolerance of 2 px tells the rules apart.
        box->setVelocity({100, 0});
        run(world, 60);
        // friction sqrt(1 x 0.25) = 0.5 stops it within 100^2 / (2 x 0.5 x 300) px
        EXPECT_NEAR(box->position().x, 100.0 * 100.0 / (2 * 0.5 * 300), 2.0);
    }
}

TEST(Step, AShapesContactRestitutionDecidesItsBouncesWhateverTheOtherElasticity) {
    struct Bounce {
        double ballElasticity, ballSet, groundSet, rebound;
    };
    // -1: the shape sets none. With one set, the other's elasticity plays no part; with two, the larger.
    for (const Bounce b : {Bounce{0.0, -1, 0.9, 0.9}, Bounce{1.0, -1, 0.9, 0.9}, Bounce{1.0, -1, 0.0, 0.0},
                           Bounce{0.0, 0.3, 0.6, 0.6}, Bounce{0.6, -1, -1, 0.3}}) {
        World world;
        world.setGravity({0, 0});
        auto ground = addBox(world, BodyType::Static, {0, 100}, 400, 20);
        ground->shapes()[0]->setContactRestitution(b.groundSet);
        auto ball = addBall(world, {0, 50}, 10, {b.ballElasticity, 0, 0, 1, 0});
        ball->shapes()[0]->setContactRestitution(b.ballSet);
        ball->setVelocity({0, 100});
        run(world, 30);
        EXPECT_NEAR(ball->velocity().y, -100.0 * b.rebound, 2.0)
            << b.ballElasticity << " / " << b.ballSet << " on " << b.groundSet;
    }
    ReportLog log;
    auto shape = Shape::circle(5);
    for (double refused : {1.01, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(shape->setContactRestitution(refused)) << refused;
    // A refused value must not be stored, not even clamped: the shape still counts as having none.
    EXPECT_FALSE(shape->hasContactRestitution());
    EXPECT_EQ(log.messages.size(), 3u);
}

TEST(Step, ClearRemovesEverythingEndsContactsAndRestoresGravity) {
    World world;
    // Differs from the default, so the check after clear can tell a reset from a value left alone.
    // It pulls upwards, and the pin keeps the ball on the ground against it.
    world.setGravity({0, -50});
    auto ground = addBox(world, BodyType::Static, {0, 100}, 400, 20);
    ground->addType(1);
    auto ball = addBall(world, {0, 85}, 6);
    auto pin = PivotJoint::create(world.staticBody(), ball, {0, 85}, {0, 0});
    world.addJoint(pin);
    world.staticBody()->addShape(Shape::box(10, 10, {300, 0}));
    int ends = 0, begins = 0;
    world.addEndListener(1, TypeMatch::anyBody(), [&](const Interaction&) { ++ends; });
    world.addBeginListener(1, TypeMatch::anyBody(), [&](const Interaction&) { ++begins; });
    run(world, 3);
    ASSERT_EQ(begins, 1);

    world.clear();
    // No step runs between clear and this check, so clear itself must tell the listener that the
    // open contact has ended.
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(world.bodies().empty());
    EXPECT_TRUE(world.joints().empty());
    EXPECT_TRUE(world.staticBody()->shapes().empty());
    EXPECT_FALSE(ball->isInWorld());
    EXPECT_FALSE(pin->isInWorld());
    EXPECT_EQ(world.gravity(), World::DEFAULT_GRAVITY);

    // The handles work on: back in, the listeners still listen.
    world.addBody(ground);
    world.addBody(ball);
    // Default gravity is back and the pin is gone, so the ball is pressed onto the ground and a
    // new contact begins.
    run(world, 3);
    EXPECT_EQ(begins, 2);
}
