#pragma once

#include "platform/audio/AudioSource.h"

namespace audio {

// An output that pulls 44.1 kHz stereo float samples from a source once opened.
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    // Starts pulling from source. Returns false when no output is available; the caller then stays silent.
    virtual bool open(AudioSource& source) = 0;
    // Stops pulling; once it returns, render is not called again. Harmless when not open.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
};

} // namespace audio
