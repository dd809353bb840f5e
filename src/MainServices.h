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
class LocalStore;
class UsageTracker;
} // namespace sys

// What the program (or a test) hands to Main alone: the devices it drives itself and the factories of
// what it makes. The services the whole run shares (timers, tweens, random source, links) are in the
// run's context instead. Every pointer must outlive Main; the mixer and the cursors may be none.
struct MainServices {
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
