#pragma once

#include "platform/audio/Sound.h"

#include <functional>
#include <memory>

namespace audio {

struct MixerCore;
class Mixer;

// One playing sound, handed out by Mixer::play. Every member is for the frame loop's thread.
// The handle stays valid after the sound has ended, been stopped, or the mixer has gone: it then
// reports the position it stopped at and ignores changes.
class Channel {
  public:
    using EndHandler = std::function<void(Channel&)>;

    static constexpr double MAX_VOLUME = 2.0;

    Channel(std::weak_ptr<MixerCore> core, int slot, std::shared_ptr<const Sound> sound, double volume,
            double pan);

    // Milliseconds from the start of the sound to the frame being played (the sound's length once it
    // has ended; where it stopped once stopped).
    double position() const;

    double volume() const { return volume_; }
    // 0 to 2, clamped (a value that is not a number counts as 0). Above 1 the mixer's limiter keeps
    // the mix from clipping.
    void setVolume(double volume);
    double pan() const { return pan_; }
    // -1 (left only) to 1 (right only); 0 plays both sides at full level.
    void setPan(double pan);

    // While looping, the sound starts again from its beginning without a gap and no end event is sent.
    void setLooping(bool looping);

    // Silences the channel (with a fade of a few milliseconds). No end event follows. Harmless twice.
    void stop();
    bool playing() const { return playing_; }

    // Runs on the frame loop, from Mixer::pollEvents, when the sound plays to its end.
    void onEnd(EndHandler handler) { onEnd_ = std::move(handler); }

    const std::shared_ptr<const Sound>& sound() const { return sound_; }

    // Left and right gains for a volume and pan.
    static void gains(double volume, double pan, float& left, float& right);

  private:
    friend class Mixer;

    // The sound played to its end (called by the mixer when it takes the slot back).
    void finished();
    // The mixer is going away: remember where the sound was.
    void detach(double positionMs);
    void applyGains();

    std::weak_ptr<MixerCore> core_;
    int slot_;
    std::shared_ptr<const Sound> sound_;
    double volume_;
    double pan_;
    bool playing_ = true;
    double finalPositionMs_ = 0.0;
    EndHandler onEnd_;
};

} // namespace audio
