/*
 * Plays levels inside scenes built for the tests and checks how they end, score, pause, follow the
 * drag hand, update their objects, pour liquid and come down. The tests drive a scene in two ways:
 * update() runs the level's own pass, while frame(ms) lets time go by for the end timer and the
 * score. What the level asks of the shell is read back from the recorded navigation calls, and the
 * remaining results from the level, its bodies and the run's counters. Factories and pointers
 * reached through statics or the current run have to be set before the scene or level that uses
 * them.
 */
#include "engine/level/Level.h"
#include "engine/FakeKinds.h"
#include "engine/FakeNavigation.h"
#include "engine/Landscape.h"
#include "engine/WorldScene.h"
#include "engine/contact/LiquidSourceContact.h"
#include "engine/level/GameLevel.h"
#include "engine/level/LevelScreenObject.h"
#include "game/display/render/CustomClip.h"
#include "game/display/render/Renderer.h"
#include "platform/physics/PivotJoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// A navigation that records what the level asks of the shell; the scenes' runs take it over.
struct LevelTest : ::testing::Test {
    // The run holds a bare pointer to a member of this fixture, so the destructor clears it before
    // the member goes away.
    LevelTest() { RunContext::current().navigation = &navigation; }
    ~LevelTest() override { RunContext::current().navigation = nullptr; }
    FakeNavigation navigation;
};

// Counts its updates and calls the hook before the base update, so a test can act from inside the
// level's object pass, for instance by appending another object.
class CountingObject : public DynamicGameObject {
  public:
    void updateGameObject() override {
        ++updates;
        if (onUpdate) onUpdate();
        DynamicGameObject::updateGameObject();
    }
    int updates = 0;
    std::function<void()> onUpdate;
};

// Reports a fixed amount of remaining liquid through the contact interface, so a test can set what
// is left at the win without making drops.
class LiquidSource : public DynamicGameObject, public LiquidSourceContact {
  public:
    explicit LiquidSource(double left) : left_(left) {}
    double waterLeft() const override { return left_; }

  private:
    double left_;
};

// Time is split as 2999 + 1 ms to pin the moment exactly, and the 200 further frames show that the
// timer does not repeat its call.
TEST_F(LevelTest, ALevelWithoutMonstersIsWonAtItsFirstUpdateAndAsksForTheNextLevelScreen3000MsLater) {
    WorldScene scene;
    scene.update();
    EXPECT_TRUE(scene.level->isWin());
    scene.frame(2999);
    EXPECT_TRUE(navigation.calls.empty());
    scene.frame(1);
    EXPECT_EQ(navigation.calls, Calls{"loadNextLevelMenu"});
    scene.frames(200);
    EXPECT_EQ(navigation.calls, Calls{"loadNextLevelMenu"}) << "once";
}

// The outcome seen at the update picks the delay, 3000 ms for a win and 1500 ms for a loss, with a
// win taking precedence when both hold. The menu is chosen later, from the state at the moment the
// timer fires.
TEST_F(LevelTest, TheEndTimerTestsTheWinAgainWhenItFires) {
    struct Case {
        const char* what;
        int toFeed;
        bool dying;
        std::int64_t delay;
        int toFeedWhenItFires;
        Calls calls;
    };
    const Case cases[] = {
        {"won", 0, false, 3000, 0, {"loadNextLevelMenu"}},
        {"lost", 1, true, 1500, 1, {"loadRetryMenu"}},
        {"won and lost in one update ends as won", 0, true, 3000, 0, {"loadNextLevelMenu"}},
        {"a win undone before the timer fires", 0, false, 3000, 1, {"loadRetryMenu"}},
    };
    for (const Case& c : cases) {
        navigation.calls.clear();
        WorldScene scene;
            auto monster = scene.box<FakeMonster>(300, 100);
        monster->dying = c.dying ? 1 : 0;
        scene.level->monsters = {monster.get()};
        scene.level->monstersToFeed = c.toFeed;
        scene.update();
        // A second update with the end already reached must neither restart the timer nor add
        // another one; the call is still due after exactly the given delay.
        scene.update();
        scene.frame(double(c.delay) - 1);
        EXPECT_TRUE(navigation.calls.empty()) << c.what;
        // Changed 1 ms before the timer fires. In the last case the count goes from 0 to 1, so the
        // level still waits the 3000 ms of a win but then asks for the retry menu.
        scene.level->monstersToFeed = c.toFeedWhenItFires;
        scene.frame(1);
        EXPECT_EQ(navigation.calls, c.calls) << c.what;
    }
}

