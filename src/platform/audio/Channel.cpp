/*
 * Lets the frame loop steer one voice in the mixer's shared slots. Changes are written under the
 * core's mutex, and the audio thread picks them up at its next block. While playing_ is true the
 * slot belongs to this channel; once it is false the slot may go to another sound, so the methods
 * check it before touching the voice. The core is held weakly because its slots hold the channels,
 * and strong references both ways would keep each other alive.
 */
#include "platform/audio/Channel.h"

#include "platform/audio/MixerCore.h"

#include <algorithm>
#include <cmath>

namespace audio {

namespace {
double sanitise(double value, double lo, double hi, double fallback) {
    // Tested first because clamp would hand a NaN back unchanged; infinities are left to clamp.
    if (std::isnan(value)) return fallback;
    return std::clamp(value, lo, hi);
}
} // namespace

Channel::Channel(std::weak_ptr<MixerCore> core, int slot, std::shared_ptr<const Sound> sound, double volume,
                 double pan)
    : core_(std::move(core)), slot_(slot), sound_(std::move(sound)),
      volume_(sanitise(volume, 0.0, MAX_VOLUME, 0.0)), pan_(sanitise(pan, -1.0, 1.0, 0.0)) {}

void Channel::gains(double volume, double pan, float& left, float& right) {
    volume = sanitise(volume, 0.0, MAX_VOLUME, 0.0);
    pan = sanitise(pan, -1.0, 1.0, 0.0);
    // Panning only lowers the far side: volume 1 and pan 0.5 give 0.5 left and 1 right.
    left = static_cast<float>(volume * std::min(1.0, 1.0 - pan));
    right = static_cast<float>(volume * std::min(1.0, 1.0 + pan));
}

double Channel::position() const {
    if (!playing_) return finalPositionMs_;
    auto core = core_.lock();
    if (!core) return finalPositionMs_;
    std::lock_guard lock(core->mutex);
    return Sound::framesToMs(static_cast<double>(core->voices[slot_].cursor));
}

void Channel::setVolume(double volume) {
    volume_ = sanitise(volume, 0.0, MAX_VOLUME, 0.0);
    applyGains();
}

void Channel::setPan(double pan) {
    pan_ = sanitise(pan, -1.0, 1.0, 0.0);
    applyGains();
}

void Channel::applyGains() {
    if (!playing_) return;
    auto core = core_.lock();
    if (!core) return;
    std::lock_guard lock(core->mutex);
    Voice& v = core->voices[slot_];
    // Only the targets change; mixdown moves the actual gains there step by step.
    if (v.state == Voice::State::PLAYING) gains(volume_, pan_, v.targetLeft, v.targetRight);
}

void Channel::setLooping(bool looping) {
    if (!playing_) return;
    auto core = core_.lock();
    if (!core) return;
    std::lock_guard lock(core->mutex);
    Voice& v = core->voices[slot_];
    if (v.state == Voice::State::PLAYING) v.looping = looping;
}

void Channel::stop() {
    if (!playing_) return;
    playing_ = false;
    auto core = core_.lock();
    if (!core) return;
    std::shared_ptr<Channel> self; // the slot's reference to us, released only after the lock
    std::lock_guard lock(core->mutex);
    Voice& v = core->voices[slot_];
    // Keeps the position at the moment of the stop, not where the fade ends.
    finalPositionMs_ = Sound::framesToMs(static_cast<double>(v.cursor));
    if (v.state == Voice::State::PLAYING) {
        // The slot keeps its owner until the fade is over and the mixer reclaims it, or until play
        // needs the slot.
        v.state = Voice::State::STOPPING;
        v.targetLeft = v.targetRight = 0.0f;
    } else if (v.state == Voice::State::ENDED) {
        // It ended on the audio thread but the event was not delivered yet: it never will be.
        self = std::move(core->owners[slot_]);
        core->release(slot_);
    }
}

void Channel::finished() {
    playing_ = false;
    finalPositionMs_ = sound_->lengthMs();
}

void Channel::detach(double positionMs) {
    playing_ = false;
    finalPositionMs_ = positionMs;
}

} // namespace audio
