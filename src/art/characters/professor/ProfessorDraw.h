#pragma once
#include "art/characters/professor/ProfessorLook.h"

// The parts of a professor, each drawn in the coordinates of the figure: it faces right, its
// registration point in the middle of its body; feet at y = 40, head centred at (-6, -17) with a
// radius of 14, 19 with the helmet; shoulders at FRONT_SHOULDER and BACK_SHOULDER.
namespace art::professor {

struct BodyPose {
    double bobX = 0, bobY = 0;
    double lean = 0; // degrees about the hips
    double eyeOpen = 1;
    double eyeWide = 1;
    double lookX = 0.3, lookY = 0;
    double brows = 0; // -1 frowning with effort, +1 raised in surprise
    double mouthOpen = 0;
    double smile = 2;
    bool flying = false;
    double kick = 0;    // -1..1: the legs swing in the air
    double flicker = 0; // 0..1: the boots' flames
    double flap = 0;    // -1..1: the coat's hem in the wind
};

constexpr double HEAD_X = -6, HEAD_Y = -17, HEAD_R = 14, HELMET_R = 19;
constexpr double HIP_X = -8, HIP_Y = 30;
constexpr double FRONT_SHOULDER_X = -3, FRONT_SHOULDER_Y = 6;
constexpr double BACK_SHOULDER_X = -15, BACK_SHOULDER_Y = 6;

// Placement of the body's parts for a pose: the bob, then the lean about the hips.
void placeBody(paint::Pen& pen, const BodyPose& p);

void drawJets(paint::Pen& pen, const BodyPose& p);
void drawLegs(paint::Pen& pen, const BodyPose& p);
void drawCoat(paint::Pen& pen, const Look& look, const BodyPose& p);
void drawHead(paint::Pen& pen, const Look& look);
void drawFace(paint::Pen& pen, const Look& look, const BodyPose& p);
// The safety helmet, in the figure's coordinates (it covers the head's top).
void drawHelmet(paint::Pen& pen);

// An arm from the shoulder at (0, 0) reaching along +x for `length`, in the coat's sleeve.
void drawSleeve(paint::Pen& pen, double length);
// A hand (a glove-like fist of skin) at (0, 0).
void drawFist(paint::Pen& pen, const Look& look);

} // namespace art::professor
