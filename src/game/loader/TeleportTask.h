#pragma once
#include "game/loader/AsyncTask.h"
#include "platform/raster/Bitmap.h"
#include "platform/raster/IntPoint.h"

#include <memory>
#include <vector>

namespace display {
class DisplayObject;
}

// Captures 100 frames of a portal, one per step: the whole symbol, not trimmed, padded by 2; after
// each capture only the animations nested in its child 0 move on, each looping at its own length.
// The 100 frames form one set; a list holding it is appended to GameDataStore::portals.
class TeleportTask : public AsyncTask {
  public:
    static constexpr int FRAMES = 100;

    // Halts the symbol and every clip inside it. ArtError when the symbol is null or has no
    // container at child index 0.
    explicit TeleportTask(std::shared_ptr<display::DisplayObject> symbol);

    void doStep() override;

  private:
    std::shared_ptr<display::DisplayObject> symbol_;
    int frame_ = 1;
    std::vector<std::shared_ptr<raster::Bitmap>> frames_;
    std::vector<raster::IntPoint> offsets_;
};
