#pragma once

#include "platform/audio/AudioDevice.h"

#include <cstdint>

namespace audio {

// The sound card through SDL2. SDL converts our 44.1 kHz stereo float stream to whatever the hardware
// wants. When no device can be opened, open writes one message to stderr and returns false.
class SdlAudioDevice : public AudioDevice {
  public:
    static constexpr int BUFFER_FRAMES = 1024; // about 23 ms of latency

    SdlAudioDevice() = default;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
    ~SdlAudioDevice() override;

    bool open(AudioSource& source) override;
    void close() override;
    bool isOpen() const override { return device_ != 0; }

  private:
    static void callback(void* user, uint8_t* stream, int bytes);

    AudioSource* source_ = nullptr;
    uint32_t device_ = 0;
    bool subsystemUp_ = false;
};

} // namespace audio
