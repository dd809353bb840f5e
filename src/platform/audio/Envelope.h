#pragma once

namespace audio {

// An ADSR envelope, times in seconds. Attack rises linearly from 0 to 1; decay falls exponentially to
// the sustain level within its time; the level holds until the note is released; release falls
// smoothly to exactly 0. A release shorter than 1 ms is played as 1 ms so a note never ends in a click.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.8f; // 0..1
    float release = 0.05f;
};

} // namespace audio
