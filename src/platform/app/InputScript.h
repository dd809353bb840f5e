#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace app {

// One scripted input event of the headless driver, applied at the start of its frame.
struct ScriptEvent {
    enum class Kind { Move, Down, Up, Wheel, KeyDown, KeyUp, Type, FocusIn, FocusOut };
    int frame = 0;
    Kind kind = Kind::Move;
    double x = 0, y = 0;
    int wheelDelta = 0;
    int keyCode = 0;
    uint32_t charCode = 0;
    bool shift = false, ctrl = false, alt = false;
    std::string text;
};

struct InputScript {
    std::vector<ScriptEvent> events; // sorted by frame, in file order within a frame
};

struct InputScriptResult {
    InputScript script;
    std::string error; // "line N: ..." when the text could not be read
};

// Text format, one event a line: `FRAME move X Y`, `FRAME down X Y`, `FRAME up X Y`,
// `FRAME click X Y` (down and up in the same frame), `FRAME wheel X Y DELTA`,
// `FRAME keydown KEY`, `FRAME keyup KEY`, `FRAME key KEY` (down and up), `FRAME type TEXT`,
// `FRAME focus in|out`. KEY is a letter, a digit, a name (escape, enter, space, left, right, up,
// down, delete, backspace, tab, pageup, pagedown, home, end, shift, control) or a number,
// with optional `ctrl+`, `shift+`, `alt+` prefixes. `#` starts a comment.
InputScriptResult parseInputScript(const std::string& text);

// Key code (see display::Keyboard) of a key name, or -1.
int keyCodeFromName(const std::string& name);

} // namespace app
