/*
 * Plays one music track at a time, and sound effects beside it, through one mixer. Music changes
 * pass from setRandomSound or switchMusic to setSound, which remembers or uses up a pause position
 * and starts a channel that fades in; when a track ends by itself, onTrackEnd starts a randomly
 * chosen one. Effects start in addFx, which shares each handle with fxChannels_ so that setFx can
 * stop it later.
 */
#include "game/sound/SoundManager.h"

#include "art/Library.h"
#include "platform/tween/TweenDef.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

SoundManager* SoundManager::instance_ = nullptr;

namespace {

// Brings a value into 0 to n - 1 for positive n. The C++ remainder keeps the sign: -1 % 4 is -1,
// which becomes 3 here.
int positiveMod(int value, int n) {
    return ((value % n) + n) % n;
}

} // namespace

SoundManager::SoundManager(audio::Mixer& mixer, tween::TweenEngine& tweens, RandomInt getInt,
                           const art::Library& library)
    : mixer_(mixer), tweens_(tweens), getInt_(std::move(getInt)), library_(library) {
    for (int i = 0; i < TRACK_COUNT; ++i) {
        const std::string name = "SoundTrack" + std::to_string(i + 1);
        try {
            tracks_[i] = library_.sound(name);
        } catch (const std::exception& e) {
            // An empty track never gets a channel: the music stays silent where it would play.
            std::fprintf(stderr, "sound: the music track %s cannot be made: %s\n", name.c_str(), e.what());
            tracks_[i] = std::make_shared<const audio::Sound>();
        }
    }
    setRandomSound(true);
    // Set last, so that a constructor that throws leaves no pointer to a half-made manager.
    instance_ = this;
}

SoundManager::~SoundManager() {
    // A manager made later may have taken the pointer over; that one must stay.
    if (instance_ == this) instance_ = nullptr;
    life_.end();
    dropChannel();
    // Owners may still hold these handles; destroy() also clears their pointer to this manager.
    for (auto& handle : fxChannels_) {
        handle->destroy();
    }
}

// Takes the track at currentSoundIndex_ and moves the index on. If music is on and a paused track
// is remembered, that track is chosen again and pausePos_ is left for setSound; otherwise the
// remembered pause is dropped. Asking for the current mode again does nothing unless forced.
void SoundManager::setRandomSound(bool isMenu, bool force) {
    if (isMenu == isMenu_ && !force) return;
    if (musicOn_ && pauseChannel_ != -1) {
        currentSoundIndex_ = pauseChannel_;
        pauseChannel_ = -1;
    } else {
        pauseChannel_ = -1;
        pausePos_ = -1;
    }
    isMenu_ = isMenu;
    setVolume(0);
    const auto track = tracks_[positiveMod(currentSoundIndex_, TRACK_COUNT)];
    ++currentSoundIndex_;
    dropChannel();
    setSound(track);
}

// A null track is the request to pause. While music is off the track is only noted and no channel
// starts.
void SoundManager::setSound(std::shared_ptr<const audio::Sound> track) {
    pendingTrack_ = std::move(track);
    if (!musicOn_) return;
    if (currentChannel_ && !pendingTrack_) {
        pausePos_ = currentChannel_->position();
        // The index already stands one past the playing track: once track 0 has started it is 1,
        // so 0 is remembered.
        pauseChannel_ = positiveMod(currentSoundIndex_ - 1, TRACK_COUNT);
    }
    dropChannel();
    currentSound_.reset();
    if (pendingTrack_) {
        const double offset = DTIME_MS + (pausePos_ >= 0 ? pausePos_ : 0);
        // A remembered position serves one start only; -1 means there is none.
        pausePos_ = -1;
        currentChannel_ = startTrack(pendingTrack_, offset, FADE_FROM);
        if (currentChannel_) {
            currentSound_ = pendingTrack_;
            fadeIn();
        }
    }
    pendingTrack_.reset();
}

std::shared_ptr<audio::Channel> SoundManager::startTrack(const std::shared_ptr<const audio::Sound>& track,
                                                         double offsetMs, double volume) {
    if (!track || track->empty()) return nullptr;
    // The mixer refuses an offset at or past the end. The tracks loop seamlessly, so a position
    // remembered in a track's last moments carries on from its start instead.
    const auto frames = static_cast<double>(track->frameCount());
    // Compared in whole frames: in a track of 1000 frames, a start at frame 1010 becomes frame 10.
    const double frame = std::round(audio::Sound::msToFrames(offsetMs));
    if (frame >= frames) offsetMs = audio::Sound::framesToMs(std::fmod(frame, frames));
    auto channel = mixer_.play(track, offsetMs, volume);
    // The callback holds a bare pointer to the manager, so dropChannel must clear it before the
    // manager goes.
    if (channel) channel->onEnd([this](audio::Channel& ended) { onTrackEnd(ended); });
    return channel;
}

