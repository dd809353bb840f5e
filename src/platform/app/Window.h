#pragma once
#include "platform/app/Options.h"

#include <string>

namespace app {

class Program;

// Opens the SDL window and runs the program at a fixed 30 frames a second until it asks to quit
// or the window closes. Returns the exit status: EXIT_NOT_SAVED when the program's normal quit could
// not save, else 0. When no display can be opened, writes one line
// saying so (with the headless form) and returns 1 without touching the program.
int runWindowed(Program& program, const Options& options);

// True when SDL's video subsystem can start here on a real display (or on SDL's invisible drivers
// when SDL_VIDEODRIVER names one).
bool videoAvailable(std::string& error);
// videoAvailable, and when there is no display, the one line that says so with the headless form.
bool ensureDisplay();

} // namespace app
