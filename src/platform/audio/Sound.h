#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace audio {

// A sound held in memory: interleaved stereo 16-bit PCM at 44.1 kHz. Sounds are immutable once made
// and shared (std::shared_ptr<const Sound>) between the synthesiser's cache and the mixer's channels.
class Sound {
  public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = 2;

    Sound() = default;
    // Throws std::invalid_argument when the sample count is not a whole number of stereo frames.
    explicit Sound(std::vector<int16_t> interleaved);

    // Quantises float samples, times `gain`, to 16 bits (full scale ±1, clamped; rounding to nearest).
    static Sound fromFloat(std::span<const float> interleaved, float gain = 1.0f);

    std::span<const int16_t> samples() const { return samples_; }
    std::size_t frameCount() const { return samples_.size() / CHANNELS; }
    bool empty() const { return samples_.empty(); }
    double lengthMs() const { return framesToMs(static_cast<double>(frameCount())); }

    static double framesToMs(double frames) { return frames * 1000.0 / SAMPLE_RATE; }
    static double msToFrames(double ms) { return ms * SAMPLE_RATE / 1000.0; }

  private:
    std::vector<int16_t> samples_;
};

} // namespace audio