TEST_F(LevelTest, AWinThatKeptMoreThanAThirdOfTheLiquidCountsAsSavingIt) {
    struct Case {
        double total, left;
        double saved;
    };
    // With a total of 100, 31 left counts as one saved level and 30 as none, so the limit lies
    // between the two. The 0 of 0 case covers a level without liquid, which must not count. The
    // expected values are absolute, so the counter must not carry over from one scene to the next.
    for (const Case& c : {Case{100, 31, 1}, Case{100, 30, 0}, Case{0, 0, 0}}) {
        WorldScene scene;
        scene.level->totalWater = c.total;
        scene.objects().add(std::make_shared<LiquidSource>(c.left));
        scene.update();
        scene.frame(3000);
        EXPECT_EQ(RunContext::current().counters.saveLevels, c.saved) << c.total << " / " << c.left;
    }
}

// The result runs from the one-star time down to the three-star time, with their mean between: 25
// and 50 give 50, 37.5, 25. If either value is missing, unreadable, out of range or not in rising
// order, both are dropped and the three defaults are used together.
TEST(Level, StarTimesComeFromTheLevelOrFallBackToTheDefaults) {
    struct Case {
        const char* star3;
        const char* star1;
        std::array<double, 3> expected;
    };
    const std::array<double, 3> defaults{45, 30, 15};
    const Case cases[] = {
        {"15", "45", {45, 30, 15}}, {"25", "50", {50, 37.5, 25}}, {"12.5", "40", {40, 26.25, 12.5}},
        {nullptr, "50", defaults},  {"25", nullptr, defaults},    {"abc", "50", defaults},
        {"0", "45", defaults},      {"30", "30", defaults},       {"50", "25", defaults},
        {"-5", "45", defaults},     {"15", "5000", defaults},     {"", "45", defaults},
    };
    ::testing::internal::CaptureStderr();
    for (const Case& c : cases) {
        xml::Element e("LEVEL");
        if (c.star3) e.setText("star3", c.star3);
        if (c.star1) e.setText("star1", c.star1);
        EXPECT_EQ(Level::readStarTime(e), c.expected) << (c.star3 ? c.star3 : "-") << " " << (c.star1 ? c.star1 : "-");
    }
    ::testing::internal::GetCapturedStderr();
    // The constructor has to arrive at the same times as the direct call, so a level is also built
    // from an element with 25 and 50.
    LevelRun run;
    Level level(3, LevelRun::level(25, 50));
    EXPECT_EQ(level.starTime, (std::array<double, 3>{50, 37.5, 25}));
    level.destroy();
}

