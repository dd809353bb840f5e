#pragma once

namespace display {
class Stage;
}

namespace ui {

// Whether the keyboard focus is in a text field: a text input or area, the entry of a numeric
// stepper, or any other selectable field of the display. Keys then belong to that field, so a
// screen that listens for keys at the stage (the level editor) leaves them alone while this holds.
bool focusInField(const display::Stage& stage);

} // namespace ui
