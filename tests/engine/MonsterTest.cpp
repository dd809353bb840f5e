/*
 * Plays whole levels, built from short XML strings on a virtual clock, and checks how a monster
 * starts, eats, flies, dies, is drawn and is read. A scene is stepped by play(), which runs one
 * update and then lets one frame of time pass, so expected durations are counted in updates
 * against the fixed animation lengths of MonsterArt. Sensors, arcs, drops and plain bodies are put
 * into the scene's world to cause contacts, while some tests call the monster's methods or set its
 * fields directly to reach a state at once. The art must be in place before a scene is built, so
 * each test creates it first or gets it from the sound fixture.
 */
#include "engine/Monster.h"

#include "engine/BodyTypes.h"
#include "engine/MonsterIndicator.h"
#include "engine/MonsterScene.h"
#include "engine/Screen.h"
#include "engine/contact/ArcContact.h"
#include "engine/explosive/ExplosionManager.h"
#include "engine/level/LevelXmlError.h"
#include "game/display/render/StateClip.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/physics/Body.h"
#include "platform/physics/Shape.h"
#include "platform/physics/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace monstertest;
using M = Monster;

// A monster standing on the floor at (350, 329), level index 1 unless given: it starts waving.
std::string standing(const std::string& more = "") {
    // The extra text goes inside the BARREL element as further attributes. The height 329 belongs
    // to this floor, so the monster neither falls nor flies when the level starts.
    return barrel("m", 350, STANDING_Y, more) + floor();
}

// A drop for the mouth rule: a circle of radius 10 carrying LIQUID, filtered as drops are; eaten, it
// leaves the level at once.
class MouthDrop : public FakeDrop {
  public:
    // The same flag answers both questions, so a drop already taken by a mouth is reported as on
    // its way there and is not free to be taken again.
    bool isMovingToMouth() const override { return eaten; }
    void moveToMouth(GameObject&) override {
        eaten = true;
        // The state change lets the level drop the object, while the test's own shared pointer
        // keeps it readable, so `eaten` can still be counted afterwards.
        state = MUST_BE_DESTROYED;
    }
    bool eaten = false;
};

// Returns a body that is in no world yet: the caller adds types and an owner first where needed,
// then adds it to the scene's world.
std::shared_ptr<physics::Body> circle(double x, double y, double radius = 10) {
    auto body = physics::Body::create(physics::BodyType::Dynamic, {x, y});
    auto shape = physics::Shape::circle(radius);
    // Group 4 with mask 7 is what a full monster's sensor shape turns away: that shape ends with
    // mask 3, and 4 & 3 is 0.
    shape->setFilter(4, 7);
    body->addShape(shape);
    return body;
}

// Type and owner are set before the body enters the world, so the first contact can already tell
// that it is liquid and which object it belongs to. The body is given a raw pointer to the drop,
// and the shared pointer returned lets the test keep the drop alive.
std::shared_ptr<MouthDrop> dropAt(MonsterScene& scene, double x, double y) {
    auto drop = std::make_shared<MouthDrop>();
    drop->body = circle(x, y);
    drop->body->addType(BodyTypes::LIQUID);
    GameObject::setObjectOf(*drop->body, drop.get());
    scene.world.addBody(drop->body);
    return scene.objects().add(drop);
}

// An electric arc's band: a kinematic sensor box carrying ELECTRO, on or off as the test says.
class FakeArc : public DynamicGameObject, public ArcContact {
  public:
    // Off by default, so a test can first establish the touch and then switch the band on without
    // a new contact beginning.
    bool isActive() const override { return active; }
    void addFireTouch(GameObject&) override {}
    void removeFireTouch(GameObject&) override {}
    bool active = false;
};

// A static sensor of `type` (on the body, or on its shape) over a box, owned by `owner`.
std::shared_ptr<physics::Body> sensor(MonsterScene& scene, GameObject& owner, double x, double y, int type,
                                      bool onShape = false, physics::BodyType kind = physics::BodyType::Static) {
    // The body also becomes the owner's, replacing one it had, so a test can later move the cause
    // through `owner.body`. The box is 40 by 40 around (x, y) and reaches 20 px to each side.
    auto body = physics::Body::create(kind, {x, y});
    auto shape = physics::Shape::box(40, 40);
    // A sensor reports the overlap but does not push, so the monster stays where the test put it.
    shape->setSensor(true);
    body->addShape(shape);
    // The type can sit on the body or on its shape: the candle flame carries it on the shape, the
    // other causes of death on the body.
    if (onShape)
        shape->addType(type);
    else
        body->addType(type);
    GameObject::setObjectOf(*body, &owner);
    owner.body = body;
    scene.world.addBody(body);
    return body;
}

