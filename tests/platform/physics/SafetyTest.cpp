/*
 * Checks that misuse of the physics adapter is turned away without harming the simulation. Bad
 * arguments must give a false or null result and one report, while repeated removals must fail
 * without any report. Other scenes remove bodies or throw from inside a contact listener, take a
 * body's mass away, or let handles outlive their world, and then step on to show that the state is
 * still sound. Reports are counted by a ReportLog placed after the set-up, so only the calls under
 * test are counted.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/physics/MotorJoint.h"
#include "platform/physics/PhysicsFixtures.h"
#include "platform/physics/PivotJoint.h"
#include "platform/physics/WeldJoint.h"

using namespace physics;
using namespace physics::testing;

namespace {
// NaN compares false with everything, so a plain "too small or too large" check would let it
// through; infinity slips past checks that look only for NaN or a lower bound.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();
} // namespace

// Each of these would abort the library's debug build or corrupt the simulation; the adapter refuses
// it with exactly one message, and the world steps on.
TEST(Safety, BadCallsAreRefusedWithOneMessage) {
    World world;
    auto ground = addBox(world, BodyType::Static, {0, 100}, 300, 20);
    auto ball = addBall(world, {0, 0}, 5);
    auto other = std::make_unique<World>();
    auto stranger = addBall(*other, {0, 0}, 5);
    auto empty = Body::create(BodyType::Dynamic);
    auto weightless = Body::create(BodyType::Dynamic);
    // Density is the fourth value of the material. At 0 the body has a shape but still no mass, a
    // different case from the body without shapes above.
    weightless->addShape(Shape::circle(5, {}, {0, 1, 1, 0, 0}));

    // Each call is wrapped so that it runs later, under its own log, and boils down to one bool:
    // true means the adapter accepted it.
    const std::vector<std::pair<const char*, std::function<bool()>>> calls = {
        {"body at NaN",
         [] {
             return Body::create(BodyType::Dynamic, {NaN, 0}) != nullptr;
         }},
        {"circle of radius 0", [] { return Shape::circle(0) != nullptr; }},
        {"circle of infinite radius", [] { return Shape::circle(INF) != nullptr; }},
        {"polygon on a line",
         [] {
             // Three points, but all on the line y = x, so they enclose no area; counting the
             // points is not enough to catch this.
             return Shape::polygon({{0, 0}, {1, 1}, {2, 2}}) != nullptr;
         }},
        {"polygon of two points",
         [] {
             return Shape::polygon({{0, 0}, {1, 1}}) != nullptr;
         }},
        {"negative density",
         [] {
             return Shape::box(1, 1, {}, 0, {0, 1, 1, -1, 0}) != nullptr;
         }},
        {"NaN elasticity",
         [] {
             return Shape::box(1, 1, {}, 0, {NaN, 1, 1, 1, 0}) != nullptr;
         }},
        {"dynamic body without shapes", [&] { return world.addBody(empty); }},
        {"dynamic body without mass", [&] { return world.addBody(weightless); }},
        {"body added twice", [&] { return world.addBody(ball); }},
        {"body of another world", [&] { return world.addBody(stranger); }},
        {"static body removed", [&] { return world.removeBody(world.staticBody()); }},
        {"static body made dynamic", [&] { return world.staticBody()->setType(BodyType::Dynamic); }},
        {"shape on two bodies", [&] { return ball->addShape(ground->shapes()[0]); }},
        {"joint of two static bodies",
         [&] {
             // Creating the joint and adding it share one log, so the two steps together may
             // report only once, whichever of them refuses.
             return world.addJoint(PivotJoint::create(world.staticBody(), ground, {0, 0}, {0, 0}));
         }},
        {"joint to another world",
         [&] {
             return world.addJoint(PivotJoint::create(ball, stranger, {0, 0}, {0, 0}));
         }},
        {"weld of a body to itself", [&] { return WeldJoint::create(ball, ball, {}, {}, 0) != nullptr; }},
        {"motor at NaN", [&] { return MotorJoint::create(ball, ground, NaN) != nullptr; }},
        {"negative maximum force", [&] { return PivotJoint::create(ball, ground, {}, {})->setMaxForce(-1); }},
        {"velocity NaN",
         [&] {
             return ball->setVelocity({NaN, 0});
         }},
        {"position far beyond any level",
         [&] {
             // 1e300 is finite, so a check for NaN and infinity alone would accept it; the
             // position needs a range limit as well.
             return ball->setPosition({1e300, 0});
         }},
        {"infinite impulse",
         [&] {
             return ball->applyImpulse({INF, 0});
         }},
        {"static body given a velocity",
         [&] {
             return ground->setVelocity({1, 0});
         }},
        {"collision type 32", [&] { return ball->addType(32); }},
        {"listener on type -1",
         [&] { return world.addBeginListener(-1, 1, [](const Interaction&) {}) != 0; }},
        {"listener without callback", [&] { return world.addBeginListener(1, 2, nullptr) != 0; }},
        {"step of NaN", [&] { return world.step(NaN); }},
        {"step of zero", [&] { return world.step(0); }},
        {"step of an hour", [&] { return world.step(3600); }},
        {"zero iterations", [&] { return world.setIterations(0); }},
    };
    // All calls work on the same world and bodies, so a refused call that still changed something
    // would disturb the fall checked at the end.
    for (const auto& [what, call] : calls) {
        // A fresh log for each call starts the count at zero and puts the previous sink back
        // before the next one.
        ReportLog log;
        EXPECT_FALSE(call()) << what;
        EXPECT_EQ(log.messages.size(), 1u) << what;
    }
    // Two simulated seconds let the ball drop from y = 0 and settle. The ground's top is at 100 -
    // 10 = 90, so the centre of a ball of radius 5 rests at 85. A refused velocity, impulse or
    // position that had got through would show here.
    run(world, 60);
    EXPECT_NEAR(ball->position().y, 100 - 10 - 5, 0.5);
}

// Takes away the only shape of a moving, pinned body, then gives it mass again step by step. While
// it has no mass the joint must leave the simulation and the body must stay exactly where it is,
// all without a report.
TEST(Safety, DynamicBodyLeftWithoutMassStandsStill) {
    World world;
    world.setGravity({0, 0});
    auto ball = addBall(world, {0, 0}, 5);
    ball->setVelocity({100, 0});
    auto pin = PivotJoint::create(world.staticBody(), ball, {0, 0}, {0, 0});
    world.addJoint(pin);
    auto shape = ball->shapes()[0];
    ReportLog log;
    ASSERT_TRUE(ball->removeShape(shape)); // e.g. moved to the block it is merged into
    EXPECT_FALSE(pin->isSimulated());
    // At its 100 px/s the ball would drift 10 px in these 3 frames if it were still being moved.
    run(world, 3);
    EXPECT_EQ(ball->position(), Vec2{});
    shape->setMaterial({0, 1, 1, 0, 0});
    ASSERT_TRUE(ball->addShape(shape)); // a shape without density gives no mass either
    run(world, 3);
    // The shape is already on the body, so changing its material has to update the body's mass as
    // well.
    shape->setMaterial(Material::standard()); // mass again: the solver moves it again
    EXPECT_TRUE(pin->isSimulated());
    world.setGravity({0, 300});
    // The pin is simulated again and would hold the ball at the origin, so it goes before the
    // fall. 3 frames at 300 px/s² give about 1.5 px, enough to pass the limit of 1.
    world.removeJoint(pin);
    run(world, 3);
    EXPECT_GT(ball->position().y, 1.0);
    EXPECT_TRUE(log.messages.empty());
}

// Removing something that is already gone is a normal event, not misuse: the second call returns
// false but reports nothing, and the same holds for a null body.
TEST(Safety, RepeatedRemovalIsHarmlessAndSilent) {
    World world;
    auto ball = addBall(world, {0, 0}, 5);
    auto ground = addBox(world, BodyType::Static, {0, 100}, 300, 20);
    auto pin = PivotJoint::create(world.staticBody(), ball, {0, 0}, {0, 0});
    world.addJoint(pin);
    // A second shape, so that removing it leaves the ball its first one and therefore its mass.
    auto extra = Shape::circle(3);
    ball->addShape(extra);

    ReportLog log;
    EXPECT_TRUE(ball->removeShape(extra));
    EXPECT_FALSE(ball->removeShape(extra));
    EXPECT_TRUE(world.removeJoint(pin));
    EXPECT_FALSE(world.removeJoint(pin));
    EXPECT_TRUE(world.removeBody(ball));
    EXPECT_FALSE(world.removeBody(ball));
    EXPECT_FALSE(world.removeBody(nullptr));
    // The second clear meets a world that is already empty, and the steps at the end run on that
    // empty world.
    world.clear();
    world.clear();
    EXPECT_TRUE(log.messages.empty());
    run(world, 2);
}

// Removals asked for while listeners are being called must wait until the step can carry them out.
// Asking twice, and then taking the shape off the same body, must still end in one removal and no
// leftover contact.
TEST(Safety, RemovalRequestedTwiceInsideAListenerHappensOnce) {
    World world;
    auto ground = addBox(world, BodyType::Static, {0, 100}, 300, 20);
    ground->addType(1);
    // The ball's lower edge is at 85 + 6 = 91, 1 px below the ground's top at 90, so the contact
    // begins as soon as the world steps.
    auto ball = addBall(world, {0, 85}, 6);
    world.addBeginListener(1, TypeMatch::anyBody(), [&](const Interaction& i) {
        world.removeBody(i.bodyB.shared_from_this());
        world.removeBody(i.bodyB.shared_from_this());
        // Indexing the first shape relies on the body keeping its shapes after the two removal
        // requests.
        i.bodyB.removeShape(i.bodyB.shapes()[0]);
    });
    ReportLog log;
    run(world, 2);
    EXPECT_FALSE(ball->isInWorld());
    EXPECT_EQ(world.contactCount(), 0u);
}

// The exception has to travel out through the step to the caller, and both the stepping and the
// dispatching state must be reset on the way. Otherwise later changes would be taken for calls
// from inside a step and wait forever.
TEST(Safety, ListenerThatThrowsLeavesTheStepAndTheWorldUsable) {
    World world;
    auto ground = addBox(world, BodyType::Static, {0, 100}, 300, 20);
    ground->addType(1);
    auto ball = addBall(world, {0, 85}, 6);
    // Captured by reference, so clearing it below stops the same listener from throwing again.
    bool fail = true;
    world.addBeginListener(1, TypeMatch::anyBody(), [&](const Interaction& i) {
        world.removeBody(i.bodyB.shared_from_this());
        if (fail) throw std::runtime_error("handler failed");
    });
    EXPECT_THROW(run(world, 2), std::runtime_error);
    EXPECT_FALSE(world.isStepping());
    EXPECT_FALSE(world.isDispatching());
    fail = false;
    run(world, 2); // the queued removal is carried out at the next step
    EXPECT_FALSE(ball->isInWorld());
    world.clear();
    EXPECT_TRUE(world.bodies().empty());
}

// Bodies are shared handles that can outlive their world. An ordinary body is released and may
// join another world, while the static body belongs to its world and refuses changes once that
// world is gone.
TEST(Safety, DestroyedWorldLeavesUsableHandles) {
    std::shared_ptr<Body> ball;
    std::shared_ptr<Body> staticBody;
    {
        World world;
        ball = addBall(world, {0, 0}, 5);
        staticBody = world.staticBody();
        world.addJoint(PivotJoint::create(staticBody, ball, {0, 0}, {0, 0}));
        staticBody->addShape(Shape::box(10, 10));
    }
    EXPECT_FALSE(ball->isInWorld());
    World next;
    // A dynamic body without mass would be refused, so success also shows that the ball kept its
    // shape when the first world ended.
    EXPECT_TRUE(next.addBody(ball));
    ReportLog log;
    EXPECT_FALSE(staticBody->setPosition({1, 1})) << "the old world's static body is gone";
    EXPECT_EQ(log.messages.size(), 1u);
    run(next, 2);
}

// The library prints a banner on standard output when it makes its first space; it must not reach
// the game's output. Run in a fresh process so that this is the first space made.
TEST(SafetyDeathTest, NoBannerOnStandardOutput) {
    // The threadsafe style starts the test binary again for the child; a plain fork would inherit
    // the spaces made by earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child points the output descriptor itself at a temporary file, so text is caught
    // whichever way the library writes it. The first flush keeps earlier output out of the
    // capture, and the second gets "after" into the file before the descriptor is switched back.
    // pread starts at offset 0 regardless of how far the writes went. An exact match is required,
    // so an empty capture fails just as a banner does.
    EXPECT_EXIT(
        {
            std::fflush(stdout);
            char path[] = "/tmp/physics-banner-XXXXXX";
            const int capture = mkstemp(path);
            const int saved = dup(STDOUT_FILENO);
            dup2(capture, STDOUT_FILENO);
            { World world; }
            std::printf("after\n");
            std::fflush(stdout);
            dup2(saved, STDOUT_FILENO);
            std::string text(4096, '\0');
            const ssize_t n = pread(capture, text.data(), text.size(), 0);
            unlink(path);
            text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
            std::_Exit(text == "after\n" ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
