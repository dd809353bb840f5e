#pragma once
#include "art/Library.h"
#include "platform/app/HeadlessDriver.h"
#include "platform/app/InputScript.h"
#include "platform/app/Options.h"
#include "platform/app/Program.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// Runs a program of the game headless through both continue buttons of the loader to the sponsor
// splash, then `after` frames more; each of `events` ("click X Y", "key p") is applied that many
// frames after the splash.
inline int runToTheSplash(app::Program& program, std::ostream& log, int after,
                          const std::vector<std::pair<int, std::string>>& events = {}) {
    // The loader's work is one sound a frame here; its continue button shows when that is done.
    const int ready = static_cast<int>(art::Library::instance().names(art::SymbolKind::Sound).size()) + 2;
    const int splash = ready + 3;
    std::ostringstream text;
    text << ready << " click 350 387\n" << splash << " click 350 387\n";
    for (const auto& [frame, event] : events)
        text << splash + frame << " " << event << "\n";
    app::InputScriptResult script = app::parseInputScript(text.str());
    EXPECT_EQ(script.error, "");
    app::Options options;
    options.frames = splash + after;
    app::HeadlessDriver driver(program, options, std::move(script.script));
    return driver.run(log);
}
