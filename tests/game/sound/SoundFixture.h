#pragma once

#include "art/Library.h"
#include "game/sound/SoundManager.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/tween/TweenEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A sound manager on the null audio device, with a small library: three two-second tracks and a few
// effects of known lengths. Time passes only through advance().
struct SoundFixture : ::testing::Test {
    static constexpr double TRACK_MS = 2000;

    audio::NullAudioDevice* device = nullptr;
    std::unique_ptr<audio::Mixer> mixer;
    tween::TweenEngine tweens;
    art::Library library;
    std::deque<int> draws; // what the random source gives, in order (0 once empty)
    std::unique_ptr<SoundManager> manager;

    static art::SymbolDefinition sound(const std::string& name, double ms, int16_t value) {
        art::SymbolDefinition d;
        d.name = name;
        d.kind = art::SymbolKind::Sound;
        const auto frames = static_cast<std::size_t>(audio::Sound::msToFrames(ms));
        d.makeSound = [frames, value] { return audio::Sound(std::vector<int16_t>(2 * frames, value)); };
        return d;
    }

    void SetUp() override {
        for (int i = 1; i <= 3; ++i)
            library.add(sound("SoundTrack" + std::to_string(i), TRACK_MS, static_cast<int16_t>(1000 * i)));
        library.add(sound("SwitchSound", 100, 500));
        library.add(sound("FireSound", 300, 400));
        library.add(sound("TinySound", 20, 300));
        openMixer(false);
    }

    void openMixer(bool failing) {
        auto d = std::make_unique<audio::NullAudioDevice>();
        d->setFailOpen(failing);
        device = d.get();
        mixer = std::make_unique<audio::Mixer>(std::move(d));
    }

    void start() {
        manager = std::make_unique<SoundManager>(
            *mixer, tweens,
            [this](int) {
                if (draws.empty()) return 0;
                const int r = draws.front();
                draws.pop_front();
                return r;
            },
            library);
    }

    // Plays `ms` of audio, then delivers the end events of the frame.
    void advance(double ms) {
        device->advanceMs(ms);
        mixer->pollEvents();
    }

    // Which track is the current one (0 to 2), or -1.
    int playingTrack() const {
        for (int i = 0; i < SoundManager::TRACK_COUNT; ++i)
            if (manager->currentSound() && manager->currentSound() == manager->track(i)) return i;
        return -1;
    }

    double position() const { return manager->currentChannel() ? manager->currentChannel()->position() : -1; }

    // The lengths in ms of the effects sounding now, in the order they started, and whether each loops.
    std::vector<std::pair<double, bool>> sounding() const {
        std::vector<std::pair<double, bool>> out;
        for (const auto& fx : manager->fxChannels())
            if (fx->isLive()) out.push_back({std::round(fx->sound()->lengthMs()), fx->isLooping()});
        return out;
    }
};
