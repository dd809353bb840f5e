#pragma once
#include "platform/display/Event.h"

namespace display {

class DisplayObject;

// Keyboard focus moving: FOCUS_OUT at the object losing it, then FOCUS_IN at the one gaining it.
// Both bubble. relatedObject is the other party (nullptr for the stage).
class FocusEvent : public Event {
  public:
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";

    FocusEvent(std::string_view type, DisplayObject* related) : Event(type, true), relatedObject(related) {}

    DisplayObject* relatedObject;
};

} // namespace display
