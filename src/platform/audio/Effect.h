#pragma once

#include "platform/audio/Layer.h"

#include <cstdint>
#include <vector>

namespace audio {

// A sound effect: layers of voices mixed together.
struct Effect {
    std::vector<Layer> layers;
    // Seconds. 0 = until the last layer's release ends (or, when looping, the last hold ends).
    // A shorter length than the layers need cuts them with a short fade.
    double length = 0.0;
    // A looping effect's tails continue at its start (see Song::loop). A layer whose hold ends at the
    // loop's end and whose attack equals its release therefore crossfades across the seam.
    bool loop = false;
    float peak = 0.9f; // the loudest sample is scaled to this; 0 keeps the raw level
    uint32_t seed = 1;
};

} // namespace audio
