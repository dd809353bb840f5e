#pragma once

namespace display {
class Stage;
}

namespace app {

class NativeCursors;

// What the window or the headless driver runs: a stage and the work of one frame.
// Per frame the runner delivers input to the stage, calls frame(), advances the stage
// (ENTER_FRAME) and renders it.
class Program {
  public:
    virtual ~Program() = default;
    virtual display::Stage& stage() = 0;
    // Before the stage's ENTER_FRAME: timers, tweens, audio events. nowMs is the frame clock
    // (virtual in headless runs: exactly frame * 1000 / 30).
    virtual void frame(double nowMs) = 0;
    virtual bool quitRequested() const { return false; }
    // Normal quit (window closed, frame limit reached): save what must survive the run. Returns
    // false when that could not be saved.
    virtual bool shutdown() { return true; }
    // The runner's native cursors, given before the first frame (nullptr after the last): a program
    // that draws its own cursors uses these in place of any it made for itself.
    virtual void useNativeCursors(NativeCursors* /*cursors*/) {}
};

// Exit status of a run whose normal quit could not save what must survive it.
constexpr int EXIT_NOT_SAVED = 4;

constexpr int FRAME_RATE = 30;
constexpr double FRAME_MS = 1000.0 / FRAME_RATE;

} // namespace app
