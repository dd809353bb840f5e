#include "art/characters/monster/MonsterStates.h"

#include "art/characters/Motion.h"
#include "art/characters/monster/MonsterDraw.h"

#include <cmath>

namespace art::monster {

using motion::bump;
using motion::ease;
using motion::lerp;
using motion::loopSin;
using motion::Track;

namespace {

constexpr int STAY_FRAMES = 20;
constexpr int OPEN_FRAMES = 16;
constexpr int WAVE_FRAMES = 86;
constexpr int SWALLOW_FRAMES = 8;
constexpr int FULL_FRAMES = 16;
constexpr int DIE_FRAMES = 16;
constexpr int FLY_FRAMES = 8;
constexpr int GULP_FRAMES = 8;
constexpr int LAND_FRAMES = 8;
constexpr int FALL_ASLEEP_FRAMES = 18;
constexpr int SLEEP_FRAMES = 20;

// Resting, full: slow breaths, a blink, a look around.
Pose stay(int f) {
    Pose p = restingPose();
    p.breathe = loopSin(f, STAY_FRAMES);
    p.squashY = 1 + 0.015 * p.breathe;
    p.squashX = 1 - 0.008 * p.breathe;
    p.eyeOpen = 0.7 * (1 - bump(f, 13, 16));
    p.lookX = 0.3 * loopSin(f, STAY_FRAMES, 1, 0.8);
    p.armL = 14 + 3 * loopSin(f, STAY_FRAMES, 1, 0.4);
    p.armR = 14 + 3 * loopSin(f, STAY_FRAMES, 1, 1.2);
    return p;
}

// Hungry and waiting: mouth wide, eyes on the source, an eager little bounce.
Pose open(int f) {
    Pose p = hungryPose();
    const double beat = loopSin(f, OPEN_FRAMES, 2);
    p.squashY = 1 + 0.025 * beat;
    p.squashX = 1 - 0.018 * beat;
    p.mouthOpen = 22 + 3 * loopSin(f, OPEN_FRAMES, 2, 0.6);
    p.tongue = 0.85 + 0.15 * loopSin(f, OPEN_FRAMES, 1);
    p.lookX = 0.35 * loopSin(f, OPEN_FRAMES);
    p.armL = 30 + 8 * loopSin(f, OPEN_FRAMES, 2);
    p.armR = 30 + 8 * loopSin(f, OPEN_FRAMES, 2, motion::PI);
    p.eyeOpen = 1 - 0.95 * bump(f, 10, 13);
    return p;
}

// Waves at the player to be fed; calls out at WAVE_CALL_FRAME.
Pose wave(int f) {
    Pose p = hungryPose();
    const double up = ease(f, 1, 12) * (1 - ease(f, 80, WAVE_FRAMES));
    p.armR = lerp(30, 150, up);
    p.wave = up * std::sin(2 * motion::PI * (f - 12) / 17.0);
    const double call = bump(f, WAVE_CALL_FRAME - 8, WAVE_CALL_FRAME + 6);
    const double talk = up * (1 - call);
    p.mouthOpen = lerp(22, 8, talk) + 16 * call;
    p.mouthWidth = lerp(0.95, 0.7, talk) + 0.1 * call;
    p.smile = lerp(3, 8, talk);
    p.round = 0.5 * call;
    p.tongue = 1 - 0.5 * talk;
    p.lookY = lerp(-0.55, 0, up);
    p.lookX = lerp(0, 0.4, up) * (1 - call);
    p.brows = lerp(0.6, 0.2, up) + 0.6 * call;
    p.browLift = 2 + 4 * call;
    // The call stretches the body up without a hop, so the head stays under the feeding bar.
    p.squashY = 1 + 0.035 * call;
    p.squashX = 1 - 0.03 * call;
    p.lean = -2.5 * up + 2 * call;
    p.eyeOpen = 1 - 0.95 * bump(f, 41, 44);
    return p;
}

// Gulping: the mouth opens and shuts on each swallow, cheeks full, eyes happy.
Pose swallow(int f) {
    Pose p = chewingPose();
    const double shut = 0.5 - 0.5 * motion::loopCos(f, SWALLOW_FRAMES);
    p.mouthOpen = lerp(16, 5, shut);
    p.chew = shut;
    p.squashY = 1 - 0.035 * shut;
    p.squashX = 1 + 0.03 * shut;
    p.lift = 2 * (1 - shut);
    return p;
}

// Full: a happy hop, arms up, hearts; then it settles into the rest.
Pose full(int frame) {
    // Keyed for 30 frames.
    constexpr int KEYED = 30;
    const double f = motion::retime(frame, FULL_FRAMES, KEYED);
    Pose p = chewingPose();
    p.chew = 1 - ease(f, 1, 6);
    p.mouthOpen = Track({{1, 5}, {6, 12}, {20, 10}, {28, 0}}).at(f);
    p.smile = Track({{1, 6}, {8, 11}, {28, 7}}).at(f);
    p.mouthWidth = lerp(0.6, 0.55, ease(f, 20, 28));
    p.lift = 9 * bump(f, 6, 18);
    p.squashY = 1 - 0.08 * bump(f, 2, 7) + 0.06 * bump(f, 8, 14) - 0.06 * bump(f, 17, 22);
    p.squashX = 1 + 0.07 * bump(f, 2, 7) - 0.04 * bump(f, 8, 14) + 0.05 * bump(f, 17, 22);
    const double cheer = ease(f, 3, 10) * (1 - ease(f, 18, 27));
    p.armL = lerp(24, 140, cheer) * (1 - ease(f, 24, KEYED)) + 14 * ease(f, 24, KEYED);
    p.armR = p.armL;
    p.wave = 0.6 * cheer * std::sin(2 * motion::PI * f / 8.0);
    p.hearts = motion::progress(f, 1, KEYED) * 0.999;
    p.heartsAlpha = ease(f, 1, 5) * (1 - ease(f, 22, KEYED));
    p.blush = lerp(0.6, 0.5, ease(f, 20, KEYED));
    p.tongue = 0.6;
    if (f >= 25) {
        p.eyes = face::EyeStyle::Open;
        p.eyeOpen = lerp(0.1, 0.7, ease(f, 25, KEYED));
        p.lookY = 0.1;
    }
    return p;
}

// Dying: a fright, a shudder as the colour drains, then it slumps, knocked out.
Pose die(int frame) {
    // Keyed for 30 frames.
    constexpr int KEYED = 30;
    const double f = motion::retime(frame, DIE_FRAMES, KEYED);
    Pose p = hungryPose();
    const double fright = ease(f, 1, 6);
    const double slump = ease(f, 18, 26);
    p.eyeSize = lerp(1, 1.28, fright) * (1 - slump) + slump;
    p.pupil = lerp(0.52, 0.24, fright);
    p.lookY = lerp(-0.55, 0, fright);
    p.brows = lerp(0.6, 1, fright) * (1 - slump);
    p.browLift = lerp(2, 6, fright) * (1 - slump);
    p.mouthOpen = lerp(lerp(22, 18, fright), 7, slump);
    p.mouthWidth = lerp(lerp(0.95, 0.45, fright), 0.5, slump);
    p.round = lerp(fright, 0.3, slump);
    p.smile = lerp(lerp(3, -3, fright), -5, slump);
    p.tongue = lerp(0.3, 1, slump);
    p.sweat = fright * (1 - slump);
    p.armL = p.armR = lerp(lerp(30, 135, fright), 4, slump);
    p.lift = 10 * bump(f, 1, 10);
    const double shudder = bump(f, 6, 20);
    p.lean = 5 * shudder * std::sin(f * 2.6);
    p.squashX = lerp(lerp(1, 0.92, fright), 1.12, slump);
    p.squashY = lerp(lerp(1, 1.08, fright), 0.84, slump);
    p.pale = ease(f, 6, 20);
    if (f >= 18) {
        p.eyes = face::EyeStyle::Dead;
        p.stars = std::fmod((f - 18) / 12.0, 1.0);
    }
    return p;
}

// Flung through the air: arms and feet flailing.
Pose fly(int f) {
    Pose p = flyingPose();
    p.kick = loopSin(f, FLY_FRAMES);
    p.armL = 120 + 22 * loopSin(f, FLY_FRAMES);
    p.armR = 120 - 22 * loopSin(f, FLY_FRAMES);
    p.wave = loopSin(f, FLY_FRAMES, 2);
    p.lean = 3 * loopSin(f, FLY_FRAMES);
    p.mouthOpen = 16 + 2 * loopSin(f, FLY_FRAMES, 2);
    p.lookX = 0.25 * loopSin(f, FLY_FRAMES, 1, 1.5);
    return p;
}

// The drops rush in; the mouth closes on them into the first frame of the gulping.
Pose gulp(int frame) {
    // Keyed for 12 frames.
    constexpr int KEYED = 12;
    const double f = motion::retime(frame, GULP_FRAMES, KEYED);
    Pose open = hungryPose();
    open.mouthOpen = 25;
    open.lookY = 0.2;
    open.lookX = 0;
    open.brows = 0.2;
    Pose take = swallow(1);
    const double t = ease(f, 4, KEYED);
    Pose p = blend(open, take, t);
    if (f < 8) {
        p.eyes = face::EyeStyle::Open;
        p.eyeOpen = lerp(1, 0.1, ease(f, 3, 8));
    }
    p.squashY = 1 + 0.04 * bump(f, 1, 7);
    p.squashX = 1 - 0.03 * bump(f, 1, 7);
    return p;
}

// Landing: the squash of the touch-down, then the pose it lands in.
Pose land(int f, const Pose& settle) {
    const Pose air = fly(1);
    Pose squash = blend(air, settle, 0.5);
    squash.squashX = 1.16;
    squash.squashY = 0.84;
    squash.eyeOpen = 0.4;
    squash.armL = squash.armR = 70;
    squash.speed = 0;
    squash.sweat = 0.5;
    Pose p = f <= 3 ? blend(air, squash, ease(f, 1, 3)) : blend(squash, settle, ease(f, 3, LAND_FRAMES));
    p.lift = 2.4 * bump(f, 3, LAND_FRAMES);
    return p;
}

Pose landFull(int f) {
    return land(f, stay(1));
}
Pose landHungry(int f) {
    return land(f, open(1));
}

Pose sleep(int f);

// Falling asleep: the eyes droop, a big yawn with the eyes squeezed shut and a stretch, then the
// eyes close for good and the Zs come.
Pose fallAsleep(int frame) {
    // Keyed for 36 frames.
    constexpr int KEYED = 36;
    const double f = motion::retime(frame, FALL_ASLEEP_FRAMES, KEYED);
    Pose p = stay(1);
    const double yawn = ease(f, 4, 12) * (1 - ease(f, 15, 22));
    p.mouthOpen = 20 * yawn;
    p.mouthWidth = lerp(0.55, 0.5, yawn);
    p.round = 0.7 * yawn;
    p.smile = lerp(7, 0, yawn);
    p.tongue = 0.7;
    p.armL = p.armR = lerp(14, 140, yawn);
    p.wave = 0.3 * yawn;
    p.squashY = 1 + 0.06 * yawn;
    p.squashX = 1 - 0.04 * yawn;
    p.brows = 0.4 * yawn;
    p.eyeOpen = lerp(0.7, 0.25, ease(f, 1, 6));
    if (f > 6) p.eyes = face::EyeStyle::Happy;
    if (f >= 22) {
        const Pose asleep = sleep(1);
        p = blend(p, asleep, ease(f, 22, KEYED));
        p.eyes = face::EyeStyle::Asleep;
        p.sleepZ = std::fmod(1 + (frame - FALL_ASLEEP_FRAMES) / double(SLEEP_FRAMES), 1.0);
        p.zAlpha = ease(f, 24, KEYED);
    }
    return p;
}

// Asleep: slow breaths, a snore bubble, Zs rising.
Pose sleep(int f) {
    Pose p = sleepingPose();
    p.breathe = loopSin(f, SLEEP_FRAMES, 1, -motion::PI / 2);
    p.squashY = 0.96 + 0.02 * p.breathe;
    p.squashX = 1.03 - 0.012 * p.breathe;
    p.bubble = 0.5 - 0.5 * motion::loopCos(f, SLEEP_FRAMES);
    p.sleepZ = double(f - 1) / SLEEP_FRAMES;
    return p;
}

} // namespace

const std::array<StateAnimation, STATE_COUNT>& states() {
    static const std::array<StateAnimation, STATE_COUNT> table = {{
        {"stay", STAY_FRAMES, stay},
        {"open", OPEN_FRAMES, open},
        {"wave", WAVE_FRAMES, wave},
        {"swallow", SWALLOW_FRAMES, swallow},
        {"full", FULL_FRAMES, full},
        {"die", DIE_FRAMES, die},
        {"fly", FLY_FRAMES, fly},
        {"gulp", GULP_FRAMES, gulp},
        {"landFull", LAND_FRAMES, landFull},
        {"landHungry", LAND_FRAMES, landHungry},
        {"fallAsleep", FALL_ASLEEP_FRAMES, fallAsleep},
        {"sleep", SLEEP_FRAMES, sleep},
    }};
    return table;
}

art::Pose gulpDrop(int n, int frame) {
    // Keyed for 12 frames, as the gulp itself.
    constexpr int KEYED = 12;
    const double f = motion::retime(frame, GULP_FRAMES, KEYED);
    art::Pose p;
    if (n == DROP_COUNT) {
        // The last drop rests on the lower lip and sinks in.
        const double t = ease(f, 1, KEYED);
        p.x = 2 * std::sin(f * 0.9);
        p.y = MOUTH_Y + 15 - 4 * t;
        p.scaleX = p.scaleY = lerp(1, 0.75, t);
        return p;
    }
    // The others rush in from both sides, one after another, shrinking into the mouth; they keep
    // below the eyes all the way.
    static const double from[5][2] = {{-56, 10}, {56, 6}, {-52, 26}, {54, 22}, {-38, 36}};
    const int start = n - 1;
    const double t = ease(f, start, start + 7);
    const double sx = from[n - 1][0], sy = from[n - 1][1];
    const double ex = sx * 0.18, ey = MOUTH_Y + 10;
    p.x = lerp(sx, ex, t);
    p.y = lerp(sy, ey, t) - 4 * std::sin(motion::PI * t);
    p.scaleX = p.scaleY = lerp(1, 0.35, t);
    return p;
}

} // namespace art::monster
