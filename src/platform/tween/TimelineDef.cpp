/*
 * Collects groups in call order; an empty group is accepted and takes no time when played.
 */
#include "platform/tween/TimelineDef.h"

namespace tween {

TimelineDef& TimelineDef::group(std::vector<TweenDef> tweens) {
    groups_.push_back(std::move(tweens));
    return *this;
}

TimelineDef& TimelineDef::onComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

} // namespace tween
