#pragma once
#include <cstddef>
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

// Bounds on what a script may hold, so a careless or hostile file cannot exhaust memory or feed
// the stage numbers it cannot use.
struct InputScriptLimits {
    static constexpr std::size_t MAX_BYTES = 4 << 20;
    static constexpr int MAX_LINES = 200'000;
    // Pointer coordinates, in stage pixels, far beyond any window.
    static constexpr double MAX_COORDINATE = 1e6;
    static constexpr int MAX_WHEEL_DELTA = 1000;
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
// with optional `ctrl+`, `shift+`, `alt+` prefixes. `#` starts a comment. X and Y are finite and
// within MAX_COORDINATE of 0; DELTA is a whole number within MAX_WHEEL_DELTA of 0. A text of more
// than MAX_LINES lines is refused.
InputScriptResult parseInputScript(const std::string& text);

// Reads and parses the script file at path. Refused with an error naming the file: a path that
// cannot be opened, anything but a regular file (a folder, a device, a pipe), a file larger than
// MAX_BYTES, and any text parseInputScript refuses.
InputScriptResult readInputScriptFile(const std::string& path);

// Key code (see display::Keyboard) of a key name, or -1.
int keyCodeFromName(const std::string& name);

} // namespace app
