#pragma once
#include "platform/app/Options.h"

#include <string>

namespace app {

class Program;

// Opens the SDL window and runs the program at a fixed 30 frames a second until it asks to quit
// or the window closes. Returns the exit status. When no display can be opened, writes one line
// saying so (with the headless form) and returns 1 without touching the program.
int runWindowed(Program& program, const Options& options);

// True when SDL's video subsystem can start here (a display, or SDL's dummy driver).
bool videoAvailable(std::string& error);

} // namespace app
