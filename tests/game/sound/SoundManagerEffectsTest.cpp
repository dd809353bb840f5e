#include "SoundFixture.h"

#include <optional>

namespace {

using Effects = SoundFixture;

// A world object that loops an effect while it burns, keeping to the contract of the object base:
// renewSound starts the loop when its state calls for one; onSoundChange drops the handle when effects
// go off and renews it when they come on.
struct Burner {
    bool burning = false;
    std::shared_ptr<SoundData> soundData;

    void renewSound() {
        if (!burning) return;
        if (soundData) soundData->destroy();
        soundData = SoundManager::instance()->addFx("FireSound", 2);
        if (soundData) soundData->enableLoop();
    }
    void onSoundChange(bool on) {
        if (!on && soundData) {
            soundData->destroy();
            soundData.reset();
        } else if (on && !soundData) {
            renewSound();
        }
    }
};

} // namespace

TEST_F(Effects, AnEffectPlaysFromItsStartAtTheVolumeAsked) {
    start();
    struct Case {
        double volume;
        double channelVolume;
        std::optional<double> transform;
    };
    for (Case c : {Case{-1, 1.0, std::nullopt}, Case{1.5, 1.5, 1.5}, Case{0.75, 0.75, 0.75}, Case{2, 2, 2}}) {
        SCOPED_TRACE(c.volume);
        auto fx = manager->addFx("SwitchSound", c.volume);
        ASSERT_TRUE(fx);
        ASSERT_TRUE(fx->channel());
        EXPECT_DOUBLE_EQ(fx->channel()->volume(), c.channelVolume);
        EXPECT_DOUBLE_EQ(fx->channel()->position(), 0);
        EXPECT_EQ(fx->transform(), c.transform);
        EXPECT_EQ(fx->sound(), library.sound("SwitchSound"));
        EXPECT_FALSE(fx->isDestroyed());
        EXPECT_EQ(manager->fxChannels().back(), fx);
    }
}

TEST_F(Effects, EffectsOffStopsEveryEffectAndRefusesNewOnes) {
    start();
    auto once = manager->addFx("SwitchSound");
    auto loop = manager->addFx("FireSound", 2);
    loop->enableLoop();
    auto onceChannel = once->channel(), loopChannel = loop->channel();
    advance(50);

    manager->setFx(false);
    EXPECT_FALSE(manager->fxOn());
    EXPECT_TRUE(manager->fxChannels().empty());
    for (const auto& fx : {once, loop}) {
        EXPECT_TRUE(fx->isDestroyed());
        EXPECT_EQ(fx->channel(), nullptr);
    }
    EXPECT_FALSE(onceChannel->playing());
    EXPECT_FALSE(loopChannel->playing());
    advance(50);
    EXPECT_EQ(mixer->busyChannels(), 1) << "only the music";

    EXPECT_EQ(manager->addFx("SwitchSound"), nullptr);
    EXPECT_EQ(manager->addFx("FireSound", 1.5), nullptr);
    EXPECT_TRUE(manager->fxChannels().empty());

    // Back on: new effects play, the stopped ones stay stopped.
    manager->setFx(true);
    EXPECT_EQ(mixer->busyChannels(), 1);
    EXPECT_TRUE(manager->addFx("SwitchSound"));
    // A destroyed handle is harmless to keep using.
    loop->destroy();
    loop->enableLoop();
    EXPECT_EQ(loop->channel(), nullptr);
}

TEST_F(Effects, NoHandleWithoutAChannel) {
    start();
    EXPECT_EQ(manager->addFx("NoSuchSound"), nullptr);
    EXPECT_EQ(manager->addFx("NoSuchSound", 1.2), nullptr);
    EXPECT_TRUE(manager->fxChannels().empty());

    // Every channel busy: neither a call with a volume nor one without gets a handle that would
    // look like a playing (or looping) effect.
    std::vector<std::shared_ptr<SoundData>> loops;
    for (int i = 0; i < 2 * audio::Mixer::MAX_CHANNELS; ++i) {
        auto fx = manager->addFx("FireSound");
        if (!fx) break;
        fx->enableLoop();
        loops.push_back(fx);
    }
    EXPECT_EQ(mixer->busyChannels(), audio::Mixer::MAX_CHANNELS);
    EXPECT_EQ(loops.size(), audio::Mixer::MAX_CHANNELS - 1u) << "one channel plays the music";
    EXPECT_EQ(manager->addFx("SwitchSound"), nullptr);
    EXPECT_EQ(manager->addFx("SwitchSound", 0.5), nullptr);
    EXPECT_EQ(manager->fxChannels().size(), loops.size());

    openMixer(true);
    manager.reset();
    start();
    EXPECT_EQ(manager->addFx("SwitchSound"), nullptr);
    EXPECT_EQ(manager->addFx("SwitchSound", 1.5), nullptr);
}