// Fixed seeds from 1 to 100 make the measured shares the same on each run. Each seed builds three
// levels: three monsters at index 0, one monster at index 0, and three at the index where the
// first must wave.
TEST(MonsterStart, AtMostOneMonsterOfABuildWavesAndOnLevelIndexOneTheFirstAlways) {
    MonsterArt art;
    const std::string three = barrel("a", 100, 100) + barrel("b", 300, 100) + barrel("c", 500, 100);
    int buildsWithAWave = 0, firstWaves = 0, singleWaves = 0;
    const int seeds = 100;
    for (int seed = 1; seed <= seeds; ++seed) {
        MonsterScene scene(level(three), 0, seed);
        int waving = 0;
        for (const char* id : {"a", "b", "c"})
            waving += scene.monster(id).currentState == M::GIVE_UP_STATE;
        EXPECT_LE(waving, 1) << "seed " << seed;
        // The counter is shared by all monsters, so it is compared before the next scene is built
        // and changes it.
        EXPECT_EQ(M::giveUpCount, waving);
        // With at most one wave to a build, the sum of waving monsters is also the number of
        // builds that had a wave.
        buildsWithAWave += waving;
        firstWaves += scene.monster("a").currentState == M::GIVE_UP_STATE;

        MonsterScene one(level(barrel("a", 100, 100)), 0, seed);
        singleWaves += one.monster("a").currentState == M::GIVE_UP_STATE;

        MonsterScene second(level(three), M::ALWAYS_WAVING_LEVEL, seed);
        EXPECT_EQ(second.monster("a").currentState, M::GIVE_UP_STATE) << "seed " << seed;
        EXPECT_EQ(second.monster("b").currentState, M::OPEN_STATE);
        EXPECT_EQ(second.monster("c").currentState, M::OPEN_STATE);
    }
    // Each monster in turn waves with chance 0.7 until one does: 1 - 0.3^3 of the builds of three.
    EXPECT_NEAR(double(singleWaves) / seeds, 0.7, 0.1);
    // The first of three has the same chance as a monster alone, since nobody was asked before it.
    // The tolerance of 0.1 accepts about 60 to 80 waves in 100 builds.
    EXPECT_NEAR(double(firstWaves) / seeds, 0.7, 0.1);
    // 0.3^3 is 0.027, so about 97 of 100 builds should have a wave, and 93 is the fewest that
    // passes.
    EXPECT_NEAR(double(buildsWithAWave) / seeds, 0.973, 0.05);
}

// The joint ties only the first monster, which gets the wave by its place in the level. The wave
// is lost on it, not handed on to the second.
TEST(MonsterStart, ATiedMonsterTakesTheLevelsWaveButOpensInItsFirstUpdateAndNeverWaves) {
    MonsterArt art;
    MonsterScene scene(level(barrel("a", 100, 100) + barrel("b", 300, STANDING_Y) + floor() +
                             "<JOINT type='MOTOR' object1='a' x='100' y='100'/>"),
                       M::ALWAYS_WAVING_LEVEL);
    M& a = scene.monster("a");
    EXPECT_TRUE(a.hasJoint);
    EXPECT_EQ(a.currentState, M::GIVE_UP_STATE);
    EXPECT_EQ(scene.monster("b").currentState, M::OPEN_STATE) << "the level's one wave is taken";
    scene.play();
    EXPECT_EQ(a.currentState, M::OPEN_STATE);
    // Time passes here without an update. 20000 ms is more than the longest wait of 11999 ms, so
    // the next update would start a wave in a monster free to do so, and the wave's 90 frames
    // outlast the three updates that follow.
    scene.frame(20000);
    scene.play(3);
    EXPECT_EQ(a.currentState, M::OPEN_STATE) << "however long it waits";
    EXPECT_EQ(scene.monster("b").currentState, M::GIVE_UP_STATE) << "the free one waves";
}

