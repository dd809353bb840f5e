/*
 * Runs pre-render tasks one at a time on small fixture art and checks the frame sets they leave in
 * the static GameDataStore; the last two tests do the same for GameDataStore::initBds, which fills
 * its caches in one call. Pixels are looked up in the clip's own coordinates through each frame's
 * shift, so the checks hold however a frame was trimmed or padded. Marked art shows the number of
 * its current frame as a colour, which tells the tests which frame was really captured.
 */
#include "game/display/render/frame/BitmapdataFrameSet.h"
#include "game/loader/ArtFixtures.h"
#include "game/loader/DecoTask.h"
#include "game/loader/GameDataStore.h"
#include "game/loader/LiquidFireTask.h"
#include "game/loader/MonsterTask.h"
#include "game/loader/TeleportTask.h"
#include "game/loader/WoodTask.h"
#include "platform/display/MovieClip.h"
#include "utils/ArtError.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace arttest;

// The store outlives each test, so it is emptied on both sides: leftovers would upset counts such
// as the single portal list expected below.
class Tasks : public ::testing::Test {
  protected:
    void SetUp() override { GameDataStore::clear(); }
    void TearDown() override { GameDataStore::clear(); }

    // Runs the task to completion; the number of steps it took.
    static int finish(AsyncTask& task) {
        // The cap ends the loop for a task that never completes; the test then fails on its step
        // count instead of hanging.
        int steps = 0;
        while (!task.isCompleted() && steps < 100000) {
            task.doStep();
            ++steps;
        }
        return steps;
    }
    static std::uint32_t alphaAt(const BitmapdataFrameSet& set, int frame, double x, double y) {
        // The shift is where the bitmap's top left corner lies in clip coordinates, so subtracting
        // it turns a clip point into a bitmap pixel: with a shift of (-12, -12), point (1, 1) is
        // pixel (13, 13). Rounding down keeps negative points in their own pixel, where a plain
        // cast would move -0.5 to 0.
        const raster::IntPoint s = set.getShift(frame);
        return set.getFrame(frame).getPixel32(int(std::floor(x)) - s.x, int(std::floor(y)) - s.y) >> 24;
    }
    static int markAt(const BitmapdataFrameSet& set, int frame, double x, double y) {
        const raster::IntPoint s = set.getShift(frame);
        const std::uint32_t p =
            set.getFrame(frame).getPixel32(int(std::floor(x)) - s.x, int(std::floor(y)) - s.y);
        // A mark is an opaque pixel of full red and no green with the number in its blue byte:
        // 0xFFFF0003 gives 3. Other colours give -1, which no expected mark equals.
        return (p & 0xFFFFFF00u) == 0xFFFF0000u ? int(p & 0xFF) : -1;
    }

    // Not const, because some tests add broken symbols of their own to it.
    art::Library library = gameLibrary();
};

TEST_F(Tasks, AMonsterGivesThirteenSetsWithTheSwallowInTwoPasses) {
    MonsterTask task(library.createClip("MonsterSprite3"), 2);
    const int steps = finish(task);
    // Eleven ordinary states take one step per frame; the single extra step yields both swallow
    // sets, 7 and 8, which makes thirteen.
    EXPECT_EQ(steps, 11 * MONSTER_STATE_FRAMES + 1) << "one captured frame per step, the swallow in one";
    // The task was given index 2 in an empty store, so the list has to grow to three entries.
    ASSERT_EQ(GameDataStore::monsters.size(), 3u);
    const auto& sets = GameDataStore::monsters[2];
    ASSERT_EQ(sets.size(), 13u);
    for (int i = 0; i < 13; ++i) {
        const int expected = (i == 7 || i == 8) ? SWALLOW_FRAMES : MONSTER_STATE_FRAMES;
        EXPECT_EQ(sets[std::size_t(i)]->totalFrames(), expected) << "set " << i;
        EXPECT_EQ(sets[std::size_t(i)]->shifts().size(), sets[std::size_t(i)]->frames().size());
    }
    // Drop w1 sits at (-8, -20), w6 at (12, -20), each 4 x 4.
    const int n = SWALLOW_FRAMES;
    // Since k starts at 1, frame 0 of set 7 already shows 255 / n and its last frame is fully
    // opaque, while the last frame of set 8 is fully clear. The points sampled are the drops'
    // centres, and 1.5 leaves room for rounding.
    for (int k = 1; k <= n; ++k) {
        EXPECT_NEAR(double(alphaAt(*sets[7], k - 1, -6, -18)), 255.0 * k / n, 1.5) << "set 7: w1 fading in";
        EXPECT_NEAR(double(alphaAt(*sets[7], k - 1, 14, -18)), 255.0 * k / n, 1.5) << "set 7: w6 fading in";
        EXPECT_EQ(alphaAt(*sets[8], k - 1, -6, -18), 0u) << "set 8: w1 to w5 invisible";
        EXPECT_NEAR(double(alphaAt(*sets[8], k - 1, 14, -18)), 255.0 * (n - k) / n, 1.5)
            << "set 8: w6 fading out";
    }
    // An ordinary state: the state clip's own frames, trimmed and padded.
    EXPECT_EQ(markAt(*sets[0], 2, 0, 0), 3);
    // Marks count from 1 and frames from 0, so frame 0 carries mark 1.
    EXPECT_EQ(markAt(*sets[0], 0, 0, 0), 1);
}

