#pragma once
#include "platform/app/InputScript.h"
#include "platform/app/Options.h"
#include "platform/app/Program.h"

#include <ostream>

namespace display {
class Stage;
}

namespace app {

// Runs a program without a window: a virtual clock where frame N starts at exactly
// N * 1000 / 30 ms, scripted input applied at the start of its frame, chosen frames written
// to PNG. The same program and script give the same PNG bytes on every run.
//
// Every run that starts ends with the program's normal quit (shutdown), whatever went wrong.
// Exit statuses: 0 all went well; 1 the output folder or a PNG could not be written (the run
// stops there); 2 the command line or the input script was refused (no frame runs); 3 an error
// escaped a frame; 4 the program could not save what must survive the run. When several apply,
// the lowest is returned. Errors go to standard error, progress and the summary to log.
class HeadlessDriver {
  public:
    static constexpr int DEFAULT_FRAMES = 300;
    static constexpr int EXIT_OUTPUT_FAILED = 1;
    static constexpr int EXIT_BAD_INPUT = 2;
    static constexpr int EXIT_FRAME_ERRORS = 3;
    static constexpr int EXIT_NOT_SAVED = app::EXIT_NOT_SAVED;

    HeadlessDriver(Program& program, const Options& options, InputScript script);
    // Returns the process exit status; prints one line per written PNG and a summary to log.
    int run(std::ostream& log);

  private:
    bool wantsPng(int frame) const;

    Program& program_;
    const Options& options_;
    InputScript script_;
};

// Applies one scripted event to the stage, as the driver does at the start of the event's frame.
void applyScriptEvent(display::Stage& stage, const ScriptEvent& e);

// Reads the --script file (readInputScriptFile), builds the driver and runs it. A script that is
// refused is reported on standard error; the program then quits at once, normally.
int runHeadless(Program& program, const Options& options, std::ostream& log);

} // namespace app
