#include "platform/audio/Sound.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace audio {

Sound::Sound(std::vector<int16_t> interleaved) : samples_(std::move(interleaved)) {
    if (samples_.size() % CHANNELS != 0)
        throw std::invalid_argument("audio::Sound: an odd number of samples is not a stereo sound");
}

Sound Sound::fromFloat(std::span<const float> interleaved) {
    if (interleaved.size() % CHANNELS != 0)
        throw std::invalid_argument("audio::Sound: an odd number of samples is not a stereo sound");
    std::vector<int16_t> out(interleaved.size());
    for (std::size_t i = 0; i < interleaved.size(); ++i) {
        float v = interleaved[i];
        // NaN compares false everywhere; map it to silence rather than to an arbitrary integer.
        if (!(v == v)) v = 0.0f;
        v = std::clamp(v, -1.0f, 1.0f) * 32767.0f;
        out[i] = static_cast<int16_t>(std::lrint(v));
    }
    return Sound(std::move(out));
}

} // namespace audio
