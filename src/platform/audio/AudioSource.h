#pragma once

#include <cstddef>

namespace audio {

// What an audio device pulls samples from (the mixer). render may be called on the device's own thread.
class AudioSource {
  public:
    virtual ~AudioSource() = default;
    // Fills `frames` frames of interleaved stereo float samples at 44.1 kHz.
    virtual void render(float* interleaved, std::size_t frames) = 0;
};

} // namespace audio
