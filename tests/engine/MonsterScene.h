#pragma once
#include "engine/FakeKinds.h"
#include "engine/Monster.h"
#include "engine/landscape/ReaderScene.h"
#include "game/display/RenderFixtures.h"
#include "game/loader/GameDataStore.h"
#include "game/sound/SoundFixture.h"

#include <array>
#include <cstdint>
#include <string>

// Monster animations of known lengths for every look, in the art cache for the object's lifetime.
// The waving is long enough for its call at frame 78; the dying holds its last frame.
struct MonsterArt {
    static constexpr std::array<int, Monster::STATE_COUNT> FRAMES{
        10, // STAY
        12, // OPEN
        90, // GIVE_UP (the wave)
        6,  // SWALLOW
        8,  // FULL
        5,  // DIE
        4,  // FLY
        4,  // START_SWALLOW
        4,  // END_SWALLOW
        3,  // FLY_TO_STAND
        3,  // FLY_TO_OPEN
        5,  // START_SLEEP
        10, // SLEEP
    };
    static int frames(int state) { return FRAMES[state - 1]; }

    MonsterArt() : saved(GameDataStore::monsters) {
        GameDataStore::monsters.assign(6, {});
        for (auto& look : GameDataStore::monsters)
            for (int n : FRAMES)
                look.push_back(rendertest::solidSet(n, 8, 8, {-4, -4}));
    }
    ~MonsterArt() { GameDataStore::monsters = saved; }

    std::vector<GameDataStore::FrameSets> saved;
};

// Level XML pieces of the monster tests.
namespace monstertest {

inline std::string barrel(const std::string& id, double x, double y, const std::string& more = "") {
    return joined({"<BARREL id='", id, "' x='", std::to_string(x), "' y='", std::to_string(y), "' ", more, "/>"});
}
// A floor whose solid top is at y = 377 across the stage: a monster stands on it at y = 329.
inline std::string floor() {
    return "<DBLOCK id='floor' x='350' y='400'><FIXTURE width='760' height='40' x='0' y='0' angle='0'/></DBLOCK>";
}
inline constexpr double STANDING_Y = 329;
inline xml::Element level(const std::string& inner) {
    return levelXml(joined({"<LEVEL>", inner, "</LEVEL>"}));
}

} // namespace monstertest

// A level read from level XML, where time passes with each update as in the game.
struct MonsterScene : ReaderScene {
    using ReaderScene::ReaderScene;

    // n updates, each followed by one frame of time (clock, timers, tweens).
    void play(int n = 1) {
        for (int i = 0; i < n; ++i) {
            update();
            frame();
        }
    }
    // Plays until the monster's state changes (at most `limit` updates); the updates it took.
    int playUntilChange(const Monster& m, int limit = 1000) {
        const int from = m.currentState;
        for (int i = 1; i <= limit; ++i) {
            play();
            if (m.currentState != from) return i;
        }
        return -1;
    }
    // Plays until `done` holds (at most `limit` updates); the updates it took, -1 when it never did.
    template <class F> int playUntil(F done, int limit = 2000) {
        for (int i = 1; i <= limit; ++i) {
            play();
            if (done()) return i;
        }
        return -1;
    }
    Monster& monster(const std::string& id) { return *as<Monster>(id); }
};

// The sounds the monsters play, on a sound manager of the null audio device, with which of them
// played how often.
struct MonsterSoundTest : SoundFixture {
    static constexpr const char* SOUNDS[] = {"MonsterWave1", "MonsterWave2", "MonsterWave3", "MonsterWave9",
                                             "MonsterWave12", "GulpSound",   "SnoreSound",   "HappySound",
                                             "DeadSound",    "SwitchSound",  "LiquidShotSound", "FlameOnSound",
                                             "LiquidLoopSound", "FlameLoop2Sound"};

    void SetUp() override {
        SoundFixture::SetUp();
        for (const char* name : SOUNDS)
            if (!library.has(name)) library.add(sound(name, 500, 100));
        start();
    }

    // How many effects of that sound were started.
    int played(const std::string& name) {
        int n = 0;
        for (const auto& fx : manager->fxChannels())
            n += fx->sound() == library.sound(name);
        return n;
    }
    // The volume given to the last effect of that sound (-1 for its own level, -2 when none played).
    double volumeOf(const std::string& name) {
        double v = -2;
        for (const auto& fx : manager->fxChannels())
            if (fx->sound() == library.sound(name)) v = fx->transform().value_or(-1);
        return v;
    }
    // Whether the object holds a live loop of that sound.
    bool loops(const GameObject& o, const std::string& name) {
        return o.soundData && o.soundData->isLooping() && o.soundData->isLive() &&
               o.soundData->sound() == library.sound(name);
    }

    MonsterArt art;
};
