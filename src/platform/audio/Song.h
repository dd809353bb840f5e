#pragma once

#include "platform/audio/Track.h"

#include <cstdint>
#include <vector>

namespace audio {

// A piece of music: tracks played together at a tempo.
struct Song {
    double bpm = 120.0;
    std::vector<Track> tracks;
    // Length in beats; 0 = where the longest non-repeating track ends. A looping song needs it.
    double lengthBeats = 0.0;
    // A looping song is exactly lengthBeats long and the tails of notes sounding at its end continue at
    // its start, so that playing it over and over is seamless.
    bool loop = false;
    float peak = 0.9f; // the loudest sample is scaled to this; 0 keeps the raw level
    uint32_t seed = 1; // for the noise of drums
};

} // namespace audio
