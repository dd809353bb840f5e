#pragma once

#include "platform/audio/Sound.h"

#include <string>

namespace audio {

// Writes sounds as WAV files: 16-bit PCM, stereo, 44.1 kHz, for listening to and checking with tools.
class WavWriter {
  public:
    // Returns an empty string on success, otherwise what went wrong.
    static std::string write(const Sound& sound, const std::string& path);
};

} // namespace audio
