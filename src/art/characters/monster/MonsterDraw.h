#pragma once
#include "art/characters/monster/MonsterLook.h"
#include "art/characters/monster/MonsterPose.h"

namespace art::monster {

// One frame of a monster: look and pose, around its registration point (the middle of its body;
// the feet rest at y = 48, the mouth sits about y = 6).
void drawMonster(paint::Pen& pen, const Look& look, const Pose& pose);

// The mouth's middle when shut, where swallowed drops go.
constexpr double MOUTH_Y = 6;
constexpr double FEET_Y = 44;

} // namespace art::monster
