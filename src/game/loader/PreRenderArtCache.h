#pragma once
#include "engine/ArtCache.h"

#include <memory>
#include <string>
#include <vector>

namespace art {
class Library;
}
namespace sys {
class Clock;
}

class AsyncLoader;

// The art cache as start-up drives it: the pre-render loader with its eleven tasks and a budget of
// 100 ms a frame, then GameDataStore::initBds; the cursor pictures come from GameDataStore::cursors.
// The program hands one to the shell (MainServices::createArtCache).
class PreRenderArtCache : public ArtCache {
  public:
    // Makes the tasks (and the symbol instances they capture) now. Every symbol the cache captures
    // is looked up first: ArtError lists those the library lacks. The clock and the library must
    // outlive the cache.
    PreRenderArtCache(const sys::Clock& clock, const art::Library& library);
    explicit PreRenderArtCache(const sys::Clock& clock);
    ~PreRenderArtCache() override;

    bool hasTasks() const override;
    void update() override;
    int progress() const override;
    void dropLoader() override;
    void initBds() override;
    std::vector<const raster::Bitmap*> cursorFrames(int set) const override;

    // The symbols of the tasks and of initBds that the library lacks.
    static std::vector<std::string> missingSymbols(const art::Library& library);

  private:
    const art::Library& library_;
    std::unique_ptr<AsyncLoader> loader_;
};