TEST_F(MonsterSoundTest, AHungryMonsterLeftAloneWavesFiveToTwelveSecondsAfterEachReturnToTheOpenMouth) {
    MonsterScene scene(level(standing()), M::ALWAYS_WAVING_LEVEL);
    M& m = scene.monster("m");
    ASSERT_EQ(m.currentState, M::GIVE_UP_STATE);
    const std::vector<std::string> names = {"MonsterWave1", "MonsterWave2", "MonsterWave3", "MonsterWave9",
                                            "MonsterWave12"};
    // Counts calls over all five wave sounds together, since the test does not fix which one is
    // played for a wave.
    auto calls = [&] {
        int n = 0;
        for (const std::string& name : names)
            n += played(name);
        return n;
    };
    std::vector<std::int64_t> waits;
    for (int wave = 0; wave < 3; ++wave) {
        // The wave plays to its end (its last frame is not drawn), with one call at frame 78. The
        // first began before the first frame pass, the others inside an update, before its pass.
        const int frames = MonsterArt::frames(M::GIVE_UP_STATE);
        EXPECT_EQ(scene.playUntilChange(m), wave == 0 ? frames : frames - 1) << "wave " << wave;
        EXPECT_EQ(calls(), wave + 1);
        ASSERT_EQ(m.currentState, M::OPEN_STATE);
        EXPECT_GE(m.nextGiveupTime, 5000);
        EXPECT_LE(m.nextGiveupTime, 11999);
        waits.push_back(m.nextGiveupTime);
        // It waves at the first update that comes more than the wait after it opened its mouth.
        while (scene.clock.nowMs() - m.lastOpenStateTime <= m.nextGiveupTime) {
            // The comparison is strict: a wait of exactly the drawn length still leaves the mouth
            // open. With a wait of 5000 ms and frames of 33 ms, the loop ends at 5016 ms, after
            // 152 frames, and the update after it starts the wave.
            scene.play();
            ASSERT_EQ(m.currentState, M::OPEN_STATE);
        }
        scene.play();
        EXPECT_EQ(m.currentState, M::GIVE_UP_STATE);
    }
    // Two equal waits may happen by chance, so only three equal ones count as a wait that was
    // never drawn again.
    EXPECT_FALSE(waits[0] == waits[1] && waits[1] == waits[2]) << "each wait is drawn anew";
    for (const std::string& n : names)
        if (played(n)) {
            // Only sounds that were played have a volume to compare, as volumeOf gives -2 for the
            // rest.
            EXPECT_EQ(volumeOf(n), n == "MonsterWave9" ? 1.2 : n == "MonsterWave12" ? 0.7 : 1.9) << n;
        }

    // The clock runs on while the level is paused: after a long pause it waves at the first update.
    scene.playUntilChange(m);
    ASSERT_EQ(m.currentState, M::OPEN_STATE);
    // 12000 ms is one more than the longest possible wait, so the result does not depend on the
    // wait that was drawn.
    scene.frame(12000);
    scene.play();
    EXPECT_EQ(m.currentState, M::GIVE_UP_STATE);
}

