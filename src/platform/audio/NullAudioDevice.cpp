/*
 * Stands in for a sound card by pulling frames from the source on request. advanceMs turns time
 * into whole frames and passes them to advanceFrames, which calls the source block by block on the
 * caller's thread.
 */
#include "platform/audio/NullAudioDevice.h"

#include "platform/audio/Sound.h"

#include <algorithm>
#include <cmath>

namespace audio {

bool NullAudioDevice::open(AudioSource& source) {
    ++openCalls_;
    if (failOpen_) return false;
    source_ = &source;
    return true;
}

void NullAudioDevice::close() {
    ++closeCalls_;
    source_ = nullptr;
}

void NullAudioDevice::advanceFrames(std::size_t frames) {
    output_.assign(2 * frames, 0.0f);
    // While closed the output is silence of the requested size, and framesRendered_ does not grow.
    if (source_ == nullptr) return;
    for (std::size_t at = 0; at < frames; at += BLOCK_FRAMES) {
        const std::size_t n = std::min(BLOCK_FRAMES, frames - at);
        source_->render(output_.data() + 2 * at, n);
    }
    framesRendered_ += frames;
}

void NullAudioDevice::advanceMs(double ms) {
    if (!std::isfinite(ms) || ms <= 0.0) return;
    pendingFrames_ += Sound::msToFrames(ms);
    // The small tolerance keeps a sum such as 44.9999999999 from losing a frame. At 1 ms a call,
    // 44.1 frames give 44 and carry 0.1.
    const double whole = std::floor(pendingFrames_ + 1e-9);
    // The tolerance can make whole slightly larger than the pending count, hence the floor at 0.
    pendingFrames_ = std::max(0.0, pendingFrames_ - whole);
    advanceFrames(static_cast<std::size_t>(whole));
}

} // namespace audio
