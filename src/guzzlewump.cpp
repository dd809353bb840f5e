/*
 * Turns the command line into one run: the demo or the game, driven headless or in a window, with
 * the driver's result as the exit status. A refused option or level file ends with 2 before any
 * program is built, and a missing display with 1.
 */
#include "GameProgram.h"
#include "LevelFile.h"
#include "platform/app/DemoProgram.h"
#include "platform/app/HeadlessDriver.h"
#include "platform/app/Options.h"
#include "platform/app/Window.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::OptionsResult parsed = app::parseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s\n%s", parsed.error.c_str(), app::usageText().c_str());
        return 2;
    }
    const app::Options& options = parsed.options;
    // Help is answered before the display check, so it works without one and leaves with 0.
    if (options.help) {
        std::fputs(app::usageText().c_str(), stdout);
        return 0;
    }
    // Without a display, say so before anything else starts (the sound device among them).
    if (!options.headless && !app::ensureDisplay()) return 1;
    std::unique_ptr<app::Program> program;
    if (options.demo) {
        program = std::make_unique<app::DemoProgram>();
    } else {
        GameProgram::Config config;
        config.headless = options.headless;
        config.muted = options.muted;
        config.seed = options.seed;
        if (!options.levelFile.empty()) {
            LevelFile::Result level = LevelFile::read(options.levelFile, options.levelIndex);
            if (!level.error.empty()) {
                std::fprintf(stderr, "%s\n", level.error.c_str());
                return 2;
            }
            config.levelFile = level.file;
        }
        program = std::make_unique<GameProgram>(config);
    }
    // The headless driver keeps references to the program and the options, so both must live in
    // main until it returns.
    if (options.headless) return app::runHeadless(*program, options, std::cout);
    return app::runWindowed(*program, options);
}
