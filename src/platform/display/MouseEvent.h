#pragma once
#include "platform/display/Event.h"

namespace display {

class DisplayObject;

// A pointer event. Coordinates: stageX/stageY in stage pixels, localX/localY in the frame of the
// target (they do not change while the event bubbles).
class MouseEvent : public Event {
  public:
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* CLICK = "click";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";

    MouseEvent(std::string_view type, bool bubbles) : Event(type, bubbles) {}

    double localX = 0, localY = 0;
    double stageX = 0, stageY = 0;
    bool shiftKey = false, ctrlKey = false, altKey = false;
    bool buttonDown = false;
    // Wheel steps, > 0 away from the user; 0 for other events.
    int delta = 0;
    // Over and out: the object the pointer came from or goes to (nullptr for the stage or none).
    DisplayObject* relatedObject = nullptr;
};

} // namespace display
