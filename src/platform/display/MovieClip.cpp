/*
 * Turns a timeline into a changing set of children. Every change of frame ends in show(), which
 * clamps the number and passes it to build(). build() first empties the slots of layers that do
 * not continue, then enters each layer covering the new frame, lowest first. A slot remembers its
 * layer's child, whether code took it away, and the placement last given to it.
 */
#include "platform/display/MovieClip.h"

#include "platform/display/Shape.h"

#include <algorithm>

namespace display {
namespace {

Timeline::Pose readPose(const DisplayObject& o) {
    return {o.x(), o.y(), o.scaleX(), o.scaleY(), o.rotation(), o.alpha(), o.visible()};
}

const std::shared_ptr<const Timeline>& emptyTimeline() {
    static const std::shared_ptr<const Timeline> empty = std::make_shared<Timeline>();
    return empty;
}

} // namespace

MovieClip::MovieClip() : MovieClip(emptyTimeline()) {}

MovieClip::MovieClip(std::shared_ptr<const Timeline> timeline)
    : timeline_(timeline ? std::move(timeline) : emptyTimeline()) {
    // A timeline without frames counts as having one, so the clamp in show() always has a valid
    // range.
    frames_ = std::max(1, timeline_->frames);
    slots_.resize(timeline_->layers.size());
    // step() tests for a stop on arrival, but frame 1 is reached here without a step, so its stop
    // is tested here.
    playing_ = !timeline_->stopped && !timeline_->stopsOn(1);
    show(1);
}

void MovieClip::play() {
    playing_ = true;
}

void MovieClip::stop() {
    playing_ = false;
}

void MovieClip::gotoAndStop(int frame) {
    playing_ = false;
    show(frame);
}

void MovieClip::gotoAndPlay(int frame) {
    playing_ = true;
    show(frame);
    // Tests frame_ and not the argument, which may lie outside the range.
    if (timeline_->stopsOn(frame_)) playing_ = false;
}

void MovieClip::nextFrame() {
    gotoAndStop(std::min(frame_ + 1, frames_));
}

void MovieClip::prevFrame() {
    gotoAndStop(std::max(frame_ - 1, 1));
}

void MovieClip::step() {
    if (!playing_ || frames_ == 1) return;
    // With 5 frames, 3 goes to 4 and 5 goes to 1.
    show(frame_ >= frames_ ? 1 : frame_ + 1);
    if (playing_ && timeline_->stopsOn(frame_)) playing_ = false;
}

void MovieClip::show(int frame) {
    // The clamp gives at least 1, which leaves 0 free to mean that nothing is pending; of several
    // requests the last wins.
    pending_ = std::clamp(frame, 1, frames_);
    // Listeners of the children that come and go may ask for another frame meanwhile: that frame
    // is built after this one, not inside it.
    if (building_) return;
    building_ = true;
    // Resets the flag on exceptions too; left set, it would make each later show() only record its
    // frame.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{building_};
    while (pending_ != 0) {
        const int f = pending_;
        pending_ = 0;
        build(f);
    }
}

void MovieClip::build(int frame) {
    const int old = frame_;
    if (old == frame) return;
    frame_ = frame;
    const auto& layers = timeline_->layers;
    // Children whose span does not go on into this frame leave first.
    for (size_t i = 0; i < layers.size(); ++i) {
        // A layer covering both frames keeps its child even across a jump, say from 3 to 7.
        // Otherwise the slot is reset, which also forgets gone and followsPose.
        const bool continues = old != 0 && layers[i].covers(old, frames_) && layers[i].covers(frame, frames_);
        if (!continues) {
            removeSlotChild(slots_[i]);
            slots_[i] = Slot{};
        }
    }
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].covers(frame, frames_)) enterLayer(i, frame);
}

void MovieClip::enterLayer(size_t index, int frame) {
    const Timeline::Layer& layer = timeline_->layers[index];
    Slot& slot = slots_[index];
    if (slot.gone) return;
    // Code has removed the child or moved it to another parent; the clip lets go of it until the
    // slot is reset.
    if (slot.child && slot.child->parent() != this) {
        slot.child.reset();
        slot.gone = true;
        return;
    }
    const bool fresh = !slot.child;
    if (fresh) {
        std::shared_ptr<DisplayObject> child;
        if (layer.draw)
            child = std::make_shared<Shape>();
        else if (layer.create)
            child = layer.create();
        if (!child) {
            slot.gone = true;
            return;
        }
        child->setName(layer.instanceName);
        slot.child = child;
    }
    std::shared_ptr<DisplayObject> child = slot.child; // held: listeners may change the slot
    if (layer.draw) {
        auto& g = static_cast<Shape&>(*child).graphics();
        g.clear();
        layer.draw(g, frame);
    }
    // Must come before addChildAt(): applyPose() knows a new child by its parent not being this
    // clip.
    applyPose(slot, layer, frame);
    if (fresh) addChildAt(child, insertionIndex(index));
    if (layer.childFrame) {
        const int n = layer.childFrame(frame);
        if (auto* clip = dynamic_cast<MovieClip*>(child.get()); clip && n > 0) clip->gotoAndStop(n);
    }
}

void MovieClip::applyPose(Slot& slot, const Timeline::Layer& layer, int frame) {
    DisplayObject& child = *slot.child;
    const bool fresh = child.parent() != this;
    if (!fresh) {
        if (!slot.followsPose || !layer.pose) return;
        // Compares with the values read back after the last pose, so a setter that adjusts a value
        // is not mistaken for a change by code.
        if (readPose(child) != slot.applied) {
            slot.followsPose = false;
            return;
        }
    }
    const Timeline::Pose p = layer.pose ? layer.pose(frame) : Timeline::Pose{};
    child.setX(p.x);
    child.setY(p.y);
    child.setScaleX(p.scaleX);
    child.setScaleY(p.scaleY);
    child.setRotation(p.rotation);
    child.setAlpha(p.alpha);
    child.setVisible(p.visible);
    slot.applied = readPose(child);
}

// Finds the nearest lower layer whose child is still here and goes just above it: if that child is
// at index 1, the result is 2. With none below, the child goes to the bottom.
int MovieClip::insertionIndex(size_t layer) const {
    for (size_t j = layer; j-- > 0;) {
        const auto& below = slots_[j].child;
        if (below && below->parent() == this) return getChildIndex(below.get()) + 1;
    }
    return 0;
}

void MovieClip::removeSlotChild(Slot& slot) {
    if (slot.child && slot.child->parent() == this) removeChild(slot.child.get());
}

} // namespace display