TEST_F(MonsterSoundTest, FeedingSwallowsWhileDropsComeThenShowsFullRestsAndFallsAsleep) {
    // The second monster is never fed, so the count of monsters to feed goes from 2 to 1 and the
    // level is not won while the first one rests and falls asleep.
    MonsterScene scene(level(standing("amount='3'") + barrel("other", 100, STANDING_Y)), M::ALWAYS_WAVING_LEVEL);
    M& m = scene.monster("m");
    scene.play();
    ASSERT_EQ(scene.level->monstersToFeed, 2);
    EXPECT_FALSE(M::hasFeed);

    // Drops are handed over by direct calls between updates, so the test decides exactly at which
    // frame of the swallow each one arrives.
    m.addWater();
    EXPECT_TRUE(M::hasFeed);
    EXPECT_EQ(m.currentState, M::START_SWALLOW_STATE) << "a drop breaks off the wave";
    EXPECT_TRUE(loops(m, "GulpSound"));
    EXPECT_EQ(volumeOf("GulpSound"), 1.2);
    // Entered between updates, it shows all its frames but the last.
    EXPECT_EQ(scene.playUntilChange(m), MonsterArt::frames(M::START_SWALLOW_STATE));
    EXPECT_EQ(m.currentState, M::SWALLOW_STATE);

    // Drops coming within 100 ms of the swallow's end keep it swallowing.
    const int swallow = MonsterArt::frames(M::SWALLOW_STATE);
    // Three updates into the swallow a drop comes. The fifth update, which reaches the last of the
    // six frames, runs 33 ms of clock later, within the 100 ms, so the swallow goes round again.
    scene.play(swallow - 3);
    m.addWater();
    scene.play(2);
    m.addWater(); // the last drop: fed in the swallow's last update
    EXPECT_EQ(m.currentState, M::SWALLOW_STATE);
    EXPECT_EQ(m.waterCollected, 3);
    EXPECT_FALSE(m.isHungry());
    EXPECT_EQ(scene.level->monstersToFeed, 1);
    EXPECT_EQ(RunContext::current().counters.feedCount, 1);
    EXPECT_EQ(played("HappySound"), 1);
    EXPECT_EQ(volumeOf("HappySound"), 1.5);
    EXPECT_EQ(played("GulpSound"), 1) << "the gulp loop started once";
    // Being full changes the filter at once, while the swallow is still playing. Mask 3 leaves out
    // the liquid's group 4, so further drops no longer meet this shape.
    EXPECT_EQ(m.sensorShape->filterGroup(), 2u);
    EXPECT_EQ(m.sensorShape->filterMask(), 3u);

    // The swallow plays once more, since the last drop came within 100 ms, then the monster stops.
    EXPECT_EQ(scene.playUntilChange(m), swallow);
    EXPECT_EQ(m.currentState, M::END_SWALLOW_STATE);
    EXPECT_EQ(m.soundData, nullptr) << "the gulp loop ends with the swallow";
    EXPECT_EQ(scene.playUntilChange(m), MonsterArt::frames(M::END_SWALLOW_STATE) - 1);
    EXPECT_EQ(m.currentState, M::FULL_STATE);
    EXPECT_EQ(scene.playUntilChange(m), MonsterArt::frames(M::FULL_STATE) - 1);
    EXPECT_EQ(m.currentState, M::STAY_STATE);
    EXPECT_TRUE(m.hasShownFull);

    // 3000 ms after the first update that found it full it falls asleep, and snores once asleep.
    ASSERT_TRUE(m.eatFinishTime);
    // eatFinishTime is optional and is checked before it is read. At 33 ms a frame, 90 frames are
    // 2970 ms and still awake, and 91 are 3003 ms, so the next update starts the sleep.
    while (scene.clock.nowMs() - *m.eatFinishTime <= M::SLEEP_DELAY_MS) {
        scene.play();
        ASSERT_EQ(m.currentState, M::STAY_STATE);
    }
    scene.play();
    EXPECT_EQ(m.currentState, M::START_SLEEP);
    EXPECT_EQ(m.soundData, nullptr);
    EXPECT_EQ(scene.playUntilChange(m), MonsterArt::frames(M::START_SLEEP) - 1);
    EXPECT_EQ(m.currentState, M::SLEEP_STATE);
    EXPECT_TRUE(loops(m, "SnoreSound"));
    EXPECT_EQ(volumeOf("SnoreSound"), 0.95);
    // A hundred updates are ten rounds of the ten-frame sleep, so the end of the animation must
    // not lead to another state.
    scene.play(100);
    EXPECT_EQ(m.currentState, M::SLEEP_STATE);

    // The effects switch stops the snore and starts it again.
    manager->switchEffects(false);
    // The test passes the news to the monster itself, each time after the manager has been
    // switched, so the loop restarts when effects are on again.
    m.onSoundChange(false);
    EXPECT_EQ(m.soundData, nullptr);
    manager->switchEffects(true);
    m.onSoundChange(true);
    EXPECT_TRUE(loops(m, "SnoreSound"));

    // A full monster eats nothing more.
    m.addWater();
    EXPECT_EQ(m.waterCollected, 3);
    EXPECT_EQ(scene.level->monstersToFeed, 1);
    EXPECT_EQ(m.currentState, M::SLEEP_STATE);
}

TEST(MonsterFeeding, DropsReachingTheMouthFeedItAndTheLevelIsWonWhenEveryMonsterIsFull) {
    MonsterArt art;
    // With a single monster that needs two drops, filling it also wins the level, and two of the
    // four drops must be left over.
    MonsterScene scene(level(standing("amount='2'")), 0);
    M& m = scene.monster("m");
    scene.play(5);
    std::vector<std::shared_ptr<MouthDrop>> drops;
    for (int i = 0; i < 4; ++i)
        drops.push_back(dropAt(scene, 350 + 6 * (i - 2), 230 - 30 * i));
    // The drops start at heights 230, 200, 170 and 140 and reach the mouth one after another.
    // Sixty frames, two seconds, leave time for the surplus ones to fall past the monster.
    scene.play(60);
    EXPECT_EQ(m.waterCollected, 2);
    // Adding the flags counts the drops eaten without saying which two they were.
    EXPECT_EQ(drops[0]->eaten + drops[1]->eaten + drops[2]->eaten + drops[3]->eaten, 2) << "two drops were eaten";
    EXPECT_EQ(scene.level->monstersToFeed, 0);
    EXPECT_TRUE(scene.level->isWin());
    for (const auto& d : drops)
        if (!d->eaten) {
            // 350 lies below the monster's centre at 329, so a drop down there did not come to
            // rest on its head.
            EXPECT_GT(d->body->position().y, 350) << "the others passed through the full monster";
        }
}

