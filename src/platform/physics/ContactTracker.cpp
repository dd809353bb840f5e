/*
 * Turns shape contacts into listener callbacks by counting, per listener and ordered pair of
 * parties, the contacts that join them. begin() matches a new contact and raises the counts,
 * separate() lowers them, and leaving or reaching zero can queue an event. Listener and type
 * changes only set flags; reevaluate() later compares stored matches with fresh ones and applies
 * the difference to the same counts. dispatch() then runs the callbacks. Matching reads each
 * shape's body, so both shapes must be on a body while they touch.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>
#include <string>

#include "platform/physics/Body.h"
#include "platform/physics/Diagnostics.h"
#include "platform/physics/Shape.h"

namespace physics {

// Keeps the matches that were counted for this contact, so that ending it lowers those same counts
// even if types or listeners have changed since.
struct ContactTracker::Touch {
    Shape* first = nullptr;
    Shape* second = nullptr;
    std::size_t index = 0; // position in touches_
    std::vector<Match> matches;
};

namespace {

// The party on which a listener's side sits: the body when the body carries the type, else the shape.
ContactParty* partyFor(TypeBits wanted, Body& body, Shape& shape) {
    // One shared bit is enough. The body is tried first, so contacts through different shapes of a
    // typed body count towards one pair.
    if (body.typeBits() & wanted) return &body;
    if (shape.typeBits() & wanted) return &shape;
    return nullptr;
}

} // namespace

ContactTracker::ContactTracker() = default;
ContactTracker::~ContactTracker() = default;

ListenerId ContactTracker::addListener(ContactEvent event, int typeA, TypeMatch typeB,
                                       ContactCallback callback) {
    if (!isValidCollisionType(typeA)) {
        Diagnostics::report("listener refused: collision type " + std::to_string(typeA) + " is outside 0.." +
                            std::to_string(MAX_COLLISION_TYPES - 1));
        return 0;
    }
    if (!typeB.isValid()) {
        Diagnostics::report("listener refused: the second side names no valid collision type");
        return 0;
    }
    if (!callback) {
        Diagnostics::report("listener refused: no callback");
        return 0;
    }
    // Ids start at 1, leaving 0 for refusals, and grow with each listener, so appending keeps the
    // list sorted for the binary search in findListener().
    const ListenerId id = nextListenerId_++;
    listeners_.push_back(std::make_shared<Listener>(
        Listener{id, event, typeBit(typeA), typeB.bits(), typeB.isAnyBody(), std::move(callback)}));
    firstTypes_ |= typeBit(typeA);
    dirty_ = allDirty_ = true; // contacts under way are matched against it at the next step
    return id;
}

bool ContactTracker::removeListener(ListenerId id) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l->id == id; });
    if (it == listeners_.end()) return false;
    listeners_.erase(it);
    // Rebuilt from the remaining listeners, because another one may still use the same first type.
    firstTypes_ = 0;
    for (const auto& l : listeners_)
        firstTypes_ |= l->typeA;
    dirty_ = allDirty_ = true; // its pair counts are dropped, silently, at the next step
    return true;
}

void ContactTracker::removeAllListeners() {
    listeners_.clear();
    firstTypes_ = 0;
    dirty_ = allDirty_ = true;
}

const std::shared_ptr<ContactTracker::Listener>* ContactTracker::findListener(ListenerId id) const {
    auto it = std::lower_bound(listeners_.begin(), listeners_.end(), id,
                               [](const auto& l, ListenerId value) { return l->id < value; });
    if (it == listeners_.end() || (*it)->id != id) return nullptr;
    return &*it;
}

bool ContactTracker::isListening(ListenerId id) const {
    return findListener(id) != nullptr;
}

void ContactTracker::computeMatches(const Touch& touch, std::vector<Match>& out) const {
    out.clear();
    Shape& s1 = *touch.first;
    Shape& s2 = *touch.second;
    Body& b1 = *s1.body_;
    Body& b2 = *s2.body_;
    if (((b1.typeBits() | s1.typeBits() | b2.typeBits() | s2.typeBits()) & firstTypes_) == 0) return;

    for (const auto& l : listeners_) {
        // Orientation 1: the first shape's side carries the listener's first type; orientation 2: the other.
        ContactParty* a1 = partyFor(l->typeA, b1, s1);
        ContactParty* b1Side = a1 ? (l->anyBody ? &b2 : partyFor(l->typesB, b2, s2)) : nullptr;
        ContactParty* a2 = partyFor(l->typeA, b2, s2);
        ContactParty* b2Side = a2 ? (l->anyBody ? &b1 : partyFor(l->typesB, b1, s1)) : nullptr;
        const bool first = a1 && b1Side;
        const bool second = a2 && b2Side;
        if (!first && !second) continue;
        // When both orientations fit, one is chosen by serial so that every contact of the pair agrees.
        const bool useFirst = first && (!second || a1->serial() < b1Side->serial());
        // With bodies of serials 3 and 7 that both carry both types, the body with serial 3
        // becomes A whichever shape came first.
        if (useFirst)
            out.push_back({l->id, l->event, a1, b1Side, true});
        else
            out.push_back({l->id, l->event, a2, b2Side, false});
    }
}

// Returns the pair's new count. When a typed body lands on another with two shapes, the count goes
// 1, 2, and on leaving 1, 0: add() looks for the first 1 and remove() for the 0, so the steps
// between queue nothing. A listener has one event kind, so its id is enough of a key.
int ContactTracker::bump(ContactParty* a, const ContactParty* b, ListenerId listener, int delta) {
    auto& counts = a->pairCounts_;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (counts[i].listener != listener || counts[i].other != b) continue;
        counts[i].count += delta;
        const int now = counts[i].count;
        if (now <= 0) {
            counts[i] = counts.back();
            counts.pop_back();
        }
        return now;
    }
    if (delta > 0) {
        counts.push_back({listener, b, delta});
        return delta;
    }
    return -1; // nothing counted for this pair (its listener was removed)
}

void ContactTracker::add(const Touch& touch, const Match& match) {
    // bump() stands first in the condition because the count has to rise for End listeners too;
    // testing the event first would skip it.
    if (bump(match.partyA, match.partyB, match.listener, 1) == 1 && match.event == ContactEvent::Begin)
        queueEvent(touch, match);
}

void ContactTracker::remove(const Touch& touch, const Match& match) {
    if (bump(match.partyA, match.partyB, match.listener, -1) == 0 && match.event == ContactEvent::End &&
        isListening(match.listener))
        queueEvent(touch, match);
}

void ContactTracker::queueEvent(const Touch& touch, const Match& match) {
    Shape& shapeA = match.firstIsA ? *touch.first : *touch.second;
    Shape& shapeB = match.firstIsA ? *touch.second : *touch.first;
    // The shared pointers keep both bodies and both shapes alive until the callback has run, even
    // if their other owners let go before then.
    events_.push_back(Event{match.listener, match.partyA->serial(), match.partyB->serial(), nextSequence_++,
                            shapeA.body_->shared_from_this(), shapeB.body_->shared_from_this(),
                            shapeA.shared_from_this(), shapeB.shared_from_this()});
}

ContactTracker::Touch* ContactTracker::begin(Shape& first, Shape& second) {
    Touch* touch;
    if (freeTouches_.empty()) {
        // Each touch has its own allocation, so the pointer handed out stays valid while
        // touchStore_ grows.
        touchStore_.push_back(std::make_unique<Touch>());
        touch = touchStore_.back().get();
    } else {
        touch = freeTouches_.back();
        freeTouches_.pop_back();
    }
    touch->first = &first;
    touch->second = &second;
    touch->index = touches_.size();
    touches_.push_back(touch);
    computeMatches(*touch, touch->matches);
    for (const Match& m : touch->matches)
        add(*touch, m);
    return touch;
}

void ContactTracker::separate(Touch* touch) {
    // Comes before the shape pointers are cleared, since queueing an end event reads them.
    for (const Match& m : touch->matches)
        remove(*touch, m);
    touch->matches.clear();
    // The last touch fills the gap and takes over its index: with five touches and index 1
    // leaving, the one at 4 moves to 1.
    Touch* last = touches_.back();
    touches_[touch->index] = last;
    last->index = touch->index;
    touches_.pop_back();
    touch->first = touch->second = nullptr;
    freeTouches_.push_back(touch);
}

void ContactTracker::reevaluate() {
    if (!dirty_) return;
    const bool all = allDirty_;
    dirty_ = allDirty_ = false;
    for (Touch* touch : touches_) {
        Shape& s1 = *touch->first;
        Shape& s2 = *touch->second;
        if (!all && !s1.typesDirty_ && !s2.typesDirty_ && !s1.body_->typesDirty_ && !s2.body_->typesDirty_)
            continue;
        computeMatches(*touch, scratch_);
        // Matches found in both lists keep their counts, so a pair that still fits neither ends
        // nor begins anew.
        for (const Match& old : touch->matches)
            if (std::find(scratch_.begin(), scratch_.end(), old) == scratch_.end()) remove(*touch, old);
        for (const Match& now : scratch_)
            if (std::find(touch->matches.begin(), touch->matches.end(), now) == touch->matches.end())
                add(*touch, now);
        touch->matches.swap(scratch_);
    }
    // The flags are cleared in a second pass because one party can have several contacts; clearing
    // them in the first loop would make its later contacts look unchanged and be skipped.
    for (Touch* touch : touches_) {
        touch->first->typesDirty_ = touch->second->typesDirty_ = false;
        touch->first->body_->typesDirty_ = touch->second->body_->typesDirty_ = false;
    }
}

void ContactTracker::dispatch() {
    // Per pair the events keep the order in which they happened; across pairs they are ordered by
    // listener and serials, never by the solver's hash order.
    std::sort(events_.begin(), events_.end(), [](const Event& x, const Event& y) {
        if (x.listener != y.listener) return x.listener < y.listener;
        if (x.serialA != y.serialA) return x.serialA < y.serialA;
        if (x.serialB != y.serialB) return x.serialB < y.serialB;
        return x.sequence < y.sequence;
    });
    // After the swap, events queued during a callback go into events_ for a later dispatch and do
    // not disturb the batch being walked.
    dispatching_.swap(events_);
    // The destructor empties the batch even when a callback throws, which also releases the bodies
    // and shapes it held.
    struct Cleanup {
        std::vector<Event>& batch;
        ~Cleanup() { batch.clear(); }
    } cleanup{dispatching_};
    for (const Event& e : dispatching_) {
        const auto* found = findListener(e.listener);
        if (!found) continue;                        // removed by an earlier listener of this batch
        std::shared_ptr<Listener> listener = *found; // stays alive even if it removes itself
        listener->callback(Interaction{*e.bodyA, *e.bodyB, *e.shapeA, *e.shapeB});
    }
}

} // namespace physics
