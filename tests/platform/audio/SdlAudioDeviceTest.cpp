#include "platform/audio/SdlAudioDevice.h"
#include "platform/audio/Mixer.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace audio;

// Only failure to open is tested against SDL: a real device would make the test depend on the machine.
TEST(SdlAudioDevice, WithoutAUsableDriverTheGameRunsSilent) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    Mixer mixer(std::make_unique<SdlAudioDevice>());
    const std::string err = testing::internal::GetCapturedStderr();
    ::unsetenv("SDL_AUDIODRIVER");

    EXPECT_FALSE(mixer.device().isOpen());
    EXPECT_NE(err.find("without sound"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err; // one message, not one per call

    std::vector<int16_t> samples(200, 1000);
    EXPECT_EQ(mixer.play(std::make_shared<const Sound>(samples)), nullptr);
    EXPECT_EQ(mixer.lastFailure(), Mixer::Failure::NO_DEVICE);
    mixer.pollEvents();
}
