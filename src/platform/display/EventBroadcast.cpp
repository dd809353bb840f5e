#include "platform/display/EventBroadcast.h"

#include "platform/display/Event.h"
#include "platform/display/EventDispatcher.h"

#include <algorithm>
#include <array>

namespace display {
namespace {

constexpr std::array<std::string_view, 3> TYPES{Event::ENTER_FRAME, Event::ACTIVATE, Event::DEACTIVATE};

// Set when the calling thread's lists are gone.
thread_local bool listsGone = false;

// The lists go with their thread, before objects of static storage that still listen (the shared
// scratch clip lives until the program ends); such an object has nothing left to leave then.
struct Lists {
    std::array<std::vector<EventDispatcher*>, TYPES.size()> byType;
    ~Lists() { listsGone = true; }
};

// Everything runs on one thread; thread_local keeps separate test threads apart all the same.
std::vector<EventDispatcher*>* listFor(std::string_view type) {
    if (listsGone) return nullptr;
    thread_local Lists lists;
    for (size_t i = 0; i < TYPES.size(); ++i)
        if (TYPES[i] == type) return &lists.byType[i];
    return nullptr;
}

} // namespace

bool EventBroadcast::isBroadcastType(std::string_view type) {
    return std::find(TYPES.begin(), TYPES.end(), type) != TYPES.end();
}

void EventBroadcast::add(std::string_view type, EventDispatcher* d) {
    auto* list = listFor(type);
    if (list && std::find(list->begin(), list->end(), d) == list->end()) list->push_back(d);
}

void EventBroadcast::remove(std::string_view type, EventDispatcher* d) {
    if (auto* list = listFor(type)) std::erase(*list, d);
}

void EventBroadcast::removeAll(EventDispatcher* d) {
    for (auto type : TYPES)
        remove(type, d);
}

void EventBroadcast::collect(std::string_view type, std::vector<std::shared_ptr<EventDispatcher>>& out) {
    out.clear();
    auto* list = listFor(type);
    if (!list) return;
    for (EventDispatcher* d : *list) {
        std::shared_ptr<EventDispatcher> owned = d->weak_from_this().lock();
        out.push_back(owned ? std::move(owned)
                            : std::shared_ptr<EventDispatcher>(std::shared_ptr<void>(), d));
    }
}

} // namespace display
