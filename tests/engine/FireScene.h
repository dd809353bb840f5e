#pragma once
#include "engine/landscape/ReaderScene.h"
#include "game/display/RenderFixtures.h"
#include "game/loader/GameDataStore.h"

#include <string>

// The pictures of the burnable kinds in the art cache, as small solid frame sets, for the tests'
// lifetime: each wood's four states (normal, ignite, burn, collapse) and the candle's two (unlit,
// lit), with frame counts that tests can follow.
struct FireArt {
    static constexpr int IGNITE_FRAMES = 4, BURN_FRAMES = 3, COLLAPSE_FRAMES = 6, LIT_FRAMES = 11;

    FireArt() : woods(GameDataStore::woods), candles(GameDataStore::candles) {
        using rendertest::solidSet;
        GameDataStore::woods.assign(5, {solidSet(1, 8, 8, {-4, -4}), solidSet(IGNITE_FRAMES, 8, 8, {-4, -4}),
                                        solidSet(BURN_FRAMES, 8, 8, {-4, -4}), solidSet(COLLAPSE_FRAMES, 8, 8, {-4, -4})});
        GameDataStore::candles = {solidSet(1, 8, 8, {-4, -4}), solidSet(LIT_FRAMES, 8, 8, {-4, -4})};
    }
    ~FireArt() {
        GameDataStore::woods = woods;
        GameDataStore::candles = candles;
    }
    FireArt(const FireArt&) = delete;
    FireArt& operator=(const FireArt&) = delete;

    std::vector<GameDataStore::FrameSets> woods;
    GameDataStore::FrameSets candles;
};

// A level read from level XML with the fire pictures in the art cache. tick() runs the program's
// frame: one update of the level, then one frame of time for the clock, timers and tweens.
//
//   FireScene scene(FireScene::withChildren("<GAME_BLOCK id='p' type='WOOD1' x='200' y='300'/>"));
//   FireScene fixture(levelFixture("burning-planks"));
//   scene.as<WoodenGameBlock>("p")->fireObject();
//   scene.tick(30);
struct FireScene : FireArt, ReaderScene {
    explicit FireScene(const xml::Element& level) : ReaderScene(level) {}

    // A LEVEL element holding `children`.
    static xml::Element withChildren(const std::string& children) {
        return levelXml(joined({"<LEVEL>", children, "</LEVEL>"}));
    }

    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            update();
            frame();
        }
    }
};
