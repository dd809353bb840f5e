/*
 * Captures every frame of the cursor clips as bitmaps and hands them out by set number, as raw
 * pointers to bitmaps that the cache still owns.
 */
#include "StartupArtCache.h"

#include "art/Library.h"
#include "platform/display/MovieClip.h"
#include "utils/BDUtils.h"

void StartupArtCache::initBds() {
    for (std::size_t set = 0; set < cursors_.size(); ++set) {
        std::shared_ptr<display::MovieClip> clip = art::Library::instance().createClip(CURSOR_SYMBOLS[set]);
        clip->setScaleX(CURSOR_SCALE);
        clip->setScaleY(CURSOR_SCALE);
        std::vector<raster::IntPoint> offsets;
        // Untrimmed: the hot spot is a fixed place in each picture.
        cursors_[set] = BDUtils::getBitmapdataByFrames(clip, offsets, false);
    }
}

// A set outside 0 to 2, or one asked for before initBds, gives an empty list.
std::vector<const raster::Bitmap*> StartupArtCache::cursorFrames(int set) const {
    std::vector<const raster::Bitmap*> out;
    if (set < 0 || set >= static_cast<int>(cursors_.size())) return out;
    for (const auto& b : cursors_[static_cast<std::size_t>(set)])
        out.push_back(b.get());
    return out;
}