TEST(MonsterFeeding, AHungryMonstersBodyStopsLiquidAndAFullOneLetsItThroughItsLegsAlwaysDo) {
    MonsterArt art;
    for (bool full : {false, true}) {
        MonsterScene scene(level(standing("amount='1'")), 0);
        M& m = scene.monster("m");
        scene.play(5);
        // The amount is 1, so one drop fills the monster, and the two rounds differ in nothing
        // else.
        if (full) m.addWater();
        // A plain body filtered as liquid is (not a drop: the mouth rule passes it by).
        auto head = circle(350, 250);
        auto leg = circle(330, 365, 4); // inside the left leg
        scene.world.addBody(head);
        scene.world.addBody(leg);
        scene.play(40);
        // The circle starts 79 px above the monster's centre. Held up by a hungry monster it stays
        // above that centre, and with a full one it ends below it.
        EXPECT_EQ(head->position().y < m.body->position().y, !full) << (full ? "full" : "hungry");
        EXPECT_NEAR(leg->position().x, 330, 1) << "the leg does not push it";
        // The floor's top is at 377 and the circle's radius is 4, so at rest its centre is at 373.
        EXPECT_NEAR(leg->position().y, 373, 1) << "it lies on the floor";
    }
}

TEST(MonsterFlight, ItFliesAbove100PxPerSecondKeepsFlyingDownTo15AndLandsByItsHunger) {
    MonsterArt art;
    struct Case {
        bool full;
        int from;
        double speed;
        int expected;
    };
    // Pairs such as 100 and 100.5, or 15.5 and 15, show that both limits are strict: exactly 100
    // does not start a flight, and exactly 15 ends one.
    const Case cases[] = {
        {false, M::OPEN_STATE, 100, M::OPEN_STATE},
        {false, M::OPEN_STATE, 100.5, M::FLY_STATE},
        {true, M::STAY_STATE, 100.5, M::FLY_STATE},
        {false, M::GIVE_UP_STATE, 100.5, M::FLY_STATE}, // pushed while waving
        {false, M::FLY_STATE, 15.5, M::FLY_STATE},
        {false, M::FLY_STATE, 15, M::FLY_TO_OPEN},
        {true, M::FLY_STATE, 15, M::FLY_TO_STAND},
        {false, M::SWALLOW_STATE, 200, M::SWALLOW_STATE}, // the swallow plays to its end first
        {false, M::FULL_STATE, 200, M::FULL_STATE},
    };
    for (const Case& c : cases) {
        MonsterScene scene(level(barrel("m", 350, 200, "amount='2'")), M::ALWAYS_WAVING_LEVEL);
        // Without gravity the speed in the update is the one set below, so values half a pixel per
        // second apart can be told apart.
        scene.world.setGravity({0, 0});
        M& m = scene.monster("m");
        if (c.full) {
            // Fills the monster without a swallow. hasShownFull is set too, so that a resting
            // monster is not first sent to show that it is full.
            m.waterCollected = 2;
            m.hasShownFull = true;
        }
        m.setAnimationState(c.from);
        if (c.from == M::SWALLOW_STATE) m.lastDrinkTime = scene.clock.nowMs();
        // 0.6 and 0.8 are the sides of a right triangle with hypotenuse 1, so the length of the
        // velocity is c.speed: 100.5 gives (60.3, -80.4). This shows that the whole speed counts,
        // not one axis.
        m.body->setVelocity({c.speed * 0.6, -c.speed * 0.8});
        scene.play();
        EXPECT_EQ(m.currentState, c.expected) << c.from << " at " << c.speed << " px/s";
    }
    // Landing plays to its end, then the mouth opens (or the monster rests).
    for (bool full : {false, true}) {
        MonsterScene scene(level(barrel("m", 350, 200, "amount='1'")), 0);
        scene.world.setGravity({0, 0});
        M& m = scene.monster("m");
        // The drop also starts a swallow, which the state set two lines below replaces. The body
        // is at rest, under the limit of 15, so the first update begins the landing.
        if (full) m.addWater();
        m.hasShownFull = full;
        m.setAnimationState(M::FLY_STATE);
        scene.play();
        const int landing = full ? M::FLY_TO_STAND : M::FLY_TO_OPEN;
        ASSERT_EQ(m.currentState, landing);
        EXPECT_EQ(scene.playUntilChange(m), MonsterArt::frames(landing) - 1);
        EXPECT_EQ(m.currentState, full ? M::STAY_STATE : M::OPEN_STATE);
    }
}