TEST_F(Tasks, AMonsterWithoutTheStructureIsAClearError) {
    library.add(marked("ShortMonster", 5));
    EXPECT_THROW(MonsterTask(library.createClip("ShortMonster"), 0), ArtError);
    library.add(clip("FlatMonster", 12, {rect(0, 0, 5, 5)}));
    // This clip gets through the constructor; its lack of nested timelines only shows when the
    // first step captures a state. Construction stays outside the try block, so an error thrown
    // too early fails the test.
    MonsterTask flat(library.createClip("FlatMonster"), 0);
    try {
        flat.doStep();
        FAIL() << "expected ArtError";
    } catch (const ArtError& e) {
        EXPECT_NE(std::string(e.what()).find("timeline clip"), std::string::npos) << e.what();
    }
    EXPECT_THROW(MonsterTask(nullptr, 0), ArtError);
}

TEST_F(Tasks, WoodsGiveOneSetPerStatePerSymbol) {
    WoodTask task(library);
    // Here a step captures a whole state with all its frames, unlike the monster's frame by frame
    // steps.
    EXPECT_EQ(finish(task), WoodTask::SYMBOL_COUNT * WOOD_STATES);
    ASSERT_EQ(GameDataStore::woods.size(), 5u);
    for (const auto& list : GameDataStore::woods) {
        ASSERT_EQ(list.size(), std::size_t(WOOD_STATES));
        for (const auto& set : list)
            EXPECT_EQ(set->totalFrames(), WOOD_STATE_FRAMES);
    }
    // Nested stepping moves the spinner along with the state's frames.
    EXPECT_EQ(markAt(*GameDataStore::woods[0][0], 2, 1, 1), 3);
}

TEST_F(Tasks, LiquidFireTurnsBy15DegreesIn24Steps) {
    LiquidFireTask task(library);
    EXPECT_EQ(finish(task), 24);
    ASSERT_EQ(GameDataStore::fireParticle.size(), 24u);
    for (const auto& set : GameDataStore::fireParticle)
        EXPECT_EQ(set->totalFrames(), FIRE_FRAMES);
    // The flame is 6 x 12 upright; at 90 degrees (set 6) it lies 12 x 6; 345 degrees is the last set.
    EXPECT_EQ(GameDataStore::fireParticle[0]->getFrame(0).width(), 6);
    EXPECT_EQ(GameDataStore::fireParticle[6]->getFrame(0).width(), 12);
    EXPECT_EQ(GameDataStore::fireParticle[6]->getFrame(0).height(), 6);
    // The angle moves on after each capture, so it ends one turn of 15 degrees past the last set's
    // 345.
    EXPECT_EQ(task.angle(), 360);
    art::Library shortFire;
    shortFire.add(marked("LiquidFireSprite", 39));
    // The braces matter: with parentheses the statement would declare a variable named shortFire
    // instead of building a task from the library.
    EXPECT_THROW(LiquidFireTask{shortFire}, ArtError);
}

TEST_F(Tasks, APortalGivesOneHundredFramesWhateverItsNestedLengths) {
    TeleportTask task(library.create("TeleportSprite1"));
    EXPECT_EQ(finish(task), 100);
    ASSERT_EQ(GameDataStore::portals.size(), 1u);
    ASSERT_EQ(GameDataStore::portals[0].size(), 1u);
    const auto& set = *GameDataStore::portals[0][0];
    EXPECT_EQ(set.totalFrames(), 100);
    // The 7-frame and 3-frame animations each loop at their own length.
    for (int f : {0, 6, 7, 99}) {
        // Frame 6 shows mark 7 and frame 7 is back at mark 1; frame 99 shows 99 % 7 + 1 = 2 here
        // and 99 % 3 + 1 = 1 in the shorter animation.
        EXPECT_EQ(markAt(set, f, 1, 1), f % 7 + 1) << f;
        EXPECT_EQ(markAt(set, f, 7, 1), f % 3 + 1) << f;
    }
    EXPECT_EQ(set.getShift(0), (raster::IntPoint{-12, -12})) << "not trimmed, padded by 2";
}

