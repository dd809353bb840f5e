/*
 * Drives a program frame by frame with no window: scripted events go in, the program and then the
 * stage advance, and wanted frames are rendered to PNG. One cursor walks the script, which must be
 * sorted by frame. Errors inside a frame are counted and the run goes on, while a failed output
 * stops it; both are turned into the exit status after shutdown.
 */
#include "platform/app/HeadlessDriver.h"

#include "platform/app/FrameGuard.h"
#include "platform/app/Program.h"
#include "platform/app/StageSurface.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>

namespace app {

HeadlessDriver::HeadlessDriver(Program& program, const Options& options, InputScript script)
    : program_(program), options_(options), script_(std::move(script)) {}

// Frame 0 counts as a multiple, so an interval of 10 over 25 frames picks 0, 10 and 20. The test
// for a positive interval comes first to avoid a division by zero.
bool HeadlessDriver::wantsPng(int frame) const {
    if (options_.pngEvery > 0 && frame % options_.pngEvery == 0) return true;
    return std::find(options_.pngAt.begin(), options_.pngAt.end(), frame) != options_.pngAt.end();
}

void applyScriptEvent(display::Stage& stage, const ScriptEvent& e) {
    using K = ScriptEvent::Kind;
    switch (e.kind) {
    case K::Move:
        stage.mouseMove(e.x, e.y);
        break;
    case K::Down:
        // The pointer is moved to the spot first, so a press without an earlier move event still
        // finds it there.
        stage.mouseMove(e.x, e.y);
        stage.mouseDown(e.x, e.y);
        break;
    case K::Up:
        stage.mouseMove(e.x, e.y);
        stage.mouseUp(e.x, e.y);
        break;
    case K::Wheel:
        stage.mouseWheel(e.x, e.y, e.wheelDelta);
        break;
    case K::KeyDown:
        stage.keyDown(e.keyCode, e.charCode, e.shift, e.ctrl, e.alt);
        break;
    case K::KeyUp:
        stage.keyUp(e.keyCode, e.charCode, e.shift, e.ctrl, e.alt);
        break;
    case K::Type:
        stage.textInput(e.text);
        break;
    case K::FocusIn:
        stage.activate();
        break;
    case K::FocusOut:
        stage.deactivate();
        break;
    }
}

int HeadlessDriver::run(std::ostream& log) {
    const int frames = options_.frames.value_or(DEFAULT_FRAMES);
    display::Stage& stage = program_.stage();
    StageSurface surface(stage.stageWidth(), stage.stageHeight());
    bool outputFailed = false;
    if (options_.pngEvery > 0 || !options_.pngAt.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options_.outDir, ec);
        if (ec) {
            std::cerr << "cannot create " << options_.outDir << ": " << ec.message() << "\n";
            outputFailed = true;
        }
    }
    size_t next = 0;
    int pngs = 0;
    int errors = 0;
    int frame = 0;
    for (; !outputFailed && frame < frames && !program_.quitRequested(); ++frame) {
        bool ok = guardFrame(frame, [&] {
            // The cursor steps on before the event is applied, so an event that throws is not
            // repeated. The rest of that frame is skipped, and events left over from it are picked
            // up by the next frame, since earlier frame numbers match too.
            while (next < script_.events.size() && script_.events[next].frame <= frame)
                applyScriptEvent(stage, script_.events[next++]);
            program_.frame(frame * FRAME_MS);
            stage.advanceFrame();
        });
        if (!ok) ++errors;
        // A frame that failed is still rendered when it was asked for.
        if (!wantsPng(frame)) continue;
        surface.render(stage);
        char name[32];
        // Five digits with leading zeros keep the files in frame order when sorted by name, up to
        // frame 99999.
        std::snprintf(name, sizeof name, "frame-%05d.png", frame);
        std::string path = (std::filesystem::path(options_.outDir) / name).string();
        std::string error = surface.writePng(path);
        if (!error.empty()) {
            std::cerr << error << "\n";
            outputFailed = true;
            continue; // counts this frame as run, then stops
        }
        log << "frame " << frame << ": wrote " << path << "\n";
        ++pngs;
    }
    // Reached even when the output folder could not be made and no frame ran.
    const bool saved = program_.shutdown();
    log << "headless run: " << frame << " frames, " << pngs << " PNG files";
    if (next < script_.events.size())
        log << ", " << (script_.events.size() - next) << " script events never reached";
    if (errors) log << ", " << errors << " frames with errors";
    if (!saved) log << ", progress not saved";
    log << "\n";
    if (outputFailed) return EXIT_OUTPUT_FAILED;
    if (errors) return EXIT_FRAME_ERRORS;
    if (!saved) return EXIT_NOT_SAVED;
    return 0;
}

int runHeadless(Program& program, const Options& options, std::ostream& log) {
    InputScript script;
    if (!options.scriptPath.empty()) {
        InputScriptResult parsed = readInputScriptFile(options.scriptPath);
        if (!parsed.error.empty()) {
            std::cerr << parsed.error << "\n";
            // No driver is built on this path, so the normal quit has to be made here.
            program.shutdown();
            return HeadlessDriver::EXIT_BAD_INPUT;
        }
        script = std::move(parsed.script);
    }
    HeadlessDriver driver(program, options, std::move(script));
    return driver.run(log);
}

} // namespace app