TEST(Level, TheScoreIsTheSumOfATenthPerTickAndGivesTheStars) {
    struct Case {
        int ticks;
        int stars;
    };
    WorldScene scene;
    scene.level->monstersToFeed = 1; // still playing, so the score runs on
    // Carried from case to case, so the cases are running totals of one game: the second adds 150
    // ticks to the first 150 and does not start over.
    int done = 0;
    for (const Case& c : {Case{150, 3}, Case{300, 1}, Case{450, 0}}) {
        for (; done < c.ticks; ++done)
            scene.frame(Level::SCORE_TICK_MS);
        // The tolerance absorbs the rounding of repeated additions, but the star count does not:
        // after 300 ticks the sum is slightly above 30, which already costs the second star.
        EXPECT_NEAR(scene.level->score, c.ticks / 10.0, 1e-12) << c.ticks;
        EXPECT_EQ(scene.level->starAmount(), c.stars) << c.ticks << " ticks: " << scene.level->score;
    }
    // 150 ticks fall just short of 15, 300 just past 30: not the tick count divided by 10.
    WorldScene again;
    again.level->monstersToFeed = 1;
    for (int i = 0; i < 300; ++i) {
        again.frame(Level::SCORE_TICK_MS);
        // Index 149 is the 150th tick, where the rounded sum must still be below 15.
        if (i == 149) {
            EXPECT_LT(again.level->score, 15);
        }
    }
    EXPECT_GT(again.level->score, 30);
}

// What a paused level stops: its physics, objects, frame pass, drag hand and score; not the tutorial
// of a catalogue level, nor a running end timer.
class CountingClip : public CustomClip {
  public:
    CountingClip() : CustomClip(nullptr) {}
    void render(raster::Bitmap& b, double x, double y) override {
        ++renders;
        CustomClip::render(b, x, y);
    }
    int renders = 0;
};

// Kept outside the class because the level gets its tutorial from a factory and the test holds no
// pointer to it. The test resets it before use.
int tutorialUpdates = 0;
class CountingTutorial : public LevelScreenObject {
  public:
    void update() override { ++tutorialUpdates; }
    void destroy() override {}
};

TEST_F(LevelTest, APauseStopsPhysicsObjectsRenderingTheHandAndTheScoreButNotTheTutorialOrTheEndTimer) {
    tutorialUpdates = 0;
    // Installed before the scene is built, so that the level can pick it up while it is being set
    // up.
    RunContext::current().makeTutorial = [](int) -> std::shared_ptr<LevelScreenObject> {
        return std::make_shared<CountingTutorial>();
    };
    BasicWorldScene<GameLevel> scene(2);
    auto& level = *scene.level;
    // One monster left to feed keeps the level from being won at its first update, which would
    // start the end timer too early for this test.
    level.monstersToFeed = 1;
    auto box = scene.box<CountingObject>(200, 100);
    box->isDragable = true;
    auto clip = std::make_shared<CountingClip>();
    scene.screen().waterRenderer->addClipAt(clip, Renderer::OBJECTS);
    // The press lands on the centre of the draggable box, so the hand is already holding something
    // when the pause begins.
    scene.stage->mouseMove(200, 100);
    scene.stage->mouseDown(200, 100);
    ASSERT_TRUE(level.hand->isActive());
    scene.update();
    scene.frame(Level::SCORE_TICK_MS);

    level.changePause();
    EXPECT_EQ(navigation.calls, Calls{"showPauseMenu"});
    // Taken after the pause has begun, so any later difference comes from work done while paused.
    const double y = box->y(), score = level.score;
    const int updates = box->updates, renders = clip->renders, tutorial = tutorialUpdates;
    const physics::Vec2 handEnd = level.hand->anchorA();
    // Moves the pointer far from the held box; a hand that still followed it would shift its end
    // and fail the comparison below.
    scene.stage->mouseMove(400, 300);
    for (int i = 0; i < 10; ++i) {
        scene.update();
        scene.frame(Level::SCORE_TICK_MS);
    }
    EXPECT_EQ(box->y(), y);
    EXPECT_EQ(box->updates, updates);
    EXPECT_EQ(clip->renders, renders);
    EXPECT_EQ(level.hand->anchorA(), handEnd);
    EXPECT_EQ(level.score, score);
    EXPECT_EQ(tutorialUpdates, tutorial + 10);

    // An end timer started before the pause fires during it.
    level.changePause();
    // The win has to be noticed by an update while the level is running. The pause after it then
    // covers the whole 3000 ms of the timer.
    level.monstersToFeed = 0;
    scene.update();
    level.changePause();
    scene.frame(3000);
    EXPECT_EQ(navigation.calls, (Calls{"showPauseMenu", "closeCurrentMenu", "showPauseMenu", "loadNextLevelMenu"}));
    RunContext::current().makeTutorial = nullptr;
}

