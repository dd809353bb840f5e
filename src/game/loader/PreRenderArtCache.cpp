#include "game/loader/PreRenderArtCache.h"

#include "art/Library.h"
#include "game/display/render/frame/BitmapdataFrameSet.h"
#include "game/loader/AsyncLoader.h"
#include "game/loader/GameDataStore.h"
#include "game/loader/PreRenderTasks.h"

PreRenderArtCache::PreRenderArtCache(const sys::Clock& clock, const art::Library& library)
    : library_(library), loader_(std::make_unique<AsyncLoader>(PreRenderTasks::create(library),
                                                               PreRenderTasks::MAX_DELAY, clock)) {}

PreRenderArtCache::PreRenderArtCache(const sys::Clock& clock)
    : PreRenderArtCache(clock, art::Library::instance()) {}

PreRenderArtCache::~PreRenderArtCache() = default;

bool PreRenderArtCache::hasTasks() const {
    return loader_ && loader_->hasTaks();
}

void PreRenderArtCache::update() {
    if (loader_) loader_->update();
}

int PreRenderArtCache::progress() const {
    return loader_ ? loader_->progress() : 100;
}

void PreRenderArtCache::dropLoader() {
    loader_.reset();
}

void PreRenderArtCache::initBds() {
    GameDataStore::initBds(library_);
}

std::vector<const raster::Bitmap*> PreRenderArtCache::cursorFrames(int set) const {
    std::vector<const raster::Bitmap*> out;
    if (set < 0 || set >= int(GameDataStore::cursors.size()) || !GameDataStore::cursors[std::size_t(set)])
        return out;
    for (const auto& frame : GameDataStore::cursors[std::size_t(set)]->frames())
        out.push_back(frame.get());
    return out;
}
