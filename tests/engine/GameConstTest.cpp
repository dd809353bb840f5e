/*
 * Exercises the static helpers of GameConst one by one. The scratch point and the empty clip are
 * single shared objects that outlive a test, so each test sets them up through the getter before
 * reading them. Random numbers and timers are taken from the current RunContext, which is why
 * those tests open a Scope with their own generator or timer service first. The other helpers work
 * on just what they are given.
 */
#include "engine/GameConst.h"

#include "art/Library.h"

#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/physics/Body.h"
#include "platform/system/Random.h"
#include "platform/system/TimerService.h"
#include "platform/system/VirtualClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

TEST(GameConstTest, ScratchPointIsSharedAndReadsItsArgumentsFirst) {
    display::Point& p = GameConst::getPoint(10, 20);
    // The second call overwrites what the first returned: p now reads 1, 2 as well, so a caller
    // must copy the values it wants to keep.
    display::Point& q = GameConst::getPoint(1, 2);
    EXPECT_EQ(&p, &q);
    EXPECT_EQ(p, (display::Point{1, 2}));
    // Arguments taken from the point itself are read at their old values.
    GameConst::getPoint(p.x, p.y - 3);
    EXPECT_EQ(p, (display::Point{1, -1}));
    GameConst::getPoint(p.x, p.y + 3);
    EXPECT_EQ(p, (display::Point{1, 2}));
}

TEST(GameConstTest, EmptyClipIsResetWhateverTheLastCallerLeft) {
    display::MovieClip& clip = GameConst::getEmptyClip();
    clip.addChild(std::make_shared<display::Shape>());
    clip.setX(40);
    clip.setScaleX(3);
    clip.setRotation(30);
    clip.setAlpha(0.2);
    clip.setFilters({display::BlurFilter{}});
    // The reset happens on the call itself and hits the one shared clip, so a reference kept from
    // earlier loses its children and settings too.
    display::MovieClip& again = GameConst::getEmptyClip();
    EXPECT_EQ(&clip, &again);
    EXPECT_EQ(again.numChildren(), 0);
    EXPECT_EQ(again.x(), 0);
    EXPECT_EQ(again.scaleX(), 1);
    EXPECT_EQ(again.rotation(), 0);
    EXPECT_EQ(again.alpha(), 1);
    EXPECT_TRUE(again.filters().empty());
}

TEST(GameConstTest, TheClassOfAClipMakesAnotherOfTheSameArt) {
    auto clip = art::Library::instance().createClip("MainMenuPlayText");
    const std::string& name = GameConst::getObjectClass(*clip);
    EXPECT_EQ(name, "MainMenuPlayText");
    // Round trip: the name read from one clip creates another, which reports the same name.
    EXPECT_EQ(GameConst::getObjectClass(*art::Library::instance().create(name)), name);
    EXPECT_EQ(GameConst::getObjectClass(display::Shape()), "");
}

TEST(GameConstTest, RemoveClipAndReloadSprite) {
    // Null and an object without a parent are both accepted and do nothing.
    GameConst::removeClip(nullptr);
    auto loose = std::make_shared<display::Shape>();
    GameConst::removeClip(loose.get());
    EXPECT_EQ(loose->parent(), nullptr);

    auto parent = std::make_shared<display::MovieClip>();
    auto a = std::make_shared<display::Shape>(), b = std::make_shared<display::Shape>();
    parent->addChild(a);
    parent->addChild(b);
    // Reloading puts the child back on top of its siblings: a moves from index 0 to 1, behind
    // nothing but in front of b.
    GameConst::reloadSprite(*a);
    EXPECT_EQ(parent->getChildIndex(a.get()), 1);
    // The local shared_ptr keeps the child alive once its parent lets go, so it can still be asked
    // for its parent.
    GameConst::removeClip(a.get());
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(parent->numChildren(), 1);
}

TEST(GameConstTest, GetIntStaysInRangeAndNeverDividesByZero) {
    // A fixed seed makes the draws repeatable. With 2000 draws over 10 values, each is expected
    // about 200 times, so a value missing from seen means that the range is wrong.
    sys::Random random(7);
    RunContext::Scope run({.random = &random});
    bool seen[10] = {};
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(GameConst::getInt(1), 0);
        const int v = GameConst::getInt(10);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10);
        seen[v] = true;
    }
    for (bool s : seen)
        EXPECT_TRUE(s);
    EXPECT_EQ(GameConst::getInt(0), 0);
    // Converting NaN to an int is undefined in C++, so it has to be caught before the conversion.
    EXPECT_EQ(GameConst::getInt(std::nan("")), 0);
}