TEST_F(LevelTest, TheHandPullsWithinAHundredPixelsAndLetsGoOnEveryRelease) {
    WorldScene scene;
    // Without gravity the box moves only because the hand pulls it, so the distances below depend
    // on the hand alone.
    scene.world.setGravity({0, 0});
    auto box = scene.box(200, 200);
    box->isDragable = true;
    auto& level = *scene.level;
    auto& stage = *scene.stage;

    stage.mouseMove(205, 200);
    stage.mouseDown(205, 200);
    ASSERT_TRUE(level.hand->isActive());
    EXPECT_EQ(level.hand->bodyB(), box->body);
    EXPECT_NEAR(level.hand->maxForce(), box->body->mass() * 100000 / 3, 1e-9);
    EXPECT_EQ(level.hand->frequency(), 5);
    stage.mouseMove(455, 200); // 250 px from the grabbed point
    scene.update();
    // The pull is measured from the grabbed point on the body, turned into world coordinates, to
    // the end of the joint. The pointer is 250 px away, but the end stops at 100 px along the same
    // line.
    const physics::Vec2 grabbed = box->body->localToWorld(level.hand->anchorB());
    const physics::Vec2 end = level.hand->anchorA();
    EXPECT_NEAR(std::hypot(end.x - grabbed.x, end.y - grabbed.y), 100, 1e-9);
    EXPECT_NEAR(end.y, grabbed.y, 1e-9) << "towards the pointer";
    EXPECT_GT(end.x, grabbed.x);
    for (int i = 0; i < 20; ++i)
        scene.update();
    EXPECT_GT(box->x(), 300) << "the box follows";

    struct Release {
        const char* what;
        std::function<void()> act;
    };
    const Release releases[] = {
        {"mouse up elsewhere on the stage", [&] { stage.mouseUp(20, 20); }},
        {"the window losing focus", [&] { stage.deactivate(); }},
        {"the pointer leaving the window", [&] { stage.mouseLeave(); }},
    };
    for (const Release& r : releases) {
        // The first case begins with the hand still holding the box from the part above, so it is
        // released before a new press at the box's present position.
        stage.mouseUp(box->x(), box->y());
        stage.mouseMove(box->x(), box->y());
        stage.mouseDown(box->x(), box->y());
        ASSERT_TRUE(level.hand->isActive()) << r.what;
        r.act();
        EXPECT_FALSE(level.hand->isActive()) << r.what;
        scene.update();
        // With nothing held, an update puts the hand's end exactly on the pointer, ready for the
        // next press.
        EXPECT_EQ(level.hand->anchorA(), physics::Vec2(stage.mouseX(), stage.mouseY())) << r.what;
    }
}

