#include "platform/audio/Mixer.h"
#include "platform/audio/Mixdown.h"
#include "platform/audio/NullAudioDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace audio;

namespace {

// A sound whose left sample at frame f is f mod 16384 and whose right sample is its negative, so the
// mixed output tells exactly which frame was played.
std::shared_ptr<const Sound> rampSound(std::size_t frames) {
    std::vector<int16_t> s(2 * frames);
    for (std::size_t f = 0; f < frames; ++f) {
        s[2 * f] = static_cast<int16_t>(f % 16384);
        s[2 * f + 1] = static_cast<int16_t>(-static_cast<int>(f % 16384));
    }
    return std::make_shared<const Sound>(std::move(s));
}

std::shared_ptr<const Sound> constantSound(std::size_t frames, int16_t value) {
    return std::make_shared<const Sound>(std::vector<int16_t>(2 * frames, value));
}

struct MixerFixture : ::testing::Test {
    NullAudioDevice* device = nullptr;
    std::unique_ptr<Mixer> mixer;

    void SetUp() override {
        auto d = std::make_unique<NullAudioDevice>();
        device = d.get();
        mixer = std::make_unique<Mixer>(std::move(d));
    }
    float left(std::size_t frame) const { return device->lastOutput()[2 * frame]; }
    float right(std::size_t frame) const { return device->lastOutput()[2 * frame + 1]; }
};

constexpr float UNIT = 1.0f / 32768.0f;

} // namespace

TEST_F(MixerFixture, PlaysFromTheStartOffsetAndReportsThePosition) {
    auto sound = rampSound(44100); // one second
    struct Case {
        double startMs;
        std::size_t firstFrame;
    };
    for (Case c : {Case{0, 0}, Case{250, 11025}, Case{10.01, 441}, Case{999, 44056}}) {
        SCOPED_TRACE(c.startMs);
        auto ch = mixer->play(sound, c.startMs);
        ASSERT_TRUE(ch);
        EXPECT_NEAR(ch->position(), c.startMs, 0.02);
        device->advanceFrames(20);
        for (std::size_t f = 0; f < 20 && c.firstFrame + f < 44100; ++f) {
            const float expected = static_cast<float>((c.firstFrame + f) % 16384) * UNIT;
            ASSERT_FLOAT_EQ(left(f), expected);
            ASSERT_FLOAT_EQ(right(f), -expected);
        }
        if (c.firstFrame + 20 < 44100) {
            EXPECT_NEAR(ch->position(), Sound::framesToMs(c.firstFrame + 20), 1e-9);
        }
        ch->stop();
        device->advanceFrames(SLEW_FRAMES);
    }
}

TEST_F(MixerFixture, AFailedStartReturnsNoneAndSaysWhy) {
    auto sound = rampSound(4410); // 100 ms
    struct Case {
        const char* what;
        std::shared_ptr<const Sound> sound;
        double startMs;
        Mixer::Failure failure;
    };
    const Case cases[] = {
        {"no sound", nullptr, 0, Mixer::Failure::NO_SOUND},
        {"empty sound", std::make_shared<const Sound>(), 0, Mixer::Failure::NO_SOUND},
        {"negative offset", sound, -1, Mixer::Failure::BAD_OFFSET},
        {"offset not a number", sound, std::nan(""), Mixer::Failure::BAD_OFFSET},
        {"infinite offset", sound, INFINITY, Mixer::Failure::BAD_OFFSET},
        {"offset at the end", sound, 100, Mixer::Failure::BAD_OFFSET},
        {"offset past the end", sound, 5000, Mixer::Failure::BAD_OFFSET},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(mixer->play(c.sound, c.startMs), nullptr);
        EXPECT_EQ(mixer->lastFailure(), c.failure);
    }
    EXPECT_EQ(mixer->busyChannels(), 0);
    EXPECT_TRUE(mixer->play(sound, 99.9)); // the last frame is still a valid start
}

