#pragma once
#include "art/SymbolDefinition.h"
#include "art/characters/monster/MonsterPose.h"

#include <array>

// The twelve animations of a monster, one per top-level frame of its symbol, in the order the game
// captures them: what each shows, how long it runs, and its pose at every frame.
namespace art::monster {

struct StateAnimation {
    const char* part; // suffix of the state clip's name
    int frames;
    Pose (*pose)(int frame);
};

constexpr int STATE_COUNT = 12;
// Top-level frame 8: the swallow that starts and ends, with the drops w1 to w6 on it.
constexpr int GULP_STATE = 8;
// Top-level frame 3: the wave, whose call the game times at its 79th frame.
constexpr int WAVE_STATE = 3;
constexpr int WAVE_CALL_FRAME = 79;
// Top-level frame 6: dying.
constexpr int DIE_STATE = 6;
constexpr int DROP_COUNT = 6;

const std::array<StateAnimation, STATE_COUNT>& states();

// Where drop wN (n = 1..6) of the gulp is on frame f of the gulp animation.
art::Pose gulpDrop(int n, int frame);

} // namespace art::monster
