#pragma once
#include "engine/ArtCache.h"

#include <array>
#include <memory>
#include <vector>

// The shell's fallback art cache, used when the program gives Main none or the full cache cannot be
// made: no pre-render tasks, and initBds captures only the three cursor symbols (each scaled by
// 32 / 43.3, every frame), so the screens and cursors still work.
class StartupArtCache : public ArtCache {
  public:
    static constexpr double CURSOR_SCALE = 32.0 / 43.3;
    static constexpr const char* CURSOR_SYMBOLS[3] = {"CursorStaticSprite", "CursorGrabSprite",
                                                      "CursorFistSprite"};

    bool hasTasks() const override { return false; }
    void update() override {}
    int progress() const override { return 100; }
    void dropLoader() override {}
    void initBds() override;
    std::vector<const raster::Bitmap*> cursorFrames(int set) const override;

  private:
    std::array<std::vector<std::shared_ptr<raster::Bitmap>>, 3> cursors_;
};