void SoundManager::onTrackEnd(audio::Channel& ended) {
    if (currentChannel_.get() != &ended) return;
    // This leaves currentSound_ set, which the next test needs to tell whether a track was
    // playing.
    dropChannel();
    if (!currentSound_ || !musicOn_) {
        currentSound_.reset();
        return;
    }
    const int r = positiveMod(getInt_ ? getInt_(1000) : 0, 1000);
    const auto track = tracks_[r % TRACK_COUNT];
    currentChannel_ = startTrack(track, DTIME_MS, FOLLOW_UP_VOLUME);
    currentSound_ = currentChannel_ ? track : nullptr;
    // One past the chosen number, as setRandomSound leaves it, so that a later pause finds this
    // track again.
    currentSoundIndex_ = r + 1;
}

void SoundManager::dropChannel() {
    // The fade goes first, since its setter writes to whatever channel is current and would
    // otherwise change the volume of the next track. The end callback is cleared before the stop,
    // so that stopping is not taken for the track's own end.
    if (fade_) {
        tweens_.kill(*fade_);
        fade_.reset();
    }
    if (!currentChannel_) return;
    currentChannel_->onEnd(nullptr);
    currentChannel_->stop();
    currentChannel_.reset();
}

void SoundManager::fadeIn() {
    setVolume(FADE_FROM);
    fade_ =
        tweens_.start(tween::TweenDef(life_.target(), FADE_SECONDS)
                          .to([this] { return volume(); }, [this](double v) { setVolume(v); }, MUSIC_VOLUME));
}

double SoundManager::volume() const {
    return currentChannel_ ? currentChannel_->volume() : 0.0;
}

void SoundManager::setVolume(double volume) {
    if (!currentChannel_) return;
    currentChannel_->setVolume(volume);
    if (volume == 0) currentChannel_->stop();
}

void SoundManager::switchMusic(bool on) {
    if (on == musicOn_) return;
    if (on) {
        // Must come before the call below, which resumes the remembered track and starts a channel
        // only while music is on. The call is forced because the mode has not changed.
        musicOn_ = true;
        setRandomSound(isMenu_, true);
    } else {
        // While music is still on, so that the track and its position are remembered.
        setSound(nullptr);
        musicOn_ = false;
    }
}

void SoundManager::setFx(bool on) {
    if (!on) {
        // The list is moved out first, so the loop walks handles that are no longer tracked.
        // Destroyed handles do not come back when effects are switched on again: a looping effect
        // needs a new addFx.
        auto handles = std::move(fxChannels_);
        fxChannels_.clear();
        for (auto& handle : handles)
            handle->destroy();
    }
    fxOn_ = on;
}

void SoundManager::switchEffects(bool on) {
    setFx(on);
    if (soundChangeHandler_) soundChangeHandler_(on);
}

// Returns null when effects are off, the sound cannot be made or the mixer gives no channel, so
// callers must check before they loop the effect.
std::shared_ptr<SoundData> SoundManager::addFx(const std::string& soundClass, double volume) {
    if (!fxOn_) return nullptr;
    const auto sound = cachedSound(soundClass);
    if (!sound) return nullptr;
    std::optional<double> transform;
    // At the default volume transform stays empty, and playEffect then plays at 1.0.
    if (volume != DEFAULT_VOLUME) transform = volume;
    auto channel = playEffect(sound, transform);
    // No channel, no handle: a caller must not take a silent handle for a playing (or looping) effect.
    if (!channel) return nullptr;
    pruneFinishedFx();
    auto handle = std::make_shared<SoundData>(*this, std::move(channel), sound, transform);
    fxChannels_.push_back(handle);
    return handle;
}

std::shared_ptr<audio::Channel> SoundManager::playEffect(const std::shared_ptr<const audio::Sound>& sound,
                                                         std::optional<double> volume) {
    return mixer_.play(sound, 0.0, volume.value_or(1.0));
}

// Only successes are cached. A name that fails is looked up again at each request, but reported
// just once, as insert() succeeds only the first time.
std::shared_ptr<const audio::Sound> SoundManager::cachedSound(const std::string& soundClass) {
    for (const auto& [name, sound] : cachedSounds_)
        if (name == soundClass) return sound;
    try {
        auto sound = library_.sound(soundClass);
        cachedSounds_.emplace_back(soundClass, sound);
        return sound;
    } catch (const std::exception& e) {
        if (reportedUnknown_.insert(soundClass).second)
            std::fprintf(stderr, "sound: cannot play \"%s\": %s\n", soundClass.c_str(), e.what());
        return nullptr;
    }
}

void SoundManager::pruneFinishedFx() {
    // Handles that played out or were destroyed have nothing left to stop: dropping them keeps the
    // list as short as the effects sounding now.
    std::erase_if(fxChannels_, [](const std::shared_ptr<SoundData>& handle) {
        // A looping handle counts as live while it has a channel, even if that channel is not
        // playing at this moment.
        if (handle->isLive()) return false;
        handle->detach();
        return true;
    });
}
