#pragma once

#include <cstddef>
#include <cstdint>

namespace audio {

// The state of one mixer slot as the mixing code sees it. The audio thread only reads and advances
// these fields (under the mixer's lock); handing slots out and taking them back is the frame loop's job.
struct Voice {
    enum class State : uint8_t {
        FREE,     // unused
        PLAYING,  // sounding
        STOPPING, // stopped by the frame loop, fading out over a few milliseconds to avoid a click
        FADED,    // the fade-out is over; waiting for the frame loop to take the slot back
        ENDED,    // reached the end of its sound; waiting for the frame loop to deliver the end event
    };

    State state = State::FREE;
    bool looping = false;
    const int16_t* samples = nullptr; // interleaved stereo
    std::size_t frames = 0;
    std::size_t cursor = 0;                      // next frame to play
    float gainLeft = 0.0f, gainRight = 0.0f;     // gains in use now
    float targetLeft = 0.0f, targetRight = 0.0f; // gains being ramped to
    uint64_t endClock = 0;                       // mixer clock (frames) at which the sound ended

    bool sounding() const { return state == State::PLAYING || state == State::STOPPING; }
};

} // namespace audio
