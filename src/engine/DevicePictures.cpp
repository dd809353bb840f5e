/*
 * Looks up frame sets and replaces a missing one with a shared empty set, so callers need no null
 * check.
 */
#include "engine/DevicePictures.h"

#include "game/display/render/frame/BitmapdataFrameSet.h"

GameDataStore::FrameSet DevicePictures::set(const GameDataStore::FrameSets& sets, std::size_t index) {
    // With two sets, index 2 already gives the empty one.
    return index < sets.size() ? set(sets[index]) : empty();
}

GameDataStore::FrameSet DevicePictures::set(const GameDataStore::FrameSet& set) {
    return set ? set : empty();
}

const GameDataStore::FrameSet& DevicePictures::empty() {
    static const GameDataStore::FrameSet none = std::make_shared<const BitmapdataFrameSet>(
        std::vector<BitmapdataFrameSet::Frame>{}, std::vector<raster::IntPoint>{});
    return none;
}
