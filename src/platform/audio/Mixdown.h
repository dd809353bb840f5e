#pragma once

#include "platform/audio/Limiter.h"
#include "platform/audio/Voice.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace audio {

// Gains move towards their targets by at most this much per frame, so volume changes and stops
// never step the waveform (a change from 0 to 1 takes SLEW_FRAMES frames, about 3 ms).
inline constexpr int SLEW_FRAMES = 128;

// Mixes every sounding voice into `out` (interleaved stereo, `frames` frames, overwritten) and runs the
// limiter over the result. A pure function of its arguments: voices advance their cursors; a voice that
// runs out of samples becomes ENDED (or wraps, when looping) with endClock = clock + the frame it ended
// on; a stopping voice becomes FADED once its gain has reached zero.
void mixdown(std::span<Voice> voices, Limiter& limiter, float* out, std::size_t frames, uint64_t clock);

} // namespace audio
