#include "game/sound/SoundData.h"

#include "game/sound/SoundManager.h"

SoundData::SoundData(SoundManager& manager, std::shared_ptr<audio::Channel> channel,
                     std::shared_ptr<const audio::Sound> sound, std::optional<double> transform)
    : manager_(&manager), channel_(std::move(channel)), sound_(std::move(sound)), transform_(transform) {}

bool SoundData::isLive() const {
    if (destroyed_ || !channel_) return false;
    return looping_ || channel_->playing();
}

void SoundData::enableLoop() {
    if (destroyed_ || !channel_) return;
    looping_ = true;
    // The mixer repeats the sound seamlessly. Should the sound already have played out (a very short
    // one, ended on the audio thread before this call), its end event starts it again instead.
    channel_->setLooping(true);
    listen();
}

void SoundData::listen() {
    // A weak reference: the channel must not keep its handle alive.
    channel_->onEnd([weak = weak_from_this()](audio::Channel& ended) {
        if (auto self = weak.lock()) self->onChannelEnd(ended);
    });
}

void SoundData::onChannelEnd(audio::Channel& ended) {
    if (destroyed_ || channel_.get() != &ended) return;
    channel_->onEnd(nullptr);
    channel_->stop();
    channel_.reset();
    if (!looping_ || !manager_ || !manager_->fxOn()) return; // stays silent
    channel_ = manager_->playEffect(sound_, transform_);
    if (!channel_) return;
    channel_->setLooping(true);
    listen();
}

void SoundData::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    looping_ = false;
    if (channel_) {
        channel_->onEnd(nullptr);
        channel_->stop();
        channel_.reset();
    }
    sound_.reset();
    transform_.reset();
    manager_ = nullptr;
}
