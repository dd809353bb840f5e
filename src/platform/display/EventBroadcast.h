#pragma once
#include <memory>
#include <string_view>
#include <vector>

namespace display {

class EventDispatcher;

// The objects listening for events that are sent to every listener rather than dispatched at a
// target (ENTER_FRAME, ACTIVATE, DEACTIVATE), in the order in which they started listening. The
// dispatcher keeps it up to date; the stage reads it once per frame instead of walking the tree.
class EventBroadcast {
  public:
    static bool isBroadcastType(std::string_view type);
    static void add(std::string_view type, EventDispatcher* dispatcher);
    static void remove(std::string_view type, EventDispatcher* dispatcher);
    static void removeAll(EventDispatcher* dispatcher);
    // Fills `out` with the listening objects of `type` (those owned by a shared_ptr are held
    // alive by it; the others are stored as non-owning shared_ptrs).
    static void collect(std::string_view type, std::vector<std::shared_ptr<EventDispatcher>>& out);
};

} // namespace display
