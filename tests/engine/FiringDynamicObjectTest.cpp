/*
 * Drives burnable objects through ignition, spreading and burn-out, mostly without the physics
 * world: touches are entered by hand and updates are called directly. Two kinds of time are
 * involved. The burn-out countdown advances with each update of the object, while the ignition
 * delay is a timer that needs scene.frame() to move the clock. An unlit object beside a burning
 * one therefore needs an update to start its timer and then clock time to catch fire. The last
 * test goes through real contacts instead.
 */
#include "engine/BodyTypes.h"
#include "engine/DestroyableFireDynamicObject.h"
#include "engine/WorldScene.h"
#include "engine/contact/DropContact.h"

#include <gtest/gtest.h>

namespace {

// A burnable that burns away, over a box body.
class Burnable : public DestroyableFireDynamicObject {};
// The same, as a drop: its burn-out raises no burnedObjects.
class DropLike : public DestroyableFireDynamicObject, public DropContact {
  public:
    // The drop role is what matters to these tests; its methods are plain stubs.
    bool isMovingToMouth() const override { return false; }
    void moveToMouth(GameObject&) override {}
    std::int64_t getLiveTime() const override { return 0; }
    const GameObject* flow() const override { return nullptr; }
};

struct FiringTest : ::testing::Test {
    WorldScene scene;
    // Bound after the scene is built, as member order decides, and a reference, so later changes
    // and resets act on the live counters.
    PlayCounters& counters = RunContext::current().counters;

