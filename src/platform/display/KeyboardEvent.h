#pragma once
#include "platform/display/Event.h"

#include <cstdint>

namespace display {

// A key press or release, dispatched at the object with keyboard focus (or the stage) and bubbling
// up to the stage. keyCode is one of Keyboard.h; charCode the character typed, or 0.
class KeyboardEvent : public Event {
  public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    KeyboardEvent(std::string_view type, int keyCode, std::uint32_t charCode, bool shift, bool ctrl, bool alt)
        : Event(type, true), keyCode(keyCode), charCode(charCode), shiftKey(shift), ctrlKey(ctrl),
          altKey(alt) {}

    int keyCode;
    std::uint32_t charCode;
    bool shiftKey, ctrlKey, altKey;
};

} // namespace display
