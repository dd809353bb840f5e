#pragma once

#include "platform/audio/Channel.h"
#include "platform/audio/Sound.h"

#include <memory>
#include <optional>

class SoundManager;

// The handle of one playing effect, given out by SoundManager::addFx. Handles are shared: the manager
// keeps every live one so that switching effects off can stop it, and an owner that loops its effect
// keeps it too (soundData of a world object). A destroyed handle stays safe to hold and to call; it
// only no longer sounds.
class SoundData : public std::enable_shared_from_this<SoundData> {
  public:
    SoundData(SoundManager& manager, std::shared_ptr<audio::Channel> channel,
              std::shared_ptr<const audio::Sound> sound, std::optional<double> transform);
    SoundData(const SoundData&) = delete;
    SoundData& operator=(const SoundData&) = delete;

    // The playing channel; none once stopped, destroyed, or when a loop could not start again.
    const std::shared_ptr<audio::Channel>& channel() const { return channel_; }
    const std::shared_ptr<const audio::Sound>& sound() const { return sound_; }
    // The volume given to addFx; none for the sound's own level.
    std::optional<double> transform() const { return transform_; }
    bool isDestroyed() const { return destroyed_; }
    bool isLooping() const { return looping_; }
    // True while the effect sounds or will sound again (a loop); false once it played out or stopped.
    bool isLive() const;

    // Makes the effect repeat, without a gap, until the handle is destroyed or effects are switched off.
    void enableLoop();
    // Stops the effect for good. Harmless twice.
    void destroy();

  private:
    friend class SoundManager;

    // The manager is going away or no longer tracks this handle: never reach it again.
    void detach() { manager_ = nullptr; }
    void listen();
    void onChannelEnd(audio::Channel& ended);

    SoundManager* manager_;
    std::shared_ptr<audio::Channel> channel_;
    std::shared_ptr<const audio::Sound> sound_;
    std::optional<double> transform_;
    bool destroyed_ = false;
    bool looping_ = false;
};
