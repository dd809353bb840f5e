#include "art/characters/monster/MonsterSymbols.h"

#include "art/SymbolKit.h"
#include "art/characters/effects/EffectSymbols.h"
#include "art/characters/monster/MonsterBar.h"
#include "art/characters/monster/MonsterDraw.h"
#include "art/characters/monster/MonsterStates.h"

namespace art::monster {

std::string spriteName(int look) {
    return "MonsterSprite" + std::to_string(look + 1);
}

std::string stateClipName(int look, int frame) {
    return spriteName(look) + "." + states()[std::size_t(frame - 1)].part;
}

namespace {

constexpr const char* DROP_NAMES[DROP_COUNT] = {"w1", "w2", "w3", "w4", "w5", "w6"};

std::string bodyName(int look) {
    return spriteName(look) + ".body";
}

// The body at rest, a child of every state clip but the dying one: while a pose keeps still its
// placement does not change, and its picture is reused from one frame to the next.
SymbolDefinition body(int lookIndex) {
    const Look& l = look(lookIndex);
    return kit::animation(bodyName(lookIndex), 1, [&l](display::Graphics& g, int) {
        paint::Pen pen(g);
        drawMonsterBody(pen, l, 0);
    });
}

SymbolDefinition stateClip(int lookIndex, int frame) {
    const StateAnimation& state = states()[std::size_t(frame - 1)];
    const Look& l = look(lookIndex);
    std::vector<Layer> layers;
    if (frame == DIE_STATE) {
        // The colour drains from the whole body as it dies, so it is drawn anew on every frame.
        layers.push_back(kit::vector([&l, pose = state.pose](display::Graphics& g, int f) {
            paint::Pen pen(g);
            drawMonster(pen, l, pose(f));
        }));
    } else {
        layers.push_back(kit::vector([&l, pose = state.pose](display::Graphics& g, int f) {
            paint::Pen pen(g);
            drawMonsterBack(pen, l, pose(f));
        }));
        layers.push_back(kit::instance(bodyName(lookIndex), "body", 1, 0,
                                       [pose = state.pose](int f) { return bodyPlacement(pose(f)); }));
        layers.push_back(kit::vector([&l, pose = state.pose](display::Graphics& g, int f) {
            paint::Pen pen(g);
            drawMonsterFront(pen, l, pose(f));
        }));
    }
    SymbolDefinition d = kit::clip(stateClipName(lookIndex, frame), state.frames, {});
    if (frame == GULP_STATE) {
        for (int n = 1; n <= DROP_COUNT; ++n) {
            const std::string name = DROP_NAMES[n - 1];
            layers.push_back(
                kit::instance(effects::MONSTER_DROP, name, 1, 0, [n](int f) { return gulpDrop(n, f); }));
            d.requiredChildren.push_back(name);
        }
    }
    d.layers = std::move(layers);
    return d;
}

// The monster itself: one top-level frame per state, each holding that state's clip as its only
// child. It rests on its first frame until the game picks a state.
SymbolDefinition sprite(int lookIndex) {
    std::vector<Layer> layers;
    for (int frame = 1; frame <= STATE_COUNT; ++frame)
        layers.push_back(kit::instance(stateClipName(lookIndex, frame), "state", frame, frame));
    return kit::clip(spriteName(lookIndex), STATE_COUNT, std::move(layers), true);
}

} // namespace

std::vector<SymbolDefinition> monsterSymbols() {
    std::vector<SymbolDefinition> out;
    for (int lookIndex = 0; lookIndex < LOOK_COUNT; ++lookIndex) {
        out.push_back(sprite(lookIndex));
        out.push_back(body(lookIndex));
        for (int frame = 1; frame <= STATE_COUNT; ++frame)
            out.push_back(stateClip(lookIndex, frame));
    }
    out.push_back(feedingBar());
    return out;
}

} // namespace art::monster
