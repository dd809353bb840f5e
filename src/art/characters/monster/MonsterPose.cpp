/*
 * Supplies the fixed key poses that the state animations start from, and the blend that eases one
 * pose into another. Each key pose sets only the fields that differ from Pose's defaults or, for
 * sleep, from the resting pose. The functions share no state and return by value, so callers
 * adjust their copy frame by frame.
 */
#include "art/characters/monster/MonsterPose.h"

#include "art/characters/Motion.h"

namespace art::monster {

Pose restingPose() {
    Pose p;
    p.eyeOpen = 0.7;
    p.lookY = 0.1;
    p.smile = 7;
    p.mouthOpen = 0;
    p.mouthWidth = 0.55;
    p.blush = 0.5;
    p.armL = p.armR = 14;
    return p;
}

// The open, wave and dying animations repeat several of these numbers as literals (mouth 22, arms
// 30), so change both together or their motion jumps.
Pose hungryPose() {
    Pose p;
    p.eyeOpen = 1;
    p.lookY = -0.55;
    p.pupil = 0.52;
    p.brows = 0.6;
    p.browLift = 2;
    p.mouthOpen = 22;
    p.mouthWidth = 0.95;
    p.smile = 3;
    p.tongue = 1;
    p.armL = p.armR = 30;
    return p;
}

Pose flyingPose() {
    Pose p;
    p.eyeOpen = 1;
    p.eyeSize = 1.12;
    p.pupil = 0.34;
    p.brows = 0.9;
    p.browLift = 4;
    p.mouthOpen = 16;
    p.mouthWidth = 0.42;
    p.round = 1;
    p.smile = -1;
    p.tongue = 0.3;
    p.armL = p.armR = 120;
    // Narrower but taller, so the area stays nearly the same: 0.965 * 1.03 is about 0.994.
    p.squashX = 0.965;
    p.squashY = 1.03;
    p.sweat = 1;
    p.speed = 1;
    return p;
}

Pose sleepingPose() {
    Pose p = restingPose();
    p.eyes = face::EyeStyle::Asleep;
    p.eyeOpen = 0;
    p.smile = 2;
    p.mouthWidth = 0.35;
    p.blush = 0.35;
    p.armL = p.armR = 8;
    p.squashX = 1.03;
    p.squashY = 0.96;
    return p;
}

Pose chewingPose() {
    Pose p;
    p.eyes = face::EyeStyle::Happy;
    p.eyeOpen = 0;
    p.mouthOpen = 6;
    p.mouthWidth = 0.6;
    p.smile = 6;
    p.tongue = 0.4;
    p.chew = 1;
    p.blush = 0.6;
    p.armL = p.armR = 24;
    return p;
}

Pose blend(const Pose& a, const Pose& b, double t) {
    using motion::lerp;
    // Whatever is not eased below comes whole from one side, b from t = 0.5 on: the eye style and
    // the phases sleepZ, stars and hearts. Their negative value means none, so easing -1 towards
    // 0.8 would give 0.35 at t = 0.75, a phase neither pose has. A new numeric field needs its own
    // line here, or it jumps half way.
    Pose p = t < 0.5 ? a : b;
    p.squashX = lerp(a.squashX, b.squashX, t);
    p.squashY = lerp(a.squashY, b.squashY, t);
    p.lean = lerp(a.lean, b.lean, t);
    p.lift = lerp(a.lift, b.lift, t);
    p.breathe = lerp(a.breathe, b.breathe, t);
    p.pale = lerp(a.pale, b.pale, t);
    p.eyeOpen = lerp(a.eyeOpen, b.eyeOpen, t);
    p.eyeSize = lerp(a.eyeSize, b.eyeSize, t);
    p.lookX = lerp(a.lookX, b.lookX, t);
    p.lookY = lerp(a.lookY, b.lookY, t);
    p.pupil = lerp(a.pupil, b.pupil, t);
    p.brows = lerp(a.brows, b.brows, t);
    p.browLift = lerp(a.browLift, b.browLift, t);
    p.mouthOpen = lerp(a.mouthOpen, b.mouthOpen, t);
    p.mouthWidth = lerp(a.mouthWidth, b.mouthWidth, t);
    p.smile = lerp(a.smile, b.smile, t);
    p.round = lerp(a.round, b.round, t);
    p.tongue = lerp(a.tongue, b.tongue, t);
    p.chew = lerp(a.chew, b.chew, t);
    p.blush = lerp(a.blush, b.blush, t);
    p.armL = lerp(a.armL, b.armL, t);
    p.armR = lerp(a.armR, b.armR, t);
    p.wave = lerp(a.wave, b.wave, t);
    p.kick = lerp(a.kick, b.kick, t);
    p.sweat = lerp(a.sweat, b.sweat, t);
    p.bubble = lerp(a.bubble, b.bubble, t);
    p.speed = lerp(a.speed, b.speed, t);
    p.zAlpha = lerp(a.zAlpha, b.zAlpha, t);
    p.heartsAlpha = lerp(a.heartsAlpha, b.heartsAlpha, t);
    return p;
}

} // namespace art::monster