    // The bodies are static, so the objects stay where they are put and meet only through touch().
    template <class T = Burnable> std::shared_ptr<T> burnable(double x, double fireTime = 700) {
        auto o = scene.box<T>(x, 100, physics::BodyType::Static);
        o->fireTime = fireTime;
        return o;
    }
    // Enters the touch on both sides, as each object keeps its own list.
    static void touch(FiringDynamicObject& a, FiringDynamicObject& b) {
        a.addTouch(b);
        b.addTouch(a);
    }
    // Updates of the object until its state leaves NORMAL (at most `limit`).
    static int updatesUntilBurntOut(DestroyableFireDynamicObject& o, int limit = 1000) {
        // Calls only the object's own update and never moves the clock, so the result is a pure
        // count of updates. It starts at 1: a burn-out in the first call returns 1.
        for (int n = 1; n <= limit; ++n) {
            o.updateGameObject();
            if (o.state != GameObject::NORMAL) return n;
        }
        return -1;
    }
};

// The type is added by the constructor that receives the body; the same body has no FIRE before.
TEST_F(FiringTest, ABodyGivenToTheBaseCarriesFire) {
    auto body = WorldScene::boxBody(0, 0);
    EXPECT_FALSE(body->hasType(BodyTypes::FIRE));
    FiringDynamicObject withBody("", body);
    EXPECT_TRUE(body->hasType(BodyTypes::FIRE));
}

TEST_F(FiringTest, TheCountdownEndsAtTheUpdateItsLengthNamesAndRaisesTheCountersOfItsKind) {
    struct Case {
        double destroyTime;
        bool drop;
        int updates;
        double boxes, burned;
    };
    // 1000 ms (a drop) and 4300 ms (a flaming box): 30 and 129 updates, not one more from rounding.
    const Case cases[] = {{1000, true, 30, 1, 0}, {1000, false, 30, 1, 1}, {4300, false, 129, 1, 1}};
    for (const Case& c : cases) {
        // Resets the live counters, so each case can check plain totals.
        counters = {};
        std::shared_ptr<DestroyableFireDynamicObject> o;
        if (c.drop)
            o = burnable<DropLike>(100);
        else
            o = burnable(100);
        // Set before lighting, since ignition is what starts the countdown.
        o->destroyTime = c.destroyTime;
        o->fireObject();
        EXPECT_EQ(updatesUntilBurntOut(*o), c.updates) << c.destroyTime << " drop " << c.drop;
        EXPECT_EQ(o->state, GameObject::MUST_BE_DESTROYED);
        EXPECT_FALSE(o->isOnDestroy);
        EXPECT_EQ(counters.boxesDestroyed, c.boxes);
        EXPECT_EQ(counters.burnedObjects, c.burned);
    }
}

TEST_F(FiringTest, NoCountdownWithoutBurningOrWithoutATimeLeft) {
    auto cold = burnable(100);
    auto timeless = burnable(200);
    // A negative time means burning without end: the object is lit, but isOnDestroy stays false
    // and no update destroys it.
    timeless->destroyTime = -1;
    timeless->fireObject();
    EXPECT_TRUE(timeless->isFiring());
    EXPECT_FALSE(timeless->isOnDestroy);
    EXPECT_EQ(updatesUntilBurntOut(*cold, 200), -1);
    EXPECT_EQ(updatesUntilBurntOut(*timeless, 200), -1);
    EXPECT_EQ(counters.boxesDestroyed, 0);
}

TEST_F(FiringTest, IgnitingABurningObjectChangesNothing) {
    auto o = burnable(100);
    o->destroyTime = 1000;
    o->fireObject();
    for (int i = 0; i < 10; ++i)
        o->updateGameObject();
    const double left = o->destroyTime;
    o->fireObject();
    // Tries the deferred way of lighting as well; the updates counted below run with the flag set.
    o->mustBeFired = true;
    EXPECT_EQ(o->destroyTime, left) << "no new countdown";
    // 10 of the 30 updates are used up, so 20 remain; a restart would give 30.
    EXPECT_EQ(updatesUntilBurntOut(*o), 20) << "the first countdown runs on";
}

TEST_F(FiringTest, MustBeFiredIgnitesAtTheNextUpdate) {
    auto o = burnable(100);
    // The flag only requests the fire. The update carries it out, clears the flag and starts the
    // countdown, as direct lighting would.
    o->mustBeFired = true;
    EXPECT_FALSE(o->isFiring());
    o->updateGameObject();
    EXPECT_TRUE(o->isFiring());
    EXPECT_FALSE(o->mustBeFired);
    EXPECT_TRUE(o->isOnDestroy);
}

TEST_F(FiringTest, FirePassesAlongTheTouchListAfterTheUnlitOnesIgnitionDelay) {
    auto burning = burnable(100);
    auto wood = burnable(200, 700);
    // A delay of 0 still goes through a timer, which separates starting it from its firing.
    auto drop = burnable(300, 0);
    burning->fireObject();
    touch(*burning, *wood);
    touch(*burning, *drop);
    // Either side's update starts the unlit one's timer; the burning one refuses.
    wood->updateGameObject();
    burning->updateGameObject();
    EXPECT_TRUE(wood->hasFireTimer());
    EXPECT_TRUE(drop->hasFireTimer());
    EXPECT_FALSE(burning->hasFireTimer());
    EXPECT_FALSE(drop->isFiring()) << "a 0 ms timer never fires inside the call that starts it";
    scene.frame(1);
    EXPECT_TRUE(drop->isFiring());
    EXPECT_FALSE(drop->hasFireTimer());
    // 1 + 697 = 698 ms, just short of the 700 ms delay.
    scene.frame(697);
    EXPECT_FALSE(wood->isFiring());
    // A pending timer is not restarted by further burning neighbours or updates.
    drop->updateGameObject();
    wood->updateGameObject();
    // Completes the 700 ms exactly. Had the updates above restarted the timer, the wood would stay
    // unlit until 1398 ms.
    scene.frame(2);
    EXPECT_TRUE(wood->isFiring()) << "700 ms after the first neighbour started it";
}

TEST_F(FiringTest, TwoUnlitOrTwoBurningNeighboursPassNothing) {
    // With a delay of 0 nothing but the fire state can hold the spread back. No frame passes, so a
    // wrongly started timer would still be pending when checked.
    auto a = burnable(100, 0), b = burnable(200, 0), c = burnable(300, 0), d = burnable(400, 0);
    touch(*a, *b);
    c->fireObject();
    d->fireObject();
    touch(*c, *d);
    for (auto* o : {a.get(), b.get(), c.get(), d.get()})
        o->updateGameObject();
    for (auto* o : {a.get(), b.get(), c.get(), d.get()})
        EXPECT_FALSE(o->hasFireTimer());
}

TEST_F(FiringTest, AnIgnitionByAnotherCauseStopsThePendingTimer) {
    auto burning = burnable(100);
    auto o = burnable(200, 700);
    burning->fireObject();
    touch(*burning, *o);
    burning->updateGameObject();
    ASSERT_TRUE(o->hasFireTimer());
    // Lighting directly must also drop the timer, or it would fire later on an object already
    // burning.
    o->fireObject();
    EXPECT_FALSE(o->hasFireTimer());
    EXPECT_TRUE(o->isFiring());
}

TEST_F(FiringTest, ABurnableDestroyedWhileItsTimerRunsNeverIgnitesAndIsSkippedByOthers) {
    auto burning = burnable(100);
    auto o = burnable(200, 0);
    burning->fireObject();
    touch(*burning, *o);
    burning->updateGameObject();
    ASSERT_TRUE(o->hasFireTimer());
    // The burning neighbour still lists this object, and the local shared_ptr keeps that entry
    // pointing at a live object for the walk below.
    o->destroy();
    scene.frame(10);
    EXPECT_FALSE(o->isFiring());
    EXPECT_TRUE(o->touches().empty()) << "its list is dropped";
    o->addTouch(*burning);
    EXPECT_TRUE(o->touches().empty()) << "and takes no entries";
    // Refused once the object is destroyed, so no timer can bring a dead object to fire.
    o->startFireTimer();
    EXPECT_FALSE(o->hasFireTimer());
    burning->updateGameObject(); // walks past the destroyed entry
    EXPECT_FALSE(o->hasFireTimer());
}

// The list holds one entry per contact, not per neighbour. Two touches leave two entries, and the
// neighbour counts as touched until both are removed. Removing from one side leaves the other
// side's list alone, hence the 2 at the end.
TEST_F(FiringTest, EachContactEndRemovesOneEntryOfAPairRecordedTwice) {
    auto a = burnable(100), b = burnable(200);
    touch(*a, *b);
    touch(*a, *b);
    a->removeTouch(*b);
    ASSERT_EQ(a->touches().size(), 1u);
    a->removeTouch(*b);
    EXPECT_TRUE(a->touches().empty());
    a->removeTouch(*b); // nothing left: harmless
    EXPECT_EQ(b->touches().size(), 2u);
}

TEST_F(FiringTest, TouchingBurnablesInTheWorldRecordEachOtherThroughTheFireRules) {
    // Two dynamic boxes resting on each other on a floor: rule 8 records them, rule 10 forgets them.
    auto floor = scene.box(300, 200, physics::BodyType::Static);
    // Stretches the floor twentyfold in x only, so its top stays at the same height.
    floor->body->shapes()[0]->scale(20, 1);
    auto lower = scene.box<Burnable>(300, 180);
    // 19.5 above the lower box, slightly less than the 20 between that box and the floor, so the
    // two are in contact from the first update.
    auto upper = scene.box<Burnable>(300, 160.5);
    lower->body->addType(BodyTypes::FIRE);
    upper->body->addType(BodyTypes::FIRE);
    // No ignition delay, so one update to start the timer and 1 ms of clock are enough.
    lower->fireTime = 0;
    upper->fireObject();
    scene.update();
    ASSERT_EQ(lower->touches().size(), 1u);
    EXPECT_EQ(lower->touches()[0], upper.get());
    scene.update(); // the lower one's update starts its timer
    scene.frame(1);
    EXPECT_TRUE(lower->isFiring()) << "ignition by touch";
    // Moved far aside, so the next update ends the contact and the entry goes with it.
    upper->body->setPosition({500, 100});
    scene.update();
    EXPECT_TRUE(lower->touches().empty());
}

} // namespace
