/*
 * Sums the voices into one block while ramping their gains, then limits the result. mixdown splits
 * the block wherever a voice reaches the end of its sound; mixSpan mixes each stretch and moves
 * the cursor. The mixer later reads the states set here to take slots back. Voices and limiter are
 * changed in place, so the caller must keep other threads off them.
 */
#include "platform/audio/Mixdown.h"

#include <algorithm>

namespace audio {

namespace {

constexpr float SAMPLE_SCALE = 1.0f / 32768.0f;
constexpr float SLEW_STEP = 1.0f / SLEW_FRAMES;

// Lands exactly on the target instead of overshooting, which the equality tests in mixSpan rely
// on. A fade from gain 1 to 0 takes 128 frames.
float approach(float value, float target) {
    if (value < target) return std::min(value + SLEW_STEP, target);
    return std::max(value - SLEW_STEP, target);
}

// Adds `frames` frames of the voice into out (the caller keeps within the sound).
void mixSpan(Voice& v, float* out, std::size_t frames) {
    const int16_t* src = v.samples + 2 * v.cursor;
    std::size_t done = 0;
    // Gains still moving: one frame at a time until they settle.
    while (done < frames && (v.gainLeft != v.targetLeft || v.gainRight != v.targetRight)) {
        v.gainLeft = approach(v.gainLeft, v.targetLeft);
        v.gainRight = approach(v.gainRight, v.targetRight);
        out[2 * done] += src[2 * done] * SAMPLE_SCALE * v.gainLeft;
        out[2 * done + 1] += src[2 * done + 1] * SAMPLE_SCALE * v.gainRight;
        ++done;
    }
    if (v.state == Voice::State::STOPPING && v.gainLeft == 0.0f && v.gainRight == 0.0f) {
        v.cursor += done;
        v.state = Voice::State::FADED;
        return; // nothing more to hear
    }
    const float gl = v.gainLeft * SAMPLE_SCALE;
    const float gr = v.gainRight * SAMPLE_SCALE;
    for (std::size_t i = done; i < frames; ++i) {
        out[2 * i] += src[2 * i] * gl;
        out[2 * i + 1] += src[2 * i + 1] * gr;
    }
    v.cursor += frames;
}

} // namespace

void mixdown(std::span<Voice> voices, Limiter& limiter, float* out, std::size_t frames, uint64_t clock) {
    std::fill(out, out + 2 * frames, 0.0f);
    for (Voice& v : voices) {
        std::size_t at = 0;
        while (at < frames && v.sounding()) {
            const std::size_t n = std::min(frames - at, v.frames - v.cursor);
            mixSpan(v, out + 2 * at, n);
            if (v.state == Voice::State::FADED) break;
            at += n;
            if (v.cursor < v.frames) continue;
            // Tested before looping, so a stopped loop does not start over when its samples run
            // out during the fade.
            if (v.state == Voice::State::STOPPING) {
                v.state = Voice::State::FADED;
            } else if (v.looping) {
                v.cursor = 0;
            } else {
                v.state = Voice::State::ENDED;
                // With clock 1000 and 100 frames left in the sound, the voice ends at 1100,
                // whatever the block size.
                v.endClock = clock + at;
            }
        }
    }
    limiter.process(out, frames);
}

} // namespace audio
