// Presenting a frame in the window: the upload of the 700 x 525 frame drawn into the window's
// texture, its copy into the window and the present, timed by the window's own --bench-frames
// (target: at most 1 ms a frame), with the display showcase on the stage. Without a display it
// runs on SDL's dummy video driver (the software renderer: the same copies, onto no screen).
//   app_present [FRAMES]
#include "platform/app/DemoProgram.h"
#include "platform/app/Options.h"
#include "platform/app/Window.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    app::Options options;
    options.benchFrames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 150;
    app::DemoProgram program;
    return app::runWindowed(program, options);
}
