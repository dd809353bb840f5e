#pragma once

#include "game/sound/SoundData.h"
#include "platform/audio/Mixer.h"
#include "platform/tween/Lifetime.h"
#include "platform/tween/TweenEngine.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace art {
class Library;
}

// The music and the sound effects of the game. Music is one of three tracks played in menu mode or
// level mode: every change of mode starts the next track with a short fade-in, and a track that ends
// is followed by one picked at random. Effects are sounds of the asset library played by name.
// One manager lives for the whole run from the start of the intro; the shell reaches it through
// instance(). Everything here runs on the frame loop: music and loops advance only on the mixer's
// end events (Mixer::pollEvents), the fade-in on the tween engine.
class SoundManager {
  public:
    // A whole number from 0 to n - 1 (the game's shared random source).
    using RandomInt = std::function<int(int n)>;
    // Called after effects were switched by the player, with the new setting; the shell passes it on
    // to onSoundChange of every live object of the running level.
    using SoundChangeHandler = std::function<void(bool effectsOn)>;

    static constexpr int TRACK_COUNT = 3;
    static constexpr double DTIME_MS = 50;      // offset at which every music start begins
    static constexpr double FADE_FROM = 0.001;  // a started track fades in from here...
    static constexpr double MUSIC_VOLUME = 0.7; // ...to here
    static constexpr double FADE_SECONDS = 0.3;
    static constexpr double FOLLOW_UP_VOLUME = 1.0; // a random track after a track end: no fade
    static constexpr double DEFAULT_VOLUME = -1;    // addFx: the sound's own level

    // Makes the three tracks (SoundTrack1 to SoundTrack3 of the library), starts the menu music and
    // becomes instance(). The mixer, the tween engine and the library must outlive the manager.
    SoundManager(audio::Mixer& mixer, tween::TweenEngine& tweens, RandomInt getInt,
                 const art::Library& library);
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;
    // Stops the music and every effect.
    ~SoundManager();

    // The one manager of the run; none before it is made.
    static SoundManager* instance() { return instance_; }

    // Switches the music to menu mode (true) or level mode. Without `force` a call for the current
    // mode does nothing; the music toggle forces it to restart the music.
    void setRandomSound(bool isMenu, bool force = false);
    // Starts a track now, faded in; none silences the music and remembers the track and position.
    void setSound(std::shared_ptr<const audio::Sound> track);
    // The effects switch: off stops every effect at once.
    void setFx(bool on);
    // Plays the effect of that sound class once, at `volume` (0 to 2) or the sound's own level.
    // Returns its handle, or none when effects are off, the class is unknown or no channel is free.
    std::shared_ptr<SoundData> addFx(const std::string& soundClass, double volume = DEFAULT_VOLUME);

    // The volume of the current music channel, 0 when there is none. Writing exactly 0 also stops
    // the channel (it stays the current one).
    double volume() const;
    void setVolume(double volume);

    // The clicks of the two toggles (SoundButton). Music off remembers the track and its position;
    // music on resumes it (in the same mode) or starts the next track.
    void switchMusic(bool on);
    // Sets the effects switch, then tells the running level (see SoundChangeHandler).
    void switchEffects(bool on);
    void setSoundChangeHandler(SoundChangeHandler handler) { soundChangeHandler_ = std::move(handler); }

    bool musicOn() const { return musicOn_; }
    bool fxOn() const { return fxOn_; }
    bool isMenu() const { return isMenu_; }
    // A mode switch plays track currentSoundIndex mod 3 and then adds 1.
    int currentSoundIndex() const { return currentSoundIndex_; }
    // The track and position remembered by music off; -1 for none.
    double pausePos() const { return pausePos_; }
    int pauseChannel() const { return pauseChannel_; }
    double dtime() const { return DTIME_MS; }
    const std::shared_ptr<audio::Channel>& currentChannel() const { return currentChannel_; }
    const std::shared_ptr<const audio::Sound>& currentSound() const { return currentSound_; }
    const std::shared_ptr<const audio::Sound>& track(int index) const { return tracks_.at(index); }
    // The handles that may still sound; finished ones are dropped as new effects start.
    const std::vector<std::shared_ptr<SoundData>>& fxChannels() const { return fxChannels_; }

  private:
    friend class SoundData;

    // Plays an effect's sound from its start; none when no channel was given.
    std::shared_ptr<audio::Channel> playEffect(const std::shared_ptr<const audio::Sound>& sound,
                                               std::optional<double> volume);
    std::shared_ptr<const audio::Sound> cachedSound(const std::string& soundClass);
    std::shared_ptr<audio::Channel> startTrack(const std::shared_ptr<const audio::Sound>& track,
                                               double offsetMs, double volume);
    void onTrackEnd(audio::Channel& ended);
    // Stops the current channel, stops listening to it and drops it (the current sound stays).
    void dropChannel();
    void fadeIn();
    void pruneFinishedFx();

    static SoundManager* instance_;

    audio::Mixer& mixer_;
    tween::TweenEngine& tweens_;
    RandomInt getInt_;
    const art::Library& library_;
    tween::Lifetime life_; // the fade's target
    std::optional<tween::TweenEngine::Id> fade_;

    std::array<std::shared_ptr<const audio::Sound>, TRACK_COUNT> tracks_;
    int currentSoundIndex_ = 0;
    std::shared_ptr<audio::Channel> currentChannel_;
    std::shared_ptr<const audio::Sound> currentSound_;
    bool musicOn_ = true;
    bool fxOn_ = true;
    bool isMenu_ = false;
    double pausePos_ = -1;
    int pauseChannel_ = -1;
    std::shared_ptr<const audio::Sound> pendingTrack_;

    std::vector<std::shared_ptr<SoundData>> fxChannels_;
    std::vector<std::pair<std::string, std::shared_ptr<const audio::Sound>>> cachedSounds_;
    std::set<std::string> reportedUnknown_;
    SoundChangeHandler soundChangeHandler_;
};
