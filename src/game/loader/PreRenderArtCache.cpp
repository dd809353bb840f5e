/*
 * Fills the art cache in two stages: update() advances the loader's tasks until hasTasks() is
 * false, then initBds() files the remaining pieces. With workers, the constructor submits those
 * pieces, and each yields a filing that initBds() runs on the calling thread; without them,
 * initBds() does the whole job itself.
 */
#include "game/loader/PreRenderArtCache.h"

#include "art/Library.h"
#include "game/display/render/frame/BitmapdataFrameSet.h"
#include "game/loader/AsyncLoader.h"
#include "game/loader/GameDataStore.h"
#include "game/loader/PreRenderTasks.h"
#include "platform/system/WorkerPool.h"
#include "utils/ArtError.h"

namespace {

// Hands the library back so that the check can run in the initialiser of library_, which is
// declared before loader_: the error then names every missing symbol before a task is made.
const art::Library& complete(const art::Library& library) {
    const auto missing = PreRenderArtCache::missingSymbols(library);
    if (missing.empty()) return library;
    std::string list;
    for (const auto& name : missing)
        list += (list.empty() ? "" : ", ") + name;
    throw ArtError("the art library lacks " + std::to_string(missing.size()) +
                   " symbols of the art cache: " + list);
}

} // namespace

PreRenderArtCache::PreRenderArtCache(const sys::Clock& clock, const art::Library& library,
                                     sys::WorkerPool* workers)
    : library_(complete(library)),
      loader_(std::make_unique<AsyncLoader>(PreRenderTasks::create(library), PreRenderTasks::MAX_DELAY, clock,
                                            workers)) {
    if (!workers) return;
    // Each piece shares ownership of the stop flag and reads it when it starts, so one still
    // queued at shutdown returns an empty filing instead of capturing.
    for (auto& piece : GameDataStore::initPieces(library_))
        initPieces_.push_back(workers->submit([piece = std::move(piece), stop = stop_] {
            return stop->load() ? GameDataStore::Filing() : piece();
        }));
}

std::vector<std::string> PreRenderArtCache::missingSymbols(const art::Library& library) {
    std::vector<std::string> missing;
    for (const auto& names : {PreRenderTasks::symbolNames(), GameDataStore::symbolNames()})
        for (const auto& name : names)
            if (!library.has(name)) missing.push_back(name);
    return missing;
}

PreRenderArtCache::PreRenderArtCache(const sys::Clock& clock, sys::WorkerPool* workers)
    : PreRenderArtCache(clock, art::Library::instance(), workers) {}

PreRenderArtCache::~PreRenderArtCache() {
    // The pieces use the library: none may be left running once the cache goes.
    stop_->store(true);
    loader_.reset();
    // A piece already taken by initBds() has an invalid future, which must not be waited on.
    for (auto& piece : initPieces_)
        if (piece.valid()) piece.wait();
}

bool PreRenderArtCache::hasTasks() const {
    return loader_ && loader_->hasTaks();
}

void PreRenderArtCache::update() {
    if (loader_) loader_->update();
}

// A dropped loader reads as finished: progress 100 and no tasks.
int PreRenderArtCache::progress() const {
    return loader_ ? loader_->progress() : 100;
}

void PreRenderArtCache::dropLoader() {
    loader_.reset();
}

void PreRenderArtCache::initBds() {
    if (initPieces_.empty()) {
        GameDataStore::initBds(library_);
        return;
    }
    // As with one thread: pieces filed in order, the first error stops there.
    for (auto& piece : initPieces_) {
        if (!piece.valid()) continue; // filed by an earlier call
        // get() waits for a piece still under way and rethrows its error. It also leaves the
        // future invalid, so a call after an error goes on with the next piece.
        GameDataStore::Filing filing = piece.get();
        if (filing) filing();
    }
}

// The pointers do not own the bitmaps and must not outlast them. A set index out of range, or an
// entry without a set, gives an empty list.
std::vector<const raster::Bitmap*> PreRenderArtCache::cursorFrames(int set) const {
    std::vector<const raster::Bitmap*> out;
    if (set < 0 || set >= int(GameDataStore::cursors.size()) || !GameDataStore::cursors[std::size_t(set)])
        return out;
    for (const auto& frame : GameDataStore::cursors[std::size_t(set)]->frames())
        out.push_back(frame.get());
    return out;
}
