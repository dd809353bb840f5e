#pragma once
#include "platform/raster/Bitmap.h"

#include <vector>

// What start-up needs of the art cache and of the time-sliced loader that fills it behind the
// pre-render screen: the loader's queue (hasTasks, one time slice per update, progress as a whole
// percentage), dropping the loader once its queue is empty, the one-go capture of the rest
// (initBds) and, afterwards, the cursor pictures (frame sets 0 to 2 of the cursors cache).
class ArtCache {
  public:
    virtual ~ArtCache() = default;

    virtual bool hasTasks() const = 0;
    virtual void update() = 0;
    // floor(100 * finished tasks / tasks), 0 to 100.
    virtual int progress() const = 0;
    virtual void dropLoader() = 0;
    virtual void initBds() = 0;
    // The frames of cursor set 0 (static), 1 (grab) or 2 (fist); empty before initBds. The pictures
    // live as long as the cache.
    virtual std::vector<const raster::Bitmap*> cursorFrames(int set) const = 0;
};