TEST_F(Tasks, DecorationsAreDarkened) {
    DecoTask task(library);
    EXPECT_EQ(finish(task), 14);
    ASSERT_EQ(GameDataStore::decorations.size(), 14u);
    const auto& set = *GameDataStore::decorations[13];
    EXPECT_EQ(set.totalFrames(), DECO_FRAMES);
    const std::uint32_t p = set.getFrame(0).getPixel32(5, 5);
    // Darkening must change the colour only and leave the pixel opaque. The two bounds on red, 128
    // and 224, leave the exact strength open.
    EXPECT_EQ(p >> 24, 0xFFu);
    EXPECT_LT((p >> 16) & 0xFF, 0xE0u) << "red 255 darkened";
    EXPECT_GT((p >> 16) & 0xFF, 0x80u);
}

TEST(GameDataStoreInit, FillsEveryCacheWithTheSetsAndFrameCountsTheGameUses) {
    // There is no fixture here, and a failed ASSERT returns before the clear at the end, so the
    // test cannot rely on an earlier one having tidied up.
    GameDataStore::clear();
    const art::Library library = gameLibrary();
    GameDataStore::initBds(library);
    using G = GameDataStore;
    ASSERT_EQ(G::ropeBurn.size(), 2u);
    for (const auto& list : G::ropeBurn)
        EXPECT_EQ(list.size(), std::size_t(ROPE_STATES));
    EXPECT_EQ(G::metalRopes.size(), 2u);
    ASSERT_TRUE(G::explosion);
    EXPECT_EQ(G::explosion->totalFrames(), EXPLOSION_FRAMES);
    ASSERT_TRUE(G::propeller);
    EXPECT_EQ(G::propeller->totalFrames(), 2);
    EXPECT_EQ(G::winds.size(), 2u);
    // A wrong count has to end the test here, because the next lines index into the list.
    ASSERT_EQ(G::candles.size(), 2u);
    EXPECT_EQ(G::candles[0]->totalFrames(), 1);
    EXPECT_EQ(G::candles[1]->totalFrames(), 11);
    ASSERT_TRUE(G::elastic);
    ASSERT_EQ(G::jump.size(), 2u);
    EXPECT_EQ(G::jump[0]->totalFrames(), 4) << "the arrow's animation";
    EXPECT_EQ(G::jump[1]->totalFrames(), 5) << "the main animation";
    EXPECT_EQ(G::magnets.size(), 4u);
    EXPECT_EQ(G::metals.size(), 10u);
    ASSERT_TRUE(G::spikes);
    EXPECT_EQ(G::plastics.size(), 6u);
    EXPECT_EQ(G::buttons.size(), 2u);
    ASSERT_EQ(G::cursors.size(), 3u);
    EXPECT_GE(G::cursors[2]->totalFrames(), 11);
    EXPECT_EQ(G::cursors[0]->getFrame(0).width(), 32) << "43.3 px art scaled to 32";
    ASSERT_EQ(G::electros.size(), 2u);
    EXPECT_EQ(G::electros[0]->totalFrames(), 3);
    EXPECT_EQ(G::electros[1]->totalFrames(), 5);
    EXPECT_EQ(G::electros[1]->getShift(0).x, -16) << "padded by 16";
    ASSERT_TRUE(G::separateParticle);
    ASSERT_TRUE(G::portalField);
    EXPECT_EQ(G::portalField->totalFrames(), 8);
    for (const auto& sets : {G::metalRopes, G::metals, G::plastics})
        for (const auto& set : sets)
            EXPECT_EQ(set->totalFrames(), 1);
    // The propeller's field is no part of its picture: the blades alone, trimmed, 20 x 4.
    EXPECT_EQ(G::propeller->getFrame(0).width(), 20);
    EXPECT_EQ(G::propeller->getFrame(0).height(), 4);
    // The fading wind tile is masked: the mask covers only the upper half of the tile's 150 px.
    EXPECT_LT(G::winds[1]->getFrame(0).height(), G::winds[0]->getFrame(0).height());
    GameDataStore::clear();
}

TEST(GameDataStoreInit, MissingArtIsAClearErrorNamingWhatIsMissing) {
    GameDataStore::clear();
    art::Library noField;
    for (auto& d : gameArt()) {
        // The symbol itself stays in the library, so looking it up succeeds and the error has to
        // come from the missing part inside it.
        if (d.name == "PropellerSprite") d.layers.erase(d.layers.begin()); // no "field"
        noField.add(std::move(d));
    }
    try {
        GameDataStore::initBds(noField);
        FAIL() << "expected ArtError";
    } catch (const ArtError& e) {
        EXPECT_NE(std::string(e.what()).find("field"), std::string::npos) << e.what();
    }
    // The failed call may have filled some caches before it threw.
    GameDataStore::clear();
    art::Library empty;
    // With no symbols at all the lookup by name fails first, hence a different error type from the
    // one for a missing part.
    EXPECT_THROW(GameDataStore::initBds(empty), art::UnknownSymbol);
    GameDataStore::clear();
}

} // namespace
