/*
 * Builds sounds from 16-bit or float samples, refusing any count that does not fill whole stereo
 * frames.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/SampleMath.h"

#include <stdexcept>

namespace audio {

Sound::Sound(std::vector<int16_t> interleaved) : samples_(std::move(interleaved)) {
    // Tests samples_, because the parameter has already been moved from.
    if (samples_.size() % CHANNELS != 0)
        throw std::invalid_argument("audio::Sound: an odd number of samples is not a stereo sound");
}

Sound Sound::fromFloat(std::span<const float> interleaved, float gain) {
    // Checked here as well as in the constructor, so bad input fails before anything is allocated
    // or quantised.
    if (interleaved.size() % CHANNELS != 0)
        throw std::invalid_argument("audio::Sound: an odd number of samples is not a stereo sound");
    std::vector<int16_t> out(interleaved.size());
    quantise(interleaved.data(), out.data(), interleaved.size(), gain);
    return Sound(std::move(out));
}

} // namespace audio
