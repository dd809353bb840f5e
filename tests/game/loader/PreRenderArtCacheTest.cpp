#include "game/loader/PreRenderArtCache.h"
#include "game/display/render/frame/BitmapdataFrameSet.h"
#include "game/loader/ArtFixtures.h"
#include "game/loader/GameDataStore.h"
#include "game/loader/WoodTask.h"
#include "platform/display/MovieClip.h"
#include "platform/system/VirtualClock.h"
#include "platform/system/WorkerPool.h"
#include "utils/ArtError.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Runs start-up's pre-render as the screen does: slices until the queue is empty, then initBds.
void buildCache(ArtCache& cache) {
    int slices = 0;
    while (cache.hasTasks() && slices++ < 100000)
        cache.update();
    cache.dropLoader();
    cache.initBds();
}

// What every cache must hold once the pre-render is done, whatever the art looks like.
void expectCompleteCache(const art::Library& library) {
    using G = GameDataStore;
    ASSERT_EQ(G::monsters.size(), 6u);
    for (const auto& look : G::monsters)
        EXPECT_EQ(look.size(), 13u);
    ASSERT_EQ(G::woods.size(), 5u);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(int(G::woods[std::size_t(k)].size()),
                  library.createClip(WoodTask::SYMBOLS[k])->totalFrames())
            << "one set per clip state of " << WoodTask::SYMBOLS[k];
    ASSERT_EQ(G::fireParticle.size(), 24u);
    for (const auto& set : G::fireParticle)
        EXPECT_GE(set->totalFrames(), 40);
    ASSERT_EQ(G::portals.size(), 2u);
    for (const auto& list : G::portals) {
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0]->totalFrames(), 100);
    }
    EXPECT_EQ(G::decorations.size(), 14u);
    EXPECT_EQ(G::ropeBurn.size(), 2u);
    EXPECT_EQ(G::metalRopes.size(), 2u);
    ASSERT_TRUE(G::explosion && G::propeller && G::elastic && G::spikes && G::separateParticle &&
                G::portalField);
    EXPECT_EQ(G::propeller->totalFrames(), 2);
    EXPECT_EQ(G::winds.size(), 2u);
    ASSERT_EQ(G::candles.size(), 2u);
    EXPECT_EQ(G::candles[0]->totalFrames(), 1);
    EXPECT_EQ(G::candles[1]->totalFrames(), 11);
    EXPECT_EQ(G::jump.size(), 2u);
    EXPECT_EQ(G::magnets.size(), 4u);
    EXPECT_EQ(G::metals.size(), 10u);
    EXPECT_EQ(G::plastics.size(), 6u);
    EXPECT_EQ(G::buttons.size(), 2u);
    ASSERT_EQ(G::cursors.size(), 3u);
    EXPECT_GE(G::cursors[2]->totalFrames(), 11);
    EXPECT_EQ(G::electros.size(), 2u);
    for (const auto& sets : {G::metalRopes, G::metals, G::plastics})
        for (const auto& set : sets)
            EXPECT_EQ(set->totalFrames(), 1);
}

class PreRenderCache : public ::testing::Test {
  protected:
    void SetUp() override { GameDataStore::clear(); }
    void TearDown() override { GameDataStore::clear(); }
    sys::VirtualClock clock;
};

TEST_F(PreRenderCache, BuildsEveryCacheFromArtOfTheRightStructure) {
    const art::Library library = arttest::gameLibrary();
    PreRenderArtCache cache(clock, library);
    EXPECT_EQ(cache.progress(), 0);
    EXPECT_TRUE(cache.cursorFrames(2).empty()) << "no cursor before initBds";
    buildCache(cache);
    EXPECT_EQ(cache.progress(), 100);
    EXPECT_FALSE(cache.hasTasks());
    expectCompleteCache(library);
    EXPECT_EQ(cache.cursorFrames(2).size(), 11u);
    EXPECT_TRUE(cache.cursorFrames(3).empty());
}