// The ways a monster dies, each through the level's own rules, and what dying does.
TEST_F(MonsterSoundTest, EachCauseOfDeathKillsOnceAndTheLevelIsLost) {
    struct Case {
        const char* what;
        double x, y;
        // Puts the cause beside the monster standing at (x, y); true when it must die.
        std::function<bool(MonsterScene&, M&)> cause;
    };
    // Puts a burnable object right over the monster and returns it, so that a case can set it on
    // fire or move it away later.
    auto burnable = [](MonsterScene& s, M& m, bool burning, int type = BodyTypes::FIRE) {
        auto b = s.objects().add(std::make_shared<FakeBurnable>());
        b->firing = burning;
        sensor(s, *b, m.x(), m.y(), type, false, physics::BodyType::Kinematic);
        return b;
    };
    // Cases at a border come in pairs, on the limit and half a pixel past it. Their lambdas use
    // the comma operator to turn gravity off, so the monster stays where it was placed, and then
    // return the expected outcome. The height of -5000 shows that no limit applies upwards.
    const std::vector<Case> cases = {
        {"standing still", 350, 329, [](MonsterScene&, M&) { return false; }},
        {"at x 1050", 1050, 100, [](MonsterScene& s, M&) { return s.world.setGravity({0, 0}), false; }},
        {"beyond x 1050", 1050.5, 100, [](MonsterScene& s, M&) { return s.world.setGravity({0, 0}), true; }},
        {"at x -350", -350, 100, [](MonsterScene& s, M&) { return s.world.setGravity({0, 0}), false; }},
        {"beyond x -350", -350.5, 100, [](MonsterScene& s, M&) { return s.world.setGravity({0, 0}), true; }},
        {"at y 1025", 300, 1025, [](MonsterScene& s, M&) { return s.world.setGravity({0, 0}), false; }},
        {"below y 1025", 300, 1025.5, [](MonsterScene& s, M&) { return s.world.setGravity({0, 0}), true; }},
        {"high above the screen", 300, -5000, [](MonsterScene& s, M&) { return s.world.setGravity({0, 0}), false; }},
        {"spikes", 350, 329,
         [](MonsterScene& s, M& m) {
             auto spikes = s.objects().add(std::make_shared<DynamicGameObject>());
             sensor(s, *spikes, m.x(), m.y() + 40, BodyTypes::SPIKES);
             return true;
         }},
        {"a candle flame", 350, 329,
         [](MonsterScene& s, M& m) {
             auto candle = s.objects().add(std::make_shared<DynamicGameObject>());
             sensor(s, *candle, m.x() + 30, m.y(), BodyTypes::FIRING_OBJECT, true);
             return true;
         }},
        {"a burning drop", 350, 329,
         [&](MonsterScene& s, M& m) {
             burnable(s, m, true)->body->addType(BodyTypes::FIRE_LIQUID);
             return true;
         }},
        {"a burning object", 350, 329, [&](MonsterScene& s, M& m) { return burnable(s, m, true), true; }},
        {"a burnable that catches fire while it touches", 350, 329,
         [&](MonsterScene& s, M& m) {
             auto b = burnable(s, m, false);
             // These updates let the contact begin while nothing burns. No new contact begins
             // afterwards, so the monster has to remember the object and look at it again in later
             // updates.
             s.play(2);
             EXPECT_FALSE(m.isOnDeath());
             b->firing = true;
             return true;
         }},
        {"a burnable that catches fire after it left", 350, 329,
         [&](MonsterScene& s, M& m) {
             auto b = burnable(s, m, false);
             s.play(2);
             // Moving the body away ends the contact in the next updates, after which the monster
             // must have forgotten the object, and its fire does no harm.
             b->body->setPosition({100, 100});
             s.play(2);
             b->firing = true;
             return false;
         }},
        {"a blast near enough", 350, 329,
         [](MonsterScene&, M& m) {
             ExplosionManager blasts;
             // Together with the next case this brackets the reach: for a blast given 120, a
             // monster 100 px away dies and one 106 px away does not. The manager is local to the
             // lambda, so the blast must act on the monster within this call.
             blasts.addPhysicsExplosion(m.x() + 100, m.y(), 120);
             return true;
         }},
        {"a blast too far", 350, 329,
         [](MonsterScene&, M& m) {
             ExplosionManager blasts;
             blasts.addPhysicsExplosion(m.x() + 106, m.y(), 120);
             return false;
         }},
    };
    for (const Case& c : cases) {
        MonsterScene scene(level(barrel("m", c.x, c.y) + barrel("n", 100, STANDING_Y) + floor()), 0);
        M& m = scene.monster("m");
        m.addWater(); // swallowing when it dies: the gulp goes on
        // All cases share one sound manager, which still holds the effects of earlier cases, so
        // deaths are counted as a difference from here.
        const int deaths = played("DeadSound");
        const bool dies = c.cause(scene, m);
        scene.play(3);
        EXPECT_EQ(m.isOnDeath(), dies) << c.what;
        EXPECT_EQ(scene.level->isLost(), dies) << c.what;
        EXPECT_EQ(played("DeadSound") - deaths, dies ? 1 : 0) << c.what;
        if (!dies) continue;
        // A second call on a monster already dying must change nothing, which the sound and death
        // counts below confirm.
        m.prepareToDeath();
        // Thirty updates are far more than the five frames of the dying, so a loop or a change to
        // another state would show.
        scene.play(30);
        EXPECT_TRUE(loops(m, "GulpSound")) << c.what << ": dying while swallowing, it goes on gulping";
        EXPECT_EQ(played("DeadSound") - deaths, 1) << c.what << ": it dies once";
        EXPECT_EQ(RunContext::current().counters.dieCount, 1) << c.what;
        EXPECT_EQ(m.currentState, M::DIE_STATE) << c.what << ": for good";
        EXPECT_EQ(m.picture->frame(), MonsterArt::frames(M::DIE_STATE) - 1) << "the dying holds its last frame";
        m.addWater();
        EXPECT_EQ(m.waterCollected, 1) << c.what << ": a dying monster eats nothing";
    }
}

