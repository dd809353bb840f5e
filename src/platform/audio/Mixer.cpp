/*
 * Hands out voice slots on the frame loop and mixes them on the device's thread, with the core's
 * mutex between the two. play fills a slot, render advances it and marks it ended or faded, and
 * reclaim empties it again, queueing finished channels in ended_ until pollEvents runs their
 * handlers. References that may be the last to a channel are moved out of the slots and dropped
 * after unlocking, so that whatever a handler has captured is not destroyed under the lock.
 */
#include "platform/audio/Mixer.h"

#include "platform/audio/Mixdown.h"

#include <algorithm>
#include <cmath>

namespace audio {

Mixer::Mixer(std::unique_ptr<AudioDevice> device)
    : core_(std::make_shared<MixerCore>()), device_(std::move(device)) {
    // Opening comes last because the device may call render at once, and render needs core_. A
    // null device counts as one that did not open.
    deviceOpen_ = device_ && device_->open(*this);
}

Mixer::~Mixer() {
    // Closed before locking: render takes the same mutex, so a close that waits for a running
    // render could not finish while it was held.
    if (device_) device_->close(); // no render runs after this
    std::lock_guard lock(core_->mutex);
    for (int slot = 0; slot < MAX_CHANNELS; ++slot) {
        if (core_->owners[slot] && core_->owners[slot]->playing())
            core_->owners[slot]->detach(Sound::framesToMs(static_cast<double>(core_->voices[slot].cursor)));
    }
}

std::shared_ptr<Channel> Mixer::play(std::shared_ptr<const Sound> sound, double startMs, double volume,
                                     double pan) {
    if (!sound || sound->empty()) {
        lastFailure_ = Failure::NO_SOUND;
        return nullptr;
    }
    if (!deviceOpen_) {
        lastFailure_ = Failure::NO_DEVICE;
        return nullptr;
    }
    if (!std::isfinite(startMs) || startMs < 0.0) {
        lastFailure_ = Failure::BAD_OFFSET;
        return nullptr;
    }
    // Rounds to the nearest frame, so 10 ms starts at frame 441. An offset just short of the end
    // can round up to the frame count, which is why the range is checked on the rounded value.
    const double startFrame = std::round(Sound::msToFrames(startMs));
    if (startFrame >= static_cast<double>(sound->frameCount())) {
        lastFailure_ = Failure::BAD_OFFSET;
        return nullptr;
    }

    std::shared_ptr<Channel> stolen; // released after the lock
    std::lock_guard lock(core_->mutex);
    // Slots whose voices have finished since the last poll become free for the search below.
    reclaim();
    int slot = -1;
    for (int i = 0; i < MAX_CHANNELS && slot < 0; ++i)
        if (core_->voices[i].state == Voice::State::FREE) slot = i;
    // A channel that is only fading out after a stop may be cut short.
    for (int i = 0; i < MAX_CHANNELS && slot < 0; ++i)
        if (core_->voices[i].state == Voice::State::STOPPING) slot = i;
    if (slot < 0) {
        lastFailure_ = Failure::NO_FREE_CHANNEL;
        return nullptr;
    }
    stolen = std::move(core_->owners[slot]);
    core_->release(slot);

    auto channel = std::make_shared<Channel>(core_, slot, sound, volume, pan);
    Voice& v = core_->voices[slot];
    // A bare pointer into the sound's samples; the reference stored in sounds below keeps them
    // alive while the voice uses them.
    v.samples = sound->samples().data();
    v.frames = sound->frameCount();
    v.cursor = static_cast<std::size_t>(startFrame);
    Channel::gains(channel->volume(), channel->pan(), v.targetLeft, v.targetRight);
    // Starting at the target skips the ramp, so the sound's attack is heard at full level.
    v.gainLeft = v.targetLeft;
    v.gainRight = v.targetRight;
    v.state = Voice::State::PLAYING;
    core_->owners[slot] = channel;
    core_->sounds[slot] = std::move(sound);
    lastFailure_ = Failure::NONE;
    return channel;
}

void Mixer::reclaim() {
    for (int slot = 0; slot < MAX_CHANNELS; ++slot) {
        Voice& v = core_->voices[slot];
        if (v.state == Voice::State::ENDED) {
            auto channel = std::move(core_->owners[slot]);
            // Clears the channel's playing flag before the slot is released, so the old handle can
            // no longer reach a voice that play gives to another sound.
            channel->finished();
            ended_.push_back({v.endClock, slot, std::move(channel)});
            core_->release(slot);
        } else if (v.state == Voice::State::FADED) {
            // The channel was stopped; its owner reference may be the last one: keep it out of the lock.
            ended_.push_back({0, -1, std::move(core_->owners[slot])});
            core_->release(slot);
        }
    }
}

int Mixer::pollEvents() {
    {
        std::lock_guard lock(core_->mutex);
        reclaim();
    }
    std::vector<Ended> events;
    // Handlers may call play, which can append to ended_ through reclaim; swapping keeps that from
    // disturbing the loop below. The lock is already released, since handlers may also call
    // channel methods that take it.
    events.swap(ended_);
    // Slot -1 marks stopped channels, queued only so that their references are dropped here,
    // outside the lock.
    std::erase_if(events, [](const Ended& e) { return e.slot < 0; });
    std::stable_sort(events.begin(), events.end(), [](const Ended& a, const Ended& b) {
        return a.clock != b.clock ? a.clock < b.clock : a.slot < b.slot;
    });
    int delivered = 0;
    for (Ended& e : events) {
        if (!e.channel->onEnd_) continue;
        ++delivered;
        // A copy, so that a handler replacing itself (or dropping the channel) stays safe.
        Channel::EndHandler handler = e.channel->onEnd_;
        handler(*e.channel);
    }
    return delivered;
}

void Mixer::stopAll() {
    // Collected first and stopped after unlocking, because stop locks the same mutex, which is not
    // recursive.
    std::vector<std::shared_ptr<Channel>> channels;
    {
        std::lock_guard lock(core_->mutex);
        for (auto& owner : core_->owners)
            if (owner && owner->playing()) channels.push_back(owner);
    }
    for (auto& c : channels)
        c->stop();
}

int Mixer::busyChannels() const {
    std::lock_guard lock(core_->mutex);
    return static_cast<int>(std::count_if(core_->voices.begin(), core_->voices.end(), [](const Voice& v) {
        // Fading voices are left out, as play may take their slots.
        return v.state == Voice::State::PLAYING || v.state == Voice::State::ENDED;
    }));
}

void Mixer::render(float* interleaved, std::size_t frames) {
    std::lock_guard lock(core_->mutex);
    mixdown(core_->voices, core_->limiter, interleaved, frames, core_->clock);
    // Advanced after mixing, so end times within the block count from its first frame.
    core_->clock += frames;
}

} // namespace audio