TEST(GameConstTest, RotationsTurnClockwiseOnScreen) {
    // With y pointing down, a positive angle looks clockwise: (x, y) turned by 90 degrees becomes
    // (-y, x), so (1, 0) gives (0, 1).
    display::Point p = GameConst::rotatePoint({1, 0}, 90);
    EXPECT_NEAR(p.x, 0, 1e-12);
    EXPECT_NEAR(p.y, 1, 1e-12);
    // The third argument, false, says that the angle is in radians.
    display::Point r = GameConst::rotatePoint({1, 0}, std::numbers::pi / 2, false);
    EXPECT_NEAR(r.x, 0, 1e-12);
    EXPECT_NEAR(r.y, 1, 1e-12);
    physics::Vec2 v = GameConst::rotateVector({0, 2}, 90);
    EXPECT_NEAR(v.x, -2, 1e-12);
    EXPECT_NEAR(v.y, 0, 1e-12);
}

TEST(GameConstTest, RotateBodyPartTurnsThePositionAndSetsTheAngle) {
    for (bool flip : {false, true}) {
        auto body = physics::Body::create(physics::BodyType::Dynamic, {110, 100});
        ASSERT_TRUE(body);
        physics::Vec2 offset{0, 5};
        // The body lies (10, 0) from the pivot, which turns into (0, 10) and so (100, 110). The
        // offset is added afterwards, unturned, giving (100, 115). The flip adds half a turn to
        // the angle and leaves the position alone.
        GameConst::rotateBodyPart({100, 100}, 90, *body, &offset, flip);
        EXPECT_NEAR(body->position().x, 100, 1e-9) << flip;
        EXPECT_NEAR(body->position().y, 115, 1e-9) << flip;
        EXPECT_NEAR(body->angle(), std::numbers::pi / 2 + (flip ? std::numbers::pi : 0), 1e-9) << flip;
    }
}

TEST(GameConstTest, AnglesAndScalesAddUpThroughTheParents) {
    auto outer = std::make_shared<display::MovieClip>();
    auto inner = std::make_shared<display::MovieClip>();
    outer->addChild(inner);
    outer->setRotation(30);
    outer->setScaleX(2);
    inner->setRotation(15);
    inner->setScaleX(3);
    inner->setScaleY(0.5);
    // Rotations add up, 30 + 15 = 45, and going back to local subtracts the same sum: 90 - 45 =
    // 45.
    EXPECT_NEAR(GameConst::angleToGlobal(*inner), 45, 1e-9);
    EXPECT_NEAR(GameConst::angleToLocal(90, *inner), 45, 1e-9);
    // Scales multiply for each axis: x is 2 * 3 = 6 and y is 1 * 0.5. The way back divides: 6 / 6
    // = 1 and 1 / 0.5 = 2.
    display::Point s = GameConst::scaleToGlobal(*inner);
    EXPECT_NEAR(s.x, 6, 1e-9);
    EXPECT_NEAR(s.y, 0.5, 1e-9);
    display::Point local = GameConst::scaleToLocal({6, 1}, *inner);
    EXPECT_NEAR(local.x, 1, 1e-9);
    EXPECT_NEAR(local.y, 2, 1e-9);
}

TEST(GameConstTest, TimersOfACountStopThemselvesAndDestroyTimerStops) {
    sys::VirtualClock clock;
    sys::TimerService timers(clock);
    RunContext::Scope run({.timers = &timers});
    int counted = 0, endless = 0;
    // The returned handle is dropped on purpose, and the timer still runs its three times.
    GameConst::GetTimer([&] { ++counted; }, 100, 3);
    sys::Timer t = GameConst::GetTimer([&] { ++endless; }, 100);
    for (int i = 0; i < 10; ++i) {
        // Time moves one interval per update, so the endless timer fires ten times and the counted
        // one stops after three.
        clock.advance(100);
        timers.update();
    }
    EXPECT_EQ(counted, 3);
    EXPECT_EQ(endless, 10);
    // The result is assigned back, so the variable holds a handle that is no longer running. The
    // 500 ms after it would have been five more calls.
    t = GameConst::destroyTimer(t);
    EXPECT_FALSE(t.running());
    clock.advance(500);
    timers.update();
    EXPECT_EQ(endless, 10);
}

TEST(GameConstTest, MaterialsByName) {
    EXPECT_EQ(GameConst::materialByName("METAL")->density, 7.85);
    EXPECT_EQ(GameConst::materialByName("STONE")->friction, 0.5);
    EXPECT_EQ(GameConst::materialByName("WOOD")->restitution, 0.15);
    EXPECT_EQ(GameConst::materialByName("GLASS")->density, 2.5);
    // Names are matched with their exact case, and an unknown name gives null, so callers must
    // check before using the result.
    EXPECT_EQ(GameConst::materialByName("metal"), nullptr);
    EXPECT_EQ(GameConst::materialByName(""), nullptr);
}

} // namespace
