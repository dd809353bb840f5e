#pragma once
#include "engine/ArtCache.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// An art cache with a given number of loader tasks (each finishing after `stepsPerTask` updates) and
// cursor pictures of plain colours: set s, frame f is a 32 x 32 square of colour 0xFF000000 + s * 0x10000 +
// f. Every call is told to `journal`, when set.
class FakeArtCache : public ArtCache {
  public:
    FakeArtCache(int tasks = 3, int stepsPerTask = 2, std::array<int, 3> cursorFrames = {1, 1, 11})
        : tasks_(tasks), steps_(stepsPerTask), frameCounts_(cursorFrames) {}

    static std::uint32_t colourOf(int set, int frame) { return 0xFF000000u + set * 0x10000u + frame; }

    bool hasTasks() const override { return done_ < tasks_; }
    void update() override {
        note("cache.update");
        if (++stepsDone_ % steps_ == 0) ++done_;
    }
    int progress() const override { return tasks_ == 0 ? 100 : 100 * done_ / tasks_; }
    void dropLoader() override { note("cache.dropLoader"); }
    void initBds() override {
        note("cache.initBds");
        for (int s = 0; s < 3; ++s) {
            cursors_[s].clear();
            for (int f = 0; f < frameCounts_[s]; ++f)
                cursors_[s].emplace_back(32, 32, true, colourOf(s, f));
        }
    }
    std::vector<const raster::Bitmap*> cursorFrames(int set) const override {
        note("cache.cursorFrames");
        std::vector<const raster::Bitmap*> out;
        for (const raster::Bitmap& b : cursors_[set])
            out.push_back(&b);
        return out;
    }

    std::function<void(const std::string&)> journal;

  private:
    void note(const std::string& what) const {
        if (journal) journal(what);
    }

    int tasks_, steps_;
    std::array<int, 3> frameCounts_;
    int done_ = 0, stepsDone_ = 0;
    std::array<std::vector<raster::Bitmap>, 3> cursors_;
};
