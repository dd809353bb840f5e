#pragma once
#include "platform/app/InputScript.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class GameProgram;
class LevelFile;

namespace app {
class StageSurface;
}
namespace display {
class Stage;
}

// One level played headless from its start with an input script, as the headless driver plays it
// (frame N at N * 1000 / 30 ms, each event applied at the start of its frame), for the tools that
// prove, preview and measure the catalogue's levels. An error escaping a frame ends the run.
class LevelReplay {
  public:
    struct Run {
        std::shared_ptr<const LevelFile> level{}; // the document and the level index played
        std::uint64_t seed = 0;
        app::InputScript script{};
        int frames = 0; // frames at most
        // Stop once the level is won or lost (a few frames later, when its score has stopped).
        bool stopAtEnd = true;
        // Frames written to PNG as frame-NNNNN.png into pngFolder; and the frame this many frames
        // after the win (none when negative).
        std::vector<int> pngAt{};
        int pngAfterWin = -1;
        std::string pngFolder{};
        // Told of every frame and the milliseconds it took (update, render and liquid pass, input).
        std::function<void(int frame, double ms)> onFrame{};
    };

    struct Outcome {
        bool won = false, lost = false;
        double score = 0; // seconds, when the level was won or lost, else at the last frame
        int stars = 0;
        int frames = 0;      // frames run
        int wonAt = -1;      // the frame in which the level was first seen won
        std::string error;   // an error that escaped a frame, or a PNG not written
    };

    LevelReplay() = delete;

    static Outcome play(const Run& run) { return playAll({run}).front(); }
    // The runs one after the other in one program: the first from the program's start, each later
    // one in the level built anew with its own seed (what a restart does), which spares the
    // program's start-up. The runs name one level of one document.
    static std::vector<Outcome> playAll(const std::vector<Run>& runs);

    // The script with each gesture (a press through its release, or a lone event) moved by up to
    // `frames` frames and `pixels` px in x and y, drawn from `seed`; events keep their order and
    // no frame comes before 0.
    static app::InputScript jittered(const app::InputScript& script, std::uint64_t seed, int frames, double pixels);

  private:
    static Outcome playOne(GameProgram& program, display::Stage& stage, app::StageSurface& surface, const Run& run,
                           int& clockFrame);
};
