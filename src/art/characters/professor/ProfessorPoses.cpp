/*
 * Computes the body's pose for any frame of the six animations. Each function is pure: it builds a
 * BodyPose from the frame number, so a frame can be drawn in any order and the separate body
 * layers agree with one another. The two transitions blend between the first frames of the looping
 * poses, so that the clips join without a jump.
 */
#include "art/characters/professor/ProfessorPoses.h"

#include "art/characters/Motion.h"

#include <cmath>

namespace art::professor {

using motion::bump;
using motion::ease;
using motion::lerp;
using motion::loopSin;

namespace {

// Each length serves both as the clip's frame count in the table and as the period or end of its
// motion, so changing it here keeps the two in step.
constexpr int STAY_FRAMES = 16;
constexpr int PREPARE_FRAMES = 6;
constexpr int SHOOT_FRAMES = 6;
constexpr int BACK_FRAMES = 6;
constexpr int FLY_FRAMES = 10;
constexpr int FLY_SHOOT_FRAMES = 6;

BodyPose standing() {
    return BodyPose{};
}

// Pouring: leaning into it, eyes narrowed, a grin of effort.
BodyPose pouring() {
    BodyPose p;
    p.lean = 2;
    p.eyeOpen = 0.75;
    p.brows = -0.8;
    p.mouthOpen = 3.5;
    p.smile = 1.5;
    p.lookX = 0.8;
    return p;
}

BodyPose stay(int f) {
    BodyPose p = standing();
    p.bobY = 0.5 * loopSin(f, STAY_FRAMES);
    p.eyeOpen = 1 - bump(f, 10, 13);
    p.lookX = 0.3 + 0.4 * loopSin(f, STAY_FRAMES, 1, 0.5);
    p.smile = 2 + 0.8 * loopSin(f, STAY_FRAMES);
    return p;
}

BodyPose blend(const BodyPose& a, const BodyPose& b, double t) {
    // Starting from b means that flying and flicker, which are not blended, come from b at any t.
    // A new number in BodyPose needs its own line here, or it jumps.
    BodyPose p = b;
    p.bobX = lerp(a.bobX, b.bobX, t);
    p.bobY = lerp(a.bobY, b.bobY, t);
    p.lean = lerp(a.lean, b.lean, t);
    p.eyeOpen = lerp(a.eyeOpen, b.eyeOpen, t);
    p.eyeWide = lerp(a.eyeWide, b.eyeWide, t);
    p.lookX = lerp(a.lookX, b.lookX, t);
    p.lookY = lerp(a.lookY, b.lookY, t);
    p.brows = lerp(a.brows, b.brows, t);
    p.mouthOpen = lerp(a.mouthOpen, b.mouthOpen, t);
    p.smile = lerp(a.smile, b.smile, t);
    p.kick = lerp(a.kick, b.kick, t);
    p.flap = lerp(a.flap, b.flap, t);
    return p;
}

BodyPose shoot(int f) {
    BodyPose p = pouring();
    // The device kicks back with every shot.
    p.bobX = -0.7 * (0.5 - 0.5 * motion::loopCos(f, SHOOT_FRAMES, 2));
    p.mouthOpen = 3.5 + 0.8 * loopSin(f, SHOOT_FRAMES);
    p.flap = loopSin(f, SHOOT_FRAMES);
    return p;
}

// Getting ready: a quick crouch and a determined look, ending in the pouring pose.
BodyPose prepare(int f) {
    BodyPose p = blend(standing(), shoot(1), ease(f, 1, PREPARE_FRAMES));
    // This replaces the blended bobY, so it has to come after the blend.
    p.bobY = 1.2 * bump(f, 1, PREPARE_FRAMES);
    return p;
}

// Done: a relieved breath, back to standing.
BodyPose back(int f) {
    // The target is stay(1), not standing(), because the standing loop takes over from that frame.
    BodyPose p = blend(shoot(1), stay(1), ease(f, 1, BACK_FRAMES));
    p.bobY = -0.8 * bump(f, 1, BACK_FRAMES);
    return p;
}

// Hovering on rocket boots, a little startled, legs dangling.
BodyPose flyStay(int f) {
    BodyPose p;
    p.flying = true;
    p.bobY = 1.2 * loopSin(f, FLY_FRAMES);
    p.kick = loopSin(f, FLY_FRAMES, 1, 0.7);
    // Half the sine plus a half keeps the flicker within the 0 to 1 that drawJets expects.
    p.flicker = 0.5 + 0.5 * loopSin(f, FLY_FRAMES, 3);
    p.eyeWide = 1.15;
    p.brows = 0.8;
    p.mouthOpen = 2.5;
    p.smile = -0.5;
    p.lookX = 0.2;
    p.lookY = 0.4;
    p.flap = 0.6 * loopSin(f, FLY_FRAMES, 2);
    return p;
}

BodyPose flyShoot(int f) {
    BodyPose p = shoot(f);
    // shoot leaves this false, and without it the legs would stand in shoes with no flames.
    p.flying = true;
    p.bobY = 0.8 * loopSin(f, FLY_SHOOT_FRAMES);
    p.kick = 0.6 * loopSin(f, FLY_SHOOT_FRAMES, 1, 0.7);
    p.flicker = 0.5 + 0.5 * loopSin(f, FLY_SHOOT_FRAMES, 2);
    p.eyeWide = 1.05;
    return p;
}

} // namespace

// A row's flying flag decides whether the body gets a jets layer, while the pose's own flag draws
// the boots and flames, so the two must agree.
const std::array<PoseAnimation, POSE_COUNT>& poses() {
    static const std::array<PoseAnimation, POSE_COUNT> table = {{
        {"stay", STAY_FRAMES, false, true, stay},
        {"prepare", PREPARE_FRAMES, false, false, prepare},
        {"shoot", SHOOT_FRAMES, false, true, shoot},
        {"back", BACK_FRAMES, false, false, back},
        {"fly", FLY_FRAMES, true, true, flyStay},
        {"flyShoot", FLY_SHOOT_FRAMES, true, true, flyShoot},
    }};
    return table;
}

} // namespace art::professor
