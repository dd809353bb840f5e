/*
 * Switches between child clips by visibility and passes calls from outside on to all of them. The
 * constructor checks its lists, adopts the states hidden and enters the first through setState,
 * which keeps state_ a valid index from then on, so the other methods index states_ unchecked.
 */
#include "game/display/render/StateClip.h"

#include <stdexcept>
#include <string>

StateClip::StateClip(ClipOwner* object, std::vector<std::shared_ptr<CustomClip>> states,
                     std::optional<std::vector<int>> actions)
    : CustomClip(object), states_(std::move(states)), actions_(std::move(actions)) {
    if (states_.empty()) throw std::invalid_argument("StateClip: no state");
    if (actions_ && actions_->size() != states_.size())
        throw std::invalid_argument("StateClip: " + std::to_string(actions_->size()) + " actions for " +
                                    std::to_string(states_.size()) + " states");
    for (auto& s : states_) {
        if (!s) throw std::invalid_argument("StateClip: a state is null");
        addChild(s);
        s->setVisible(false);
        s->object_ = object;
    }
    // state_ is still -1 here, so setState's early return for an unchanged index does not swallow
    // this call.
    setState(0);
}

void StateClip::setState(int index) {
    if (index < 0 || index >= int(states_.size()))
        throw std::out_of_range("StateClip: state " + std::to_string(index) + " outside 0.." +
                                std::to_string(states_.size() - 1));
    if (index == state_) return;
    if (state_ >= 0) states_[state_]->setVisible(false);
    state_ = index;
    states_[state_]->setVisible(true);
    states_[state_]->playFrom(0);
}

int StateClip::frame() const {
    return states_[state_]->currentFrame();
}

int StateClip::total() const {
    return states_[state_]->totalFrames();
}

// The base version is not called: moving this clip too would add the position to the children
// twice.
void StateClip::sync(double x, double y, double angle) {
    for (auto& s : states_)
        s->sync(x, y, angle);
}

void StateClip::blink() {
    for (auto& s : states_)
        s->blink();
}

void StateClip::tint() {
    for (auto& s : states_)
        s->tint();
}

void StateClip::untint() {
    for (auto& s : states_)
        s->untint();
}

// Notices from hidden states are ignored. With actions {-1, 0}, state 1 is stopped when it ends
// and state 0 runs on; without a list nothing is stopped here.
void StateClip::onChildAnimationEnd(CustomClip& child) {
    if (!child.visible() || &child != states_[state_].get() || !actions_) return;
    if ((*actions_)[state_] == ACTION_STOP) child.stop();
}

void StateClip::setPos(double x, double y) {
    for (auto& s : states_)
        s->setPos(x, y);
}

void StateClip::playTeleportAnimation(double x, double y) {
    for (auto& s : states_)
        s->playTeleportAnimation(x, y);
}

void StateClip::endTeleport() {
    for (auto& s : states_)
        s->endTeleport();
}
