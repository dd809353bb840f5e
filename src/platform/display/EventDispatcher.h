#pragma once
#include "platform/display/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace display {

using ListenerId = std::uint64_t;

// Listeners by event type. Listeners of one object run in the order they were added; one added
// while an event is being dispatched does not receive that event; one removed during a dispatch
// no longer runs, and removing is always safe (the running listener stays alive until it returns).
// Bubbling events then visit bubbleParent() and its ancestors, as the chain stood when the
// dispatch began.
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
  public:
    using Listener = std::function<void(Event&)>;

    EventDispatcher() = default;
    virtual ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Returns an id for removeEventListener; ids are never reused.
    ListenerId addEventListener(std::string_view type, Listener listener);
    // False when no listener of that type has that id.
    bool removeEventListener(std::string_view type, ListenerId id);
    void removeEventListeners(std::string_view type);
    void removeAllEventListeners();
    bool hasEventListener(std::string_view type) const;

    // Dispatches `event` with this object as its target.
    void dispatchEvent(Event& event);

  protected:
    // The next object on the bubbling path (the display parent), or nullptr.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

  private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<Listener> fn; // empty once removed
    };
    struct TypeList {
        std::string type;
        std::vector<Entry> entries;
        int live = 0;
    };

    TypeList* find(std::string_view type);
    const TypeList* find(std::string_view type) const;
    void invoke(Event& event, ListenerId limit);
    void compact();
    void noteGone(std::string_view type);

    std::vector<TypeList> lists_;
    int dispatching_ = 0;
};

} // namespace display