// One band's end leaves the monster touched by every other band still on it, and by this band while
// another contact with it lasts.
TEST(MonsterDeath, EveryTouchingArcBandIsRememberedAndCountedByItsContacts) {
    MonsterArt art;
    MonsterScene scene(level(standing() + barrel("n", 100, STANDING_Y)), 0);
    M& m = scene.monster("m");
    auto first = scene.objects().add(std::make_shared<FakeArc>());
    auto second = scene.objects().add(std::make_shared<FakeArc>());
    sensor(scene, *first, 340, 320, BodyTypes::ELECTRO, false, physics::BodyType::Kinematic);
    sensor(scene, *second, 360, 320, BodyTypes::ELECTRO, false, physics::BodyType::Kinematic);
    // Both boxes overlap the monster at x = 350, one spanning 320 to 360 and the other 340 to 380,
    // and being off they are remembered without killing.
    scene.play(2);
    ASSERT_EQ(m.lightTouches.size(), 2u);
    first->body->setPosition({100, -300}); // the first band's contact ends
    scene.play(2);
    ASSERT_EQ(m.lightTouches.size(), 1u);
    EXPECT_FALSE(m.isOnDeath()) << "both bands are off";
    second->active = true;
    // The band is switched on with no new contact, so the death can only come from the touch kept
    // in lightTouches.
    scene.play();
    EXPECT_TRUE(m.isOnDeath()) << "the second band still touches it";

    // Contacts of one band count: it lets go only at the last end.
    MonsterScene other(level(standing() + barrel("n", 100, STANDING_Y)), 0);
    M& n = other.monster("m");
    FakeArc arc;
    arc.active = true;
    n.addLightTouch(arc);
    n.addLightTouch(arc);
    // Two contacts less one leave one, so the active arc still touches the monster and kills it in
    // the next update.
    n.removeLightTouch(arc);
    other.play();
    EXPECT_TRUE(n.isOnDeath());
}

TEST(MonsterPicture, EveryAnimationLoopsButTheDyingWhichHoldsItsLastFrame) {
    MonsterArt art;
    const std::vector<int> actions = M::animationActions();
    ASSERT_EQ(actions.size(), std::size_t(M::STATE_COUNT)) << "one action per state: the clip takes the list";
    MonsterScene scene(level(standing()), M::ALWAYS_WAVING_LEVEL);
    M& m = scene.monster("m");
    EXPECT_EQ(m.picture->states().size(), std::size_t(M::STATE_COUNT));
    for (int state : {M::OPEN_STATE, M::SLEEP_STATE, M::FLY_STATE}) {
        // Monster states count from 1 and the clip's from 0, hence the subtraction.
        m.picture->setState(state - 1);
        const int n = MonsterArt::frames(state);
        std::vector<int> seen;
        for (int i = 0; i < n + 2; ++i) {
            // Only the screen is updated, not the level, so the monster's own rules cannot change
            // the state while the frames are counted.
            scene.screen().update();
            seen.push_back(m.picture->frame());
        }
        // The first update already moves to frame 1, so the nth shows frame 0. Flying, with 4
        // frames, gives 1, 2, 3, 0, 1, 2.
        EXPECT_EQ(seen[n - 1], 0) << state << " wraps to its first frame";
    }
    m.picture->setState(M::DIE_STATE - 1);
    for (int i = 0; i < 20; ++i)
        scene.screen().update();
    EXPECT_EQ(m.picture->frame(), MonsterArt::frames(M::DIE_STATE) - 1);
    // The picture follows the body, turned with it, on the monsters' layer.
    m.body->setPosition({200, 150});
    m.body->setAngle(0.5);
    scene.play();
    const auto& shown = m.picture->states()[m.picture->state()];
    // Compared with the body's position after the step, not with the (200, 150) set above, since
    // the body may have moved in that update.
    EXPECT_NEAR(shown->x(), m.body->position().x, 1e-9);
    EXPECT_NEAR(shown->y(), m.body->position().y, 1e-9);
}

