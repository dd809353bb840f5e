/*
 * Stores listeners per event type and runs them, first on the target and then along its chain of
 * bubble parents when the event bubbles. Listeners may add and remove listeners while they run, so
 * a removal during a dispatch just empties the entry, and compact() erases it once dispatching_ is
 * back at 0. A limit taken from the id counter when the dispatch starts keeps newer listeners out
 * of it. The live count of a type decides when the object leaves EventBroadcast.
 */
#include "platform/display/EventDispatcher.h"

#include "platform/display/EventBroadcast.h"

#include <algorithm>
#include <atomic>

namespace display {
namespace {

// One counter for all dispatchers, so a larger id means added later, on whichever object;
// dispatchEvent relies on that for its limit. No listener gets id 0.
std::atomic<ListenerId> nextListenerId{1};

// Keeps the dispatch depth right when a listener throws.
struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
};

} // namespace

EventDispatcher::~EventDispatcher() {
    // EventBroadcast stores plain pointers, so an entry left behind would dangle.
    EventBroadcast::removeAll(this);
}

EventDispatcher::TypeList* EventDispatcher::find(std::string_view type) {
    for (auto& l : lists_)
        if (l.type == type) return &l;
    return nullptr;
}

const EventDispatcher::TypeList* EventDispatcher::find(std::string_view type) const {
    for (const auto& l : lists_)
        if (l.type == type) return &l;
    return nullptr;
}

ListenerId EventDispatcher::addEventListener(std::string_view type, Listener listener) {
    const ListenerId id = nextListenerId++;
    if (!listener) return id; // an empty function would never run; the id is still unique
    TypeList* list = find(type);
    if (!list) {
        lists_.push_back(TypeList{std::string(type), {}, 0});
        list = &lists_.back();
    }
    // The function sits behind a shared_ptr so that invoke can hold it while it runs, even if
    // entries grows or the listener removes itself.
    list->entries.push_back(Entry{id, std::make_shared<Listener>(std::move(listener))});
    ++list->live;
    if (EventBroadcast::isBroadcastType(type)) EventBroadcast::add(type, this);
    return id;
}

bool EventDispatcher::removeEventListener(std::string_view type, ListenerId id) {
    TypeList* list = find(type);
    if (!list) return false;
    for (auto& e : list->entries) {
        if (e.id == id && e.fn) {
            e.fn.reset();
            if (--list->live == 0) noteGone(type);
            // Erasing during a dispatch would shift the positions that invoke is counting through.
            if (dispatching_ == 0) compact();
            return true;
        }
    }
    return false;
}

void EventDispatcher::removeEventListeners(std::string_view type) {
    TypeList* list = find(type);
    if (!list) return;
    for (auto& e : list->entries)
        e.fn.reset();
    if (list->live > 0) noteGone(type);
    list->live = 0;
    if (dispatching_ == 0) compact();
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& list : lists_) {
        for (auto& e : list.entries)
            e.fn.reset();
        list.live = 0;
    }
    EventBroadcast::removeAll(this);
    if (dispatching_ == 0) compact();
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    const TypeList* list = find(type);
    return list && list->live > 0;
}

void EventDispatcher::noteGone(std::string_view type) {
    if (EventBroadcast::isBroadcastType(type)) EventBroadcast::remove(type, this);
}

void EventDispatcher::compact() {
    for (auto& list : lists_)
        std::erase_if(list.entries, [](const Entry& e) { return !e.fn; });
    std::erase_if(lists_, [](const TypeList& l) { return l.entries.empty(); });
}

void EventDispatcher::invoke(Event& event, ListenerId limit) {
    event.currentTarget_ = this;
    {
        DepthGuard guard(dispatching_);
        // Looked up by position on every step: listeners may add types and entries meanwhile.
        for (size_t i = 0;; ++i) {
            TypeList* list = find(event.type());
            if (!list || i >= list->entries.size()) break;
            // Ids grow along the list, so the rest is newer as well: with limit 8 and ids 3, 5, 8,
            // the first two run.
            if (list->entries[i].id >= limit) break; // added during this dispatch
            std::shared_ptr<Listener> fn = list->entries[i].fn;
            if (!fn) continue;
            (*fn)(event);
            if (event.immediateStopped_) break;
        }
    }
    if (dispatching_ == 0) compact();
}

void EventDispatcher::dispatchEvent(Event& event) {
    event.target_ = this;
    event.propagationStopped_ = event.immediateStopped_ = false;
    const ListenerId limit = nextListenerId.load();
    // Keeps an object owned by a shared_ptr alive through invoke, which still touches its members
    // after the last listener has returned.
    std::shared_ptr<EventDispatcher> self = weak_from_this().lock();
    if (!event.bubbles() || !bubbleParent()) {
        invoke(event, limit);
        return;
    }
    // The path is fixed before any listener runs; each step is held alive while it is visited.
    std::vector<std::shared_ptr<EventDispatcher>> path;
    for (EventDispatcher* d = this; d; d = d->bubbleParent()) {
        std::shared_ptr<EventDispatcher> owned = d->weak_from_this().lock();
        // An object without a shared_ptr owner gets a pointer that owns nothing, so it has to
        // outlive the dispatch by other means.
        path.push_back(owned ? std::move(owned)
                             : std::shared_ptr<EventDispatcher>(std::shared_ptr<void>(), d));
    }
    for (auto& d : path) {
        d->invoke(event, limit);
        if (event.propagationStopped_) break;
    }
}

} // namespace display
