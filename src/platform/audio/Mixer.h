#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Channel.h"
#include "platform/audio/MixerCore.h"
#include "platform/audio/Sound.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace audio {

// Plays sounds into a fixed set of channels on an audio device. All members but render are for the
// frame loop's thread; render runs on the device's thread. End-of-sound events are collected from the
// audio thread and delivered by pollEvents, so handlers run on the frame loop, never on the audio thread.
class Mixer : public AudioSource {
  public:
    static constexpr int MAX_CHANNELS = MixerCore::MAX_CHANNELS;

    enum class Failure { NONE, NO_SOUND, BAD_OFFSET, NO_FREE_CHANNEL, NO_DEVICE };

    // Opens the device at once; if it cannot open, every play fails with NO_DEVICE.
    explicit Mixer(std::unique_ptr<AudioDevice> device);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer() override;

    // Starts a sound `startMs` milliseconds in. Returns none when there is no sound (or it is empty),
    // the offset is not a number, negative or at or past the end, every channel is busy, or there is
    // no device; lastFailure then says which.
    std::shared_ptr<Channel> play(std::shared_ptr<const Sound> sound, double startMs = 0.0,
                                  double volume = 1.0, double pan = 0.0);
    Failure lastFailure() const { return lastFailure_; }

    // Delivers the end events of sounds that have played out since the last call, in the order they
    // ended; returns how many.
    int pollEvents();

    // Stops every channel (no end events follow).
    void stopAll();

    // Channels that are sounding or have an end event still to deliver.
    int busyChannels() const;

    AudioDevice& device() { return *device_; }

    // AudioSource: mixes the next frames (the device's thread).
    void render(float* interleaved, std::size_t frames) override;

  private:
    struct Ended {
        uint64_t clock;
        int slot;
        std::shared_ptr<Channel> channel;
    };

    // Takes back slots the audio thread has finished with (caller holds the lock).
    void reclaim();

    std::shared_ptr<MixerCore> core_;
    std::unique_ptr<AudioDevice> device_;
    bool deviceOpen_ = false;
    Failure lastFailure_ = Failure::NONE;
    std::vector<Ended> ended_; // frame loop only
};

} // namespace audio
