#pragma once
#include "engine/MonsterScene.h"
#include "engine/Screen.h"
#include "engine/explosive/ExplosionManager.h"
#include "engine/rope/ChainRope.h"
#include "engine/rope/FiringRopeLink.h"
#include "game/display/RenderFixtures.h"
#include "game/loader/GameDataStore.h"
#include "platform/physics/Body.h"
#include "platform/physics/Joint.h"
#include "platform/physics/World.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

// Fuse art of known lengths (frames per picture state) and the explosion's, in the art cache for the
// object's lifetime.
struct FuseArt {
    static constexpr std::array<int, 4> FRAMES{
        1, // NORMAL_STATE
        4, // FIRE_STATE
        5, // END_STATE
        3, // START_STATE
    };

    FuseArt() : savedFuse(GameDataStore::ropeBurn), savedExplosion(GameDataStore::explosion) {
        GameDataStore::ropeBurn.assign(2, {});
        for (auto& entry : GameDataStore::ropeBurn)
            for (int n : FRAMES)
                entry.push_back(rendertest::solidSet(n, 6, 6, {-3, -3}));
        GameDataStore::explosion = rendertest::solidSet(3, 8, 8, {-4, -4});
    }
    ~FuseArt() {
        GameDataStore::ropeBurn = savedFuse;
        GameDataStore::explosion = savedExplosion;
    }

    std::vector<GameDataStore::FrameSets> savedFuse;
    GameDataStore::FrameSet savedExplosion;
};

// Level XML pieces of the rope tests.
namespace ropetest {

// A ROPE element between two ids along its points.
inline std::string rope(const std::string& type, const std::string& from, const std::string& to,
                        const std::vector<physics::Vec2>& nodes) {
    std::string out = joined({"<ROPE object1='", from, "' object2='", to, "' type='", type, "'>"});
    for (physics::Vec2 p : nodes)
        out += joined({"<NODE x='", std::to_string(p.x), "' y='", std::to_string(p.y), "'/>"});
    return out + "</ROPE>";
}

// Level n of the fixture of ropes, fuses, dynamite and the arc (tests/fixtures/levels/ropes.xml).
inline xml::Element ropesLevel(std::size_t n) {
    return *levelFixture("ropes").childrenNamed("LEVEL").at(n);
}

} // namespace ropetest

// A level read from level XML with the fuse art and the run's explosion service, played update by
// update with a frame of time after each.
struct RopeScene : FuseArt, MonsterArt, MonsterScene {
    explicit RopeScene(const xml::Element& level) : MonsterScene(level) {}

    // The ropes of the level, in the order built.
    std::vector<ChainRope*> ropes() {
        std::vector<ChainRope*> out;
        for (std::size_t i = 0; i < objects().size(); ++i)
            if (auto* r = dynamic_cast<ChainRope*>(objects()[i])) out.push_back(r);
        return out;
    }
    // The rope's joints that are in the world now.
    static int jointsInWorld(const ChainRope& r) {
        int n = 0;
        for (const auto& j : r.joints)
            n += j && j->isInWorld();
        return n;
    }
    // The layer of the level's renderer that holds the clip; -1 when none does.
    int layerOf(const std::shared_ptr<CustomClip>& clip) {
        const auto& layers = screen().waterRenderer->layers();
        for (std::size_t i = 0; i < layers.size(); ++i)
            if (std::find(layers[i].begin(), layers[i].end(), clip) != layers[i].end()) return static_cast<int>(i);
        return -1;
    }

    ExplosionManager explosions;
};
