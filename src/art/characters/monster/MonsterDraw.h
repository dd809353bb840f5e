#pragma once
#include "art/SymbolDefinition.h"
#include "art/characters/monster/MonsterLook.h"
#include "art/characters/monster/MonsterPose.h"

#include <vector>

namespace art::monster {

// One frame of a monster: look and pose, around its registration point (the middle of its body;
// the feet rest at y = 48, the mouth sits about y = 6).
void drawMonster(paint::Pen& pen, const Look& look, const Pose& pose);

// The same in three parts, for clips that keep the body as a child of its own: what lies behind
// the body (feet, hanging hands, horns and the like), the body itself at rest (placed on each frame
// by bodyPlacement; it does not change while the pose keeps still, so its picture can be reused),
// and what lies in front (face, raised arms, extras).
void drawMonsterBack(paint::Pen& pen, const Look& look, const Pose& pose);
void drawMonsterBody(paint::Pen& pen, const Look& look, double pale);
void drawMonsterFront(paint::Pen& pen, const Look& look, const Pose& pose);
art::Pose bodyPlacement(const Pose& pose);

// The body's fill outline at rest as a polygon fine enough to pass for the curve: for art that
// fills the body with something (the loader's rising drink).
std::vector<paint::Pt> bodyShape(const Look& look);

// The mouth's middle when shut, where swallowed drops go.
constexpr double MOUTH_Y = 6;
constexpr double FEET_Y = 44;

} // namespace art::monster
