/*
 * Copies the cursor pictures out of the art cache, registers them under their state names and
 * passes each state change on to the native cursors. setState() also arms or cancels the countdown
 * that update() uses to swap the fist for the closed fist.
 */
#include "engine/CursorManager.h"

#include "engine/ArtCache.h"
#include "engine/level/Level.h"
#include "platform/app/NativeCursors.h"

#include <iostream>

CursorManager* CursorManager::instance = nullptr;

namespace {

// Null frames are skipped, so the result can be shorter than the input.
std::vector<raster::Bitmap> copies(const std::vector<const raster::Bitmap*>& frames) {
    std::vector<raster::Bitmap> out;
    out.reserve(frames.size());
    for (const raster::Bitmap* f : frames)
        if (f) out.push_back(f->clone());
    return out;
}

} // namespace

CursorManager::CursorManager(app::NativeCursors& cursors, const ArtCache& cache) : cursors_(cursors) {
    instance = this;
    // The order must match the cache's set numbers 0, 1 and 2.
    const char* names[] = {STATIC, GRAB, FIST};
    for (int set = 0; set < 3; ++set)
        cursors_.registerCursor(names[set], copies(cache.cursorFrames(set)), PICTURES_PER_SECOND, HOT_X,
                                HOT_Y);
    std::vector<const raster::Bitmap*> fist = cache.cursorFrames(2);
    // Frame 10 exists only in a set of at least 11.
    if (static_cast<int>(fist.size()) > FIST_END_FRAME) {
        cursors_.registerCursor(FIST_END, copies({fist[FIST_END_FRAME]}), PICTURES_PER_SECOND, HOT_X, HOT_Y);
    } else {
        std::cerr << "the fist cursor has " << fist.size() << " pictures; the closed fist needs "
                  << FIST_END_FRAME + 1 << "\n";
    }
    setState(STATIC);
}

CursorManager::~CursorManager() {
    // A newer manager may have taken the pointer, which then must stay.
    if (instance == this) instance = nullptr;
}

void CursorManager::setState(const std::string& name) {
    if (Level::instance && Level::instance->isEditorTestLevel()) return;
    state_ = name;
    if (name == DEFAULT)
        cursors_.selectAuto();
    else
        cursors_.select(name);
    // A repeated FIST restarts the count at 7; any other state cancels it.
    setFistIn_ = name == FIST ? FIST_UPDATES : -1;
}

void CursorManager::update() {
    // A negative count means no switch is pending; only a count that reaches 0 turns the fist.
    if (setFistIn_ > 0 && --setFistIn_ == 0) {
        setState(FIST_END);
        setFistIn_ = -1;
    }
}