TEST_F(LevelTest, TheGrabTakesTheFirstBodyThatQualifies) {
    class Block : public DynamicGameObject {
      public:
        // Becoming dynamic at the moment of the grab is what lets the hand's joint move a body
        // that was kinematic until then.
        void onHandConnect() override {
            ++connects;
            body->setType(physics::BodyType::Dynamic);
        }
        int connects = 0;
    };
    WorldScene scene;
    auto& level = *scene.level;
    // Only the ground in the world: a press does nothing.
    scene.stage->mouseMove(200, 200);
    scene.stage->mouseDown(200, 200);
    scene.stage->mouseUp(200, 200);
    EXPECT_FALSE(level.hand->isActive());

    auto plain = scene.box(200, 200);                                       // not draggable
    // Differs from the block below in not setting holdsStillUntilGrabbed, which is why the hand
    // must skip it although it is draggable.
    auto still = scene.box<Block>(200, 200, physics::BodyType::Kinematic); // kinematic, draggable
    still->isDragable = true;
    auto block = scene.box<Block>(200, 200, physics::BodyType::Kinematic); // held still until grabbed
    block->isDragable = true;
    block->holdsStillUntilGrabbed = true;
    auto free = scene.box(200, 200);
    free->isDragable = true;
    // The first of the two that qualify, in the order the world lists the bodies under the press.
    GameObject* expected = nullptr;
    // The order of overlapping bodies belongs to the physics world, so the expected one is looked
    // up by the same query and not assumed from the order of creation.
    for (const auto& b : scene.world.bodiesUnderPoint({200, 200}))
        if (b == block->body || b == free->body) {
            expected = GameObject::objectOf(*b);
            break;
        }
    scene.stage->mouseDown(200, 200);
    ASSERT_TRUE(level.hand->isActive());
    EXPECT_EQ(GameObject::objectOf(*level.hand->bodyB()), expected);
    EXPECT_EQ(still->connects, 0) << "a kinematic body that does not hold still for the hand is passed by";
    // If the free box comes first, the block is never grabbed and has nothing to check.
    if (expected == block.get()) {
        EXPECT_EQ(block->connects, 1);
        EXPECT_TRUE(block->body->isDynamic()) << "turned dynamic as the hand takes it";
    }
    scene.stage->mouseUp(200, 200);
}

TEST_F(LevelTest, TheObjectPassUpdatesWhatARuleMarkedOnceAndWhatItAppendedAtOnce) {
    class MarkedMonster : public CountingObject, public MonsterContact {
      public:
        bool isHungry() const override { return true; }
        bool isOnDeath() const override { return false; }
        void addWater() override {}
        void addLightTouch(GameObject&) override {}
        void removeLightTouch(GameObject&) override {}
        // Only marks the object; taking it out of the level is left to the object pass.
        void prepareToDeath() override { state = MUST_BE_DESTROYED; }
        void addFireTouch(GameObject&) override {}
        void removeFireTouch(GameObject&) override {}
    };
    WorldScene scene;
    scene.world.setGravity({0, 0});
    // Placed on the same spot as the monster, so the two touch during the physics step and the
    // spikes rule marks the monster before the objects are updated.
    auto spikes = scene.box(300, 300, physics::BodyType::Kinematic);
    spikes->body->addType(BodyTypes::SPIKES);
    auto monster = scene.box<MarkedMonster>(300, 300);
    monster->body->addType(BodyTypes::MONSTER);
    std::shared_ptr<CountingObject> appended;
    auto maker = scene.box<CountingObject>(100, 100);
    maker->onUpdate = [&] {
        // The guard limits this to the maker's first update, so a single object is appended
        // although the maker is updated twice.
        if (!appended) appended = scene.objects().add(std::make_shared<CountingObject>());
    };
    const std::size_t monsterSlot = 1 + 0; // after the spikes
    scene.update();
    EXPECT_EQ(monster->updates, 1) << "marked inside the step, updated once";
    EXPECT_TRUE(monster->isDestroyed());
    // A destroyed object leaves an empty slot and the list does not close up, so indexes of other
    // objects stay valid during the pass.
    EXPECT_EQ(scene.objects()[monsterSlot], nullptr);
    ASSERT_TRUE(appended);
    EXPECT_EQ(appended->updates, 1) << "appended during the pass, updated in it";
    scene.update();
    EXPECT_EQ(monster->updates, 1);
    EXPECT_EQ(appended->updates, 2);
}

