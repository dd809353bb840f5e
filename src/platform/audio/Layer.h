#pragma once

#include "platform/audio/Instrument.h"

namespace audio {

// One voice of an effect: an instrument sounding at a frequency from `start` for `hold` seconds,
// then released.
struct Layer {
    Instrument instrument{};
    float frequency = 440.0f; // Hz (ignored by pure noise)
    double start = 0.0;       // seconds
    double hold = 0.1;        // seconds
    float velocity = 1.0f;
};

} // namespace audio
