/*
 * Draws every frame of each cursor symbol into a stored bitmap, then lends out pointers to them.
 * Those pointers lead into the cache itself, so they must be fetched again after another
 * initBds(), which empties the lists.
 */
#include "engine/StartupArtCache.h"

#include "art/Library.h"
#include "engine/ArtCapture.h"
#include "platform/display/MovieClip.h"

void StartupArtCache::initBds() {
    for (std::size_t set = 0; set < cursors_.size(); ++set) {
        std::shared_ptr<display::MovieClip> clip = art::Library::instance().createClip(CURSOR_SYMBOLS[set]);
        cursors_[set].clear();
        // Frames count from 1, while the stored list starts at 0.
        for (int f = 1; f <= clip->totalFrames(); ++f) {
            clip->gotoAndStop(f);
            cursors_[set].push_back(ArtCapture::bounds(*clip, CURSOR_SCALE));
        }
    }
}

std::vector<const raster::Bitmap*> StartupArtCache::cursorFrames(int set) const {
    std::vector<const raster::Bitmap*> out;
    if (set < 0 || set >= static_cast<int>(cursors_.size())) return out;
    for (const raster::Bitmap& b : cursors_[static_cast<std::size_t>(set)])
        out.push_back(&b);
    return out;
}