TEST(Level, ALiquidBlockPutsFourDropsOnEachPointOfA20PxGrid) {
    struct Case {
        double width, height, angle;
        int drops;
    };
    // The counts fit offsets of 10, 30, 50 and so on that stay strictly below half a side. A side
    // of 120 has three and 120 x 120 gives 3 * 3 * 4 = 36; 100 x 60 gives 2 * 1 * 4 = 8; a side of
    // 20 has none. Turning the block leaves the count unchanged.
    const Case cases[] = {{120, 120, 0, 36}, {120, 120, 30, 36}, {20, 20, 0, 0},  {21, 21, 0, 4},
                          {20, 200, 0, 0},    {200, 20, 0, 0},    {60, 20.5, 0, 4}, {100, 60, 0, 8}};
    // The maker is static and shared by all levels, so it is kept here and put back at the end;
    // otherwise later tests would receive the fake drops.
    const Level::DropMaker realDrops = Level::makeDrop;
    Level::makeDrop = [](physics::Vec2 at) {
        auto drop = std::make_shared<FakeDrop>();
        drop->body = WorldScene::boxBody(at.x, at.y, 4, 4);
        return drop;
    };
    for (const Case& c : cases) {
        WorldScene scene;
        const int made = scene.level->createWaterRect({300, 200}, c.width, c.height, c.angle);
        EXPECT_EQ(made, c.drops) << c.width << " x " << c.height;
        ASSERT_EQ(int(scene.objects().size()), c.drops);
        // Every drop lies within the turned rectangle, give or take the 5 px of jitter.
        const double a = -c.angle * std::acos(-1) / 180;
        for (std::size_t i = 0; i < scene.objects().size(); ++i) {
            const double dx = scene.objects()[i]->x() - 300, dy = scene.objects()[i]->y() - 200;
            EXPECT_LE(std::abs(dx * std::cos(a) - dy * std::sin(a)), c.width / 2 + 5);
            EXPECT_LE(std::abs(dx * std::sin(a) + dy * std::cos(a)), c.height / 2 + 5);
        }
    }
    Level::makeDrop = realDrops;
}

TEST(Level, ALevelThatCannotBeBuiltLeavesNothingBehind) {
    LevelRun run;
    // Throws in the middle of construction. C++ runs no destructor for an object whose constructor
    // throws, so Level has to undo its finished steps itself.
    RunContext::current().makeStatusBar = []() -> std::shared_ptr<LevelScreenObject> {
        throw std::runtime_error("the status bar's art is missing");
    };
    EXPECT_THROW(Level(4, LevelRun::level()), std::runtime_error);
    EXPECT_EQ(Level::instance, nullptr);
    EXPECT_EQ(Screen::instance, nullptr);
    EXPECT_EQ(GameObject::gameObjects, nullptr);
    EXPECT_EQ(run.main->numChildren(), 0) << "no view left on the display";
    EXPECT_TRUE(run.world.bodies().empty());
    EXPECT_TRUE(run.world.joints().empty());
    // Runs on after the failure, so a listener or timer left behind by the half-built level would
    // get its chance to show up.
    run.frames(30);
}

TEST_F(LevelTest, TheTeardownTakesEverythingDownOnce) {
    WorldScene scene;
    auto& level = *scene.level;
    auto box = scene.box(200, 200);
    scene.update();
    level.destroy();
    EXPECT_TRUE(level.isDestroyed());
    EXPECT_TRUE(box->isDestroyed());
    EXPECT_EQ(scene.objects()[0], nullptr);
    EXPECT_EQ(Level::instance, nullptr);
    EXPECT_EQ(Screen::instance, nullptr);
    EXPECT_TRUE(scene.world.bodies().empty());
    EXPECT_TRUE(scene.world.joints().empty());
    EXPECT_EQ(scene.world.gravity(), physics::Vec2(0, 300));
    EXPECT_TRUE(level.landscape->isDestroyed());
    EXPECT_EQ(level.screen->sprite->parent(), nullptr);
    // The update above already won this level, since it has no monsters, and so started the 3000
    // ms timer. Going 5000 ms further proves that the teardown cancelled it.
    scene.frame(5000);
    EXPECT_TRUE(navigation.calls.empty()) << "the end timer went with the level";
    // A repeated call must be harmless, because the scene still owns the level.
    level.destroy();
}

} // namespace
