#pragma once

#include <cstddef>

namespace audio {

// A peak limiter for the final mix. Attack is instant, so no output sample ever exceeds the ceiling;
// the gain recovers smoothly afterwards. Below the ceiling the signal passes unchanged (gain exactly 1).
class Limiter {
  public:
    static constexpr float CEILING = 0.98f;
    static constexpr float RELEASE_MS = 80.0f;

    // Processes interleaved stereo in place.
    void process(float* interleaved, std::size_t frames);

    float gain() const { return gain_; }
    void reset() { gain_ = 1.0f; }

  private:
    float gain_ = 1.0f;
};

} // namespace audio