TEST_F(PreRenderCache, ListsEveryMissingSymbolAtStartUp) {
    art::Library partial;
    for (auto& d : arttest::gameArt())
        if (d.name != "MonsterSprite4" && d.name != "SpikesSprite") partial.add(std::move(d));
    EXPECT_EQ(PreRenderArtCache::missingSymbols(partial),
              (std::vector<std::string>{"MonsterSprite4", "SpikesSprite"}));
    try {
        PreRenderArtCache cache(clock, partial);
        FAIL() << "expected ArtError";
    } catch (const ArtError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("MonsterSprite4"), std::string::npos) << what;
        EXPECT_NE(what.find("SpikesSprite"), std::string::npos) << what;
    }
}

// Every set of the cache, in the order of its members and entries.
std::vector<GameDataStore::FrameSet> everySet() {
    using G = GameDataStore;
    std::vector<G::FrameSet> out;
    for (const auto* lists : {&G::monsters, &G::woods, &G::portals, &G::ropeBurn})
        for (const auto& list : *lists)
            out.insert(out.end(), list.begin(), list.end());
    for (const auto* sets : {&G::fireParticle, &G::decorations, &G::metalRopes, &G::winds, &G::candles, &G::jump,
                             &G::magnets, &G::metals, &G::plastics, &G::buttons, &G::cursors, &G::electros})
        out.insert(out.end(), sets->begin(), sets->end());
    for (const auto* set :
         {&G::explosion, &G::propeller, &G::elastic, &G::spikes, &G::separateParticle, &G::portalField})
        out.push_back(*set);
    return out;
}

// The first difference of two caches' sets, or "" when every frame and offset is the same.
std::string firstDifference(const std::vector<GameDataStore::FrameSet>& a,
                            const std::vector<GameDataStore::FrameSet>& b) {
    if (a.size() != b.size()) return "the caches hold different numbers of sets";
    for (std::size_t s = 0; s < a.size(); ++s) {
        if (!a[s] || !b[s]) {
            if (a[s] != b[s]) return "set " + std::to_string(s) + " is missing on one side";
            continue;
        }
        if (a[s]->totalFrames() != b[s]->totalFrames()) return "set " + std::to_string(s) + ": frame counts";
        for (int f = 0; f < a[s]->totalFrames(); ++f) {
            const raster::Bitmap &x = a[s]->getFrame(f), &y = b[s]->getFrame(f);
            const std::string where = "set " + std::to_string(s) + ", frame " + std::to_string(f);
            if (a[s]->getShift(f) != b[s]->getShift(f)) return where + ": offsets";
            if (x.width() != y.width() || x.height() != y.height()) return where + ": sizes";
            if (std::memcmp(x.data(), y.data(), std::size_t(x.width()) * std::size_t(x.height()) * 4) != 0)
                return where + ": pixels";
        }
    }
    return "";
}

// The real art of the game: every symbol the cache captures is drawn, of the structure it needs,
// and captured on worker threads byte for byte as on one thread (the workers' own drawing areas, in
// whatever state earlier captures left them, must not show in the pixels).
TEST_F(PreRenderCache, BuildsEveryCacheFromTheGamesArtTheSameOnOneThreadAndOnWorkers) {
    const art::Library& library = art::Library::instance();
    std::string missing;
    for (const auto& name : PreRenderArtCache::missingSymbols(library))
        missing += " " + name;
    ASSERT_TRUE(missing.empty()) << "the art library lacks symbols that the cache captures:" << missing;
    {
        PreRenderArtCache cache(clock, library);
        buildCache(cache);
    }
    expectCompleteCache(library);
    const auto oneThread = everySet();
    GameDataStore::clear();
    {
        // More workers than tasks: most tasks start on a thread of their own, whose drawing area
        // nothing has used yet, unlike on one thread.
        sys::WorkerPool workers(12);
        PreRenderArtCache cache(clock, library, &workers);
        buildCache(cache);
    }
    expectCompleteCache(library);
    EXPECT_EQ(firstDifference(oneThread, everySet()), "");
}

} // namespace