TEST_F(MixerFixture, AllChannelsBusyFailsUntilOneIsFree) {
    auto sound = rampSound(44100);
    std::vector<std::shared_ptr<Channel>> channels;
    for (int i = 0; i < Mixer::MAX_CHANNELS; ++i)
        channels.push_back(mixer->play(sound));
    for (auto& c : channels)
        ASSERT_TRUE(c);
    EXPECT_EQ(mixer->play(sound), nullptr);
    EXPECT_EQ(mixer->lastFailure(), Mixer::Failure::NO_FREE_CHANNEL);

    // A stopped channel that is still fading out is given to the next sound at once.
    channels[7]->stop();
    EXPECT_TRUE(mixer->play(sound));
    EXPECT_EQ(mixer->play(sound), nullptr);

    // A sound that has played out frees its channel even before its end event is polled.
    auto shortSound = rampSound(100);
    channels[3]->stop();
    auto shortOne = mixer->play(shortSound);
    ASSERT_TRUE(shortOne);
    device->advanceFrames(200);
    EXPECT_TRUE(mixer->play(sound));
}

TEST(MixerDevice, NoDeviceMeansEveryPlayFails) {
    auto d = std::make_unique<NullAudioDevice>();
    d->setFailOpen(true);
    Mixer mixer(std::move(d));
    EXPECT_EQ(mixer.play(rampSound(100)), nullptr);
    EXPECT_EQ(mixer.lastFailure(), Mixer::Failure::NO_DEVICE);
    EXPECT_EQ(mixer.pollEvents(), 0);
}

TEST(MixerDevice, AHandleOutlivesItsMixer) {
    auto d = std::make_unique<NullAudioDevice>();
    NullAudioDevice* device = d.get();
    std::shared_ptr<Channel> survivor;
    {
        Mixer mixer(std::move(d));
        EXPECT_EQ(device->openCalls(), 1);
        survivor = mixer.play(rampSound(44100), 500);
        device->advanceFrames(441);
        EXPECT_EQ(device->closeCalls(), 0);
        // The device is owned by the mixer; look at it before it goes.
        EXPECT_EQ(device->framesRendered(), 441u);
    }
    // The handle outlives the mixer: it keeps its last position and ignores changes.
    ASSERT_TRUE(survivor);
    EXPECT_FALSE(survivor->playing());
    EXPECT_NEAR(survivor->position(), 510.0, 1e-9);
    survivor->setVolume(1.5);
    survivor->stop();
    survivor->stop();
}

