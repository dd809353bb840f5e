#pragma once
#include "art/characters/Face.h"

// Everything a single frame of a monster can show, as numbers that animations ease between. The
// body stands on its feet at y = 44; squash and lean happen about that point, so the feet stay put.
namespace art::monster {

struct Pose {
    // Body
    double squashX = 1, squashY = 1; // about the feet
    double lean = 0;                 // degrees, about the feet
    double lift = 0;                 // pixels up, feet included (a hop)
    double breathe = 0;              // -1..1, a slight swell of the belly
    double pale = 0;                 // 0..1: colour drains away (dying)

    // Eyes
    face::EyeStyle eyes = face::EyeStyle::Open;
    double eyeOpen = 1;
    double eyeSize = 1; // fright widens the eyes
    double lookX = 0, lookY = 0;
    double pupil = 0.5;
    double brows = 0;    // -1 cross, +1 worried or pleading
    double browLift = 0; // pixels up

    // Mouth
    double mouthOpen = 0;  // pixels
    double mouthWidth = 1; // share of the look's full mouth width
    double smile = 0;      // corner rise in pixels
    double round = 0;
    double tongue = 1;
    double chew = 0;  // 0..1: cheeks puffed
    double blush = 0; // 0..1

    // Arms, in degrees from hanging down (positive: raised outwards); legs kick in flight.
    double armL = 20, armR = 20;
    double wave = 0; // -1..1: the raised hand's sway
    double kick = 0; // -1..1: feet swing

    // Extras
    double sweat = 0;   // 0..1: a drop of fright by the head
    double sleepZ = -1; // 0..1: phase of the rising Zs; negative: none
    double zAlpha = 1;  // how strongly the Zs show
    double stars = -1;  // 0..1: phase of the dizzy stars; negative: none
    double hearts = -1; // 0..1: phase of the happy hearts; negative: none
    double heartsAlpha = 1;
    double bubble = 0; // 0..1: a snore bubble at the mouth
    double speed = 0;  // 0..1: speed lines (flying)
};

// The poses the animations start from and settle in, so that one state flows into the next.
Pose restingPose();  // full and content
Pose hungryPose();   // mouth wide open, eyes up, waiting
Pose flyingPose();   // flung: eyes wide, mouth an "O"
Pose sleepingPose(); // eyes shut, mouth closed
Pose chewingPose();  // mouth half open, cheeks full

// The pose between a and b (t = 0 gives a); styles switch half way.
Pose blend(const Pose& a, const Pose& b, double t);

} // namespace art::monster
