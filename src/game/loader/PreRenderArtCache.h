#pragma once
#include "engine/ArtCache.h"
#include "game/loader/GameDataStore.h"

#include <atomic>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace art {
class Library;
}
namespace sys {
class Clock;
class WorkerPool;
} // namespace sys

class AsyncLoader;

// The art cache as start-up drives it: the pre-render loader with its eleven tasks and a budget of
// 100 ms a frame, then GameDataStore::initBds; the cursor pictures come from GameDataStore::cursors.
// The program hands one to the shell (MainServices::createArtCache).
//
// Given worker threads, the tasks and the captures of initBds run there from the start (initBds's
// captures queued behind the tasks); the art cache itself is filled only on the caller's thread, by
// update() and initBds(), in the same order and with the same pixels as with one thread.
class PreRenderArtCache : public ArtCache {
  public:
    // Makes the tasks (and the symbol instances they capture) now. Every symbol the cache captures
    // is looked up first: ArtError lists those the library lacks. The clock, the library and the
    // workers must outlive the cache.
    PreRenderArtCache(const sys::Clock& clock, const art::Library& library, sys::WorkerPool* workers = nullptr);
    explicit PreRenderArtCache(const sys::Clock& clock, sys::WorkerPool* workers = nullptr);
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
    // With workers: initBds's pieces under way, in table order.
    std::vector<std::future<GameDataStore::Filing>> initPieces_;
    std::shared_ptr<std::atomic<bool>> stop_ = std::make_shared<std::atomic<bool>>(false);
};
