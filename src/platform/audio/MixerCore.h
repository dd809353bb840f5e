#pragma once

#include "platform/audio/Limiter.h"
#include "platform/audio/Sound.h"
#include "platform/audio/Voice.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

namespace audio {

class Channel;

// The state the frame loop and the audio thread share, guarded by one mutex. The audio thread touches
// only `voices`, `limiter` and `clock`; the owners and sounds (shared pointers) are set and released on
// the frame loop alone, so the audio thread never frees memory.
struct MixerCore {
    static constexpr int MAX_CHANNELS = 32;

    std::mutex mutex;
    std::array<Voice, MAX_CHANNELS> voices{};
    std::array<std::shared_ptr<Channel>, MAX_CHANNELS> owners{};
    std::array<std::shared_ptr<const Sound>, MAX_CHANNELS> sounds{};
    Limiter limiter;
    uint64_t clock = 0; // frames rendered so far

    // Frees a slot (caller holds the mutex).
    void release(int slot) {
        voices[slot] = Voice{};
        owners[slot].reset();
        sounds[slot].reset();
    }
};

} // namespace audio
