#pragma once
#include "game/loader/AsyncTask.h"
#include "game/loader/FrameReuse.h"
#include "game/loader/GameDataStore.h"
#include "platform/raster/IntPoint.h"

#include <memory>
#include <vector>

namespace display {
class MovieClip;
}

// Captures the 13 animations of one monster look, one frame per step: each top-level frame of the
// symbol is a state whose animation is the timeline clip at child index 0, captured frame by frame
// (trimmed, padded by 4). Frame 8, the swallow, is done in one step as two sets: the six drops w1 to
// w6 fading in, then w6 alone fading out. The sets are stored as entry `look` of
// GameDataStore::monsters when the last frame is done. Frames that repeat an earlier one of the
// look (states loop inside longer animations) share its bitmap.
class MonsterTask : public AsyncTask {
  public:
    static constexpr int SWALLOW_FRAME = 8;
    static constexpr int DROPS = 6;
    // The top-level frames a monster symbol must have: one per row of the state table.
    static constexpr int FRAMES = 12;

    // ArtError when the symbol is null or has fewer than FRAMES frames.
    MonsterTask(std::shared_ptr<display::MovieClip> symbol, int look);

    void doStep() override;

  private:
    std::shared_ptr<display::MovieClip> stateClip();
    void captureInto(bool trim, int pad);
    void closeSet();
    void captureSwallow();

    std::shared_ptr<display::MovieClip> symbol_;
    int look_;
    int frame_ = 1; // the symbol's top-level frame (the state) being captured
    int child_ = 1; // the frame of that state's animation that the next step captures
    GameDataStore::FrameSets sets_;
    std::vector<std::shared_ptr<raster::Bitmap>> frames_;
    std::vector<raster::IntPoint> offsets_;
    FrameReuse reuse_;
};
