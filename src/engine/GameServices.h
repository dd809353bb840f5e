#pragma once
#include <functional>
#include <memory>
#include <string>

class ArtCache;
class Level;

namespace app {
class NativeCursors;
}
namespace audio {
class Mixer;
}
namespace sys {
class Analytics;
class Links;
class LocalStore;
class TimerService;
class UsageTracker;
} // namespace sys
namespace tween {
class TweenEngine;
}

// The platform services the game runs on, made by the program (or a test) and handed to Main. Every
// pointer must outlive Main; the mixer may be none (no sound).
struct GameServices {
    sys::TimerService* timers = nullptr;
    tween::TweenEngine* tweens = nullptr;
    const sys::Links* links = nullptr;
    app::NativeCursors* cursors = nullptr;
    audio::Mixer* mixer = nullptr;
    sys::UsageTracker* usageTracker = nullptr;
    // Opens the local-store record of that name (the progress record).
    std::function<std::unique_ptr<sys::LocalStore>(const std::string& name)> openRecord;
    // The analytics client, made when the game begins.
    std::function<std::unique_ptr<sys::Analytics>()> createAnalytics;
    // The art cache with its pre-render loader, made with the pre-render screen.
    std::function<std::unique_ptr<ArtCache>()> createArtCache;
    // The level of a catalogue index; none: a GameLevel.
    std::function<std::shared_ptr<Level>(int levelIndex)> createLevel;
};
