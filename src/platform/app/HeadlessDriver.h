#pragma once
#include "platform/app/InputScript.h"
#include "platform/app/Options.h"

#include <ostream>

namespace app {

class Program;

// Runs a program without a window: a virtual clock where frame N starts at exactly
// N * 1000 / 30 ms, scripted input applied at the start of its frame, chosen frames written
// to PNG. The same program and script give the same PNG bytes on every run.
class HeadlessDriver {
  public:
    static constexpr int DEFAULT_FRAMES = 300;

    HeadlessDriver(Program& program, const Options& options, InputScript script);
    // Returns the process exit status; prints one line per written PNG and a summary to log.
    int run(std::ostream& log);

  private:
    void applyEvent(const ScriptEvent& e);
    bool wantsPng(int frame) const;

    Program& program_;
    const Options& options_;
    InputScript script_;
};

// Reads the --script file, builds the driver and runs it; errors go to log.
int runHeadless(Program& program, const Options& options, std::ostream& log);

} // namespace app