TEST_F(Effects, ALoopRepeatsWithoutAGapUntilDestroyed) {
    start();
    auto fx = manager->addFx("FireSound", 0.8);
    fx->enableLoop();
    auto channel = fx->channel();
    advance(1000); // more than three times the sound
    EXPECT_EQ(fx->channel(), channel);
    EXPECT_TRUE(channel->playing());
    EXPECT_DOUBLE_EQ(channel->volume(), 0.8);
    EXPECT_TRUE(fx->isLive());

    fx->destroy();
    EXPECT_TRUE(fx->isDestroyed());
    EXPECT_EQ(fx->channel(), nullptr);
    EXPECT_EQ(fx->sound(), nullptr);
    EXPECT_EQ(fx->transform(), std::nullopt);
    fx->destroy();
    advance(1000);
    EXPECT_EQ(mixer->busyChannels(), 1) << "the destroyed loop does not come back";
}

TEST_F(Effects, ALoopWhoseSoundEndedBeforeLoopingStartsAgain) {
    start();
    auto fx = manager->addFx("TinySound", 1.3);
    device->advanceMs(50); // the 20 ms sound plays out on the audio thread before the loop is asked for
    fx->enableLoop();
    mixer->pollEvents();
    ASSERT_TRUE(fx->channel());
    EXPECT_TRUE(fx->channel()->playing());
    EXPECT_DOUBLE_EQ(fx->channel()->volume(), 1.3);
    advance(200);
    EXPECT_TRUE(fx->channel()->playing());
}

TEST_F(Effects, OneShotsThatPlayedOutAreNotKept) {
    start();
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(manager->addFx("SwitchSound"));
        advance(120);
    }
    EXPECT_LE(manager->fxChannels().size(), 1u);

    // Destroyed loops go too; live ones stay.
    auto kept = manager->addFx("FireSound");
    kept->enableLoop();
    for (int i = 0; i < 50; ++i) {
        auto fx = manager->addFx("FireSound");
        fx->enableLoop();
        fx->destroy();
    }
    manager->addFx("SwitchSound");
    EXPECT_LE(manager->fxChannels().size(), 3u);
    EXPECT_NE(std::find(manager->fxChannels().begin(), manager->fxChannels().end(), kept),
              manager->fxChannels().end());
}

TEST_F(Effects, TheEffectsToggleRenewsTheLoopsOfTheLevel) {
    start();
    std::vector<Burner> objects(3);
    objects[0].burning = objects[2].burning = true;
    for (auto& o : objects)
        o.renewSound();
    bool handlerSawEffectsStopped = true;
    manager->setSoundChangeHandler([&](bool on) {
        for (auto& o : objects) {
            if (!on && o.soundData && !o.soundData->isDestroyed()) handlerSawEffectsStopped = false;
            o.onSoundChange(on);
        }
    });
    auto oneShot = manager->addFx("SwitchSound");
    ASSERT_TRUE(objects[0].soundData);
    EXPECT_EQ(objects[1].soundData, nullptr);
    EXPECT_EQ(mixer->busyChannels(), 4);

    manager->switchEffects(false);
    EXPECT_TRUE(handlerSawEffectsStopped) << "the level hears of it after every effect stopped";
    for (auto& o : objects)
        EXPECT_EQ(o.soundData, nullptr);
    advance(50);
    EXPECT_EQ(mixer->busyChannels(), 1);
    // While off, a burning object asking for its loop gets none.
    objects[0].renewSound();
    EXPECT_EQ(objects[0].soundData, nullptr);

    manager->switchEffects(true);
    for (int i : {0, 2}) {
        ASSERT_TRUE(objects[i].soundData);
        EXPECT_TRUE(objects[i].soundData->isLooping());
        EXPECT_DOUBLE_EQ(objects[i].soundData->channel()->volume(), 2);
    }
    EXPECT_EQ(objects[1].soundData, nullptr);
    EXPECT_TRUE(oneShot->isDestroyed()) << "one-shots are not replayed";
    EXPECT_EQ(mixer->busyChannels(), 3);

    // Switching on again while the loops are held makes no second handle.
    auto held = objects[0].soundData;
    manager->switchEffects(true);
    EXPECT_EQ(objects[0].soundData, held);
    EXPECT_EQ(mixer->busyChannels(), 3);
}
