#pragma once

#include "platform/audio/AudioDevice.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace audio {

// A device with no output, for tests and machines without sound. Time passes only when the owner
// advances it, which renders that many frames from the source in device-sized blocks.
class NullAudioDevice : public AudioDevice {
  public:
    static constexpr std::size_t BLOCK_FRAMES = 512;

    bool open(AudioSource& source) override;
    void close() override;
    bool isOpen() const override { return source_ != nullptr; }

    // Makes later open calls fail, as on a machine whose sound device cannot be opened.
    void setFailOpen(bool fail) { failOpen_ = fail; }

    // Renders `frames` frames; the samples are kept in lastOutput until the next advance.
    void advanceFrames(std::size_t frames);
    // Renders the frames that `ms` milliseconds take, carrying fractions of a frame over to the next call.
    void advanceMs(double ms);

    const std::vector<float>& lastOutput() const { return output_; }
    uint64_t framesRendered() const { return framesRendered_; }
    int openCalls() const { return openCalls_; }
    int closeCalls() const { return closeCalls_; }

  private:
    AudioSource* source_ = nullptr;
    bool failOpen_ = false;
    std::vector<float> output_;
    double pendingFrames_ = 0.0;
    uint64_t framesRendered_ = 0;
    int openCalls_ = 0;
    int closeCalls_ = 0;
};

} // namespace audio
