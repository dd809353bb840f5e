/*
 * Mixes hand-made voices into a small float buffer and checks the samples, the voice states and
 * the clock at which each voice ended.
 */
#include "platform/audio/Mixdown.h"

#include <gtest/gtest.h>

#include <vector>

using namespace audio;

namespace {
// Converts a 16-bit sample to the float output, where 32768 would be 1.0.
constexpr float UNIT = 1.0f / 32768.0f;
}

TEST(Mixdown, SumsVoicesAndMarksTheirEnds) {
    const std::vector<int16_t> a = {1000, 2000, 3000, 4000};       // two frames
    const std::vector<int16_t> b = {100, 100, 100, 100, 100, 100}; // three frames
    Voice voices[3];
    voices[0] = {Voice::State::PLAYING, false, a.data(), 2, 0, 1.0f, 1.0f, 1.0f, 1.0f, 0};
    voices[1] = {Voice::State::PLAYING, false, b.data(), 3, 1, 0.5f, 2.0f, 0.5f, 2.0f, 0};
    voices[2] = {Voice::State::FREE, false, b.data(), 3, 0, 1.0f, 1.0f, 1.0f, 1.0f, 0};
    Limiter limiter;
    float out[8];
    mixdown(voices, limiter, out, 4, 1000);
    // The second voice adds 100 * 0.5 on the left and 100 * 2 on the right, so the first frame is
    // 1050 and 2200.
    const float expected[8] = {1050 * UNIT, 2200 * UNIT, 3050 * UNIT, 4200 * UNIT, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i)
        EXPECT_FLOAT_EQ(out[i], expected[i]) << i;
    EXPECT_EQ(voices[0].state, Voice::State::ENDED);
    EXPECT_EQ(voices[0].endClock, 1002u);
    EXPECT_EQ(voices[1].state, Voice::State::ENDED);
    // It starts at frame 1 of 3, so it also ends after two frames, at 1000 + 2.
    EXPECT_EQ(voices[1].endClock, 1002u);
    EXPECT_EQ(voices[2].state, Voice::State::FREE);
}