TEST(MonsterBar, HiddenUpToOnePercentShownFromTwoAndPopsAwayWhenFull) {
    MonsterArt art;
    // An amount of 100 makes each drop one percent, so the drops given can be read directly as the
    // bar's percentage.
    MonsterScene scene(level(standing("amount='100'") + barrel("n", 100, STANDING_Y)), 0);
    M& m = scene.monster("m");
    MonsterIndicator& bar = *m.indicator;
    ASSERT_TRUE(bar.sprite());
    EXPECT_EQ(bar.sprite()->parent(), scene.screen().indicatorLayer.get());
    EXPECT_EQ(bar.sprite()->alpha(), 1) << "made opaque; it fades at once, being at 0 %";
    // Six frames are 200 ms of tween time, enough for the bar to finish fading in either
    // direction.
    scene.play(6);
    EXPECT_EQ(bar.sprite()->alpha(), 0);
    EXPECT_EQ(bar.sprite()->currentFrame(), 1);
    m.addWater();
    scene.play(6);
    EXPECT_EQ(bar.sprite()->currentFrame(), 1);
    EXPECT_EQ(bar.sprite()->alpha(), 0) << "1 % shows nothing";
    m.addWater();
    scene.play(6);
    EXPECT_EQ(bar.sprite()->currentFrame(), 2);
    EXPECT_EQ(bar.sprite()->alpha(), 1);
    EXPECT_NEAR(bar.sprite()->x(), m.body->position().x, 1e-9);
    EXPECT_NEAR(bar.sprite()->y(), m.body->position().y - 65, 1e-9);
    // The bar keeps a fixed place 65 px above the body and stays level.
    EXPECT_EQ(bar.sprite()->rotation(), 0);

    // Starts at 2 because two drops were given above, so the 98 given here make exactly 100.
    for (int i = 2; i < 100; ++i)
        m.addWater();
    scene.play();
    EXPECT_TRUE(bar.isHiding());
    EXPECT_EQ(bar.sprite()->currentFrame(), 100);
    scene.play();
    EXPECT_GT(bar.sprite()->scaleX(), 1.2) << "it swells";
    scene.play(12);
    EXPECT_TRUE(bar.isKilled());
    EXPECT_EQ(bar.sprite()->parent(), nullptr);

    // A dying monster's bar fades.
    M& n = scene.monster("n");
    // Without an amount this monster needs 15 drops, so five are a third, enough for its bar to be
    // shown before it dies.
    for (int i = 0; i < 5; ++i)
        n.addWater();
    scene.play(6);
    ASSERT_EQ(n.indicator->sprite()->alpha(), 1);
    n.prepareToDeath();
    scene.play(6);
    EXPECT_EQ(n.indicator->sprite()->alpha(), 0);
    scene.level->destroy();
    EXPECT_TRUE(n.indicator->isKilled());
}

TEST(MonsterReader, TheAmountIsFifteenWhenAbsentAndAMonsterThatCouldNotBeFedIsRefused) {
    MonsterArt art;
    MonsterScene scene(level(barrel("m", 300, 100) + barrel("k", 400, 100, "amount='1'")), 0);
    EXPECT_EQ(scene.monster("m").waterToCollect, 15);
    EXPECT_EQ(scene.monster("k").waterToCollect, 1);
    EXPECT_EQ(scene.level->monstersToFeed, 2);
    EXPECT_EQ(scene.level->monsters.size(), 2u);
    EXPECT_NE(scene.monster("m").type, scene.monster("k").type) << "looks are drawn without repeat";

    // Covers zero, a negative number, a fraction, an empty text, a word and a number that is too
    // large. The faulty monster comes second, after a valid one, so the message must name the
    // right element.
    for (const char* amount : {"0", "-3", "2.5", "", "many", "10001"}) {
        const xml::Element bad = level(barrel("m", 300, 100) + barrel("7", 400, 100, std::string("amount='") + amount + "'"));
        try {
            MonsterScene refused(bad, 0);
            // Reached only when the scene was built without an exception. An exception of another
            // type is not caught here and fails the test as well.
            ADD_FAILURE() << "amount \"" << amount << "\" was taken";
        } catch (const LevelXmlError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("BARREL"), std::string::npos) << message;
            // The id is looked for with its quotes, so a 7 elsewhere in the message does not
            // count.
            EXPECT_NE(message.find("\"7\""), std::string::npos) << message;
            EXPECT_NE(message.find("amount"), std::string::npos) << message;
        }
    }
}

} // namespace
