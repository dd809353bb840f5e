#pragma once

#include "platform/audio/Instrument.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace audio {

// Renders single voices (mono, 44.1 kHz) for the synthesiser. Keeps its buffers between calls, so a
// song's thousands of notes cost no allocation once the longest has been seen.
class VoiceRenderer {
  public:
    // Renders a voice held for holdFrames and then released; returns its length (hold plus release).
    // The samples stay in data() until the next call. The envelope's gain is applied, the instrument's
    // gain and the velocity are not (the caller folds them into its pan gains).
    std::size_t render(const Instrument& instrument, double frequency, std::size_t holdFrames, uint32_t seed);

    const float* data() const { return voice_.data(); }

    // The release in frames, as render uses it.
    static std::size_t releaseFrames(const Instrument& instrument);
    // How many frames of a voice held for holdFrames render makes (and how many of them are held).
    static std::size_t length(const Instrument& instrument, std::size_t holdFrames,
                              std::size_t* held = nullptr);

  private:
    std::vector<float> voice_;
    std::vector<float> second_; // the detuned oscillator
};

} // namespace audio