TEST_F(MixerFixture, EndEventsArriveOnlyWhenPolledInTheOrderSoundsEnded) {
    std::vector<std::string> log;
    auto a = mixer->play(rampSound(441 * 30)); // 300 ms
    auto b = mixer->play(rampSound(441 * 10)); // 100 ms
    auto c = mixer->play(rampSound(441 * 20)); // 200 ms
    a->onEnd([&](Channel&) { log.push_back("a"); });
    b->onEnd([&](Channel&) { log.push_back("b"); });
    c->onEnd([&](Channel&) { log.push_back("c"); });

    device->advanceMs(150);
    EXPECT_TRUE(log.empty()); // the audio thread only queues
    EXPECT_EQ(mixer->pollEvents(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
    EXPECT_FALSE(b->playing());
    EXPECT_DOUBLE_EQ(b->position(), 100.0);

    device->advanceMs(500);
    EXPECT_EQ(mixer->pollEvents(), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(mixer->pollEvents(), 0); // each event once
    EXPECT_EQ(mixer->busyChannels(), 0);
}

TEST_F(MixerFixture, StoppedChannelsSendNoEndEvent) {
    int ends = 0;
    auto sound = rampSound(441);
    auto early = mixer->play(sound);
    early->onEnd([&](Channel&) { ++ends; });
    early->stop();
    early->stop(); // harmless twice

    // Stopped after it played out on the audio thread but before the poll.
    auto late = mixer->play(sound);
    late->onEnd([&](Channel&) { ++ends; });
    device->advanceMs(20);
    const double where = late->position();
    late->stop();
    EXPECT_DOUBLE_EQ(late->position(), where);

    device->advanceMs(20);
    EXPECT_EQ(mixer->pollEvents(), 0);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(mixer->busyChannels(), 0);
}

TEST_F(MixerFixture, AnEndHandlerCanStartTheNextSound) {
    // The music and looping effects chain sounds this way: the handler plays again.
    auto sound = rampSound(441);
    std::shared_ptr<Channel> current = mixer->play(sound);
    int plays = 1;
    std::function<void(Channel&)> again = [&](Channel&) {
        if (plays == 3) return;
        ++plays;
        current = mixer->play(sound);
        current->onEnd(again);
    };
    current->onEnd(again);
    for (int frame = 0; frame < 10; ++frame) {
        device->advanceMs(1000.0 / 30);
        mixer->pollEvents();
    }
    EXPECT_EQ(plays, 3);
    EXPECT_FALSE(current->playing());
}

TEST_F(MixerFixture, VolumeAboveOneIsLimitedSoTheMixNeverClips) {
    // Quiet material at volume 2 is doubled exactly: the limiter leaves it alone.
    auto quiet = mixer->play(constantSound(4410, 4000), 0, 2.0);
    device->advanceFrames(64);
    EXPECT_FLOAT_EQ(left(10), 8000 * UNIT);
    quiet->stop();
    device->advanceFrames(SLEW_FRAMES);

    // Three loud sounds at volume 2 would reach about 4.5 times full scale.
    std::vector<std::shared_ptr<Channel>> loud;
    for (int i = 0; i < 3; ++i)
        loud.push_back(mixer->play(rampSound(44100), 100.0 * i, 2.0));
    auto square = std::vector<int16_t>(2 * 44100);
    for (std::size_t f = 0; f < 44100; ++f)
        square[2 * f] = square[2 * f + 1] = (f / 50) % 2 ? 25000 : -25000;
    loud.push_back(mixer->play(std::make_shared<const Sound>(std::move(square)), 0, 2.0));
    device->advanceMs(800);
    float peak = 0.0f;
    for (float s : device->lastOutput())
        peak = std::max(peak, std::fabs(s));
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.9f); // limited, not muted
}

TEST_F(MixerFixture, VolumeAndPanAreClampedAndRampedWithoutSteps) {
    auto ch = mixer->play(constantSound(44100, 8000), 0, 0.5);
    ch->setVolume(7.0);
    EXPECT_DOUBLE_EQ(ch->volume(), 2.0);
    ch->setVolume(std::nan(""));
    EXPECT_DOUBLE_EQ(ch->volume(), 0.0);
    ch->setVolume(1.0);
    ch->setPan(-3.0);
    EXPECT_DOUBLE_EQ(ch->pan(), -1.0);
    device->advanceFrames(4 * SLEW_FRAMES);
    // The gain moves to its new value gradually, then holds: left full, right silent.
    float biggestStep = 0.0f;
    for (std::size_t f = 1; f < 4 * SLEW_FRAMES; ++f)
        biggestStep = std::max(biggestStep, std::fabs(right(f) - right(f - 1)));
    EXPECT_LT(biggestStep, 8000 * UNIT / 32);
    EXPECT_FLOAT_EQ(left(4 * SLEW_FRAMES - 1), 8000 * UNIT);
    EXPECT_FLOAT_EQ(right(4 * SLEW_FRAMES - 1), 0.0f);
}

TEST_F(MixerFixture, StopFadesOutWithinAFewMilliseconds) {
    auto ch = mixer->play(constantSound(44100, 16000));
    device->advanceFrames(100);
    ch->stop();
    device->advanceFrames(2 * SLEW_FRAMES);
    EXPECT_GT(left(0), 0.0f);
    EXPECT_LT(left(0), 16000 * UNIT);
    EXPECT_FLOAT_EQ(left(SLEW_FRAMES + 10), 0.0f);
    EXPECT_EQ(mixer->busyChannels(), 0);
}

TEST_F(MixerFixture, ALoopingChannelWrapsWithoutAGapOrAnEndEvent) {
    int ends = 0;
    auto ch = mixer->play(rampSound(1000), 0);
    ch->onEnd([&](Channel&) { ++ends; });
    ch->setLooping(true);
    device->advanceFrames(2500);
    for (std::size_t f = 0; f < 2500; ++f)
        ASSERT_FLOAT_EQ(left(f), static_cast<float>(f % 1000) * UNIT);
    EXPECT_NEAR(ch->position(), Sound::framesToMs(500), 1e-9);
    EXPECT_EQ(mixer->pollEvents(), 0);

    ch->setLooping(false); // plays on to the end of the current pass
    device->advanceFrames(1000);
    EXPECT_EQ(mixer->pollEvents(), 1);
    EXPECT_EQ(ends, 1);
}
