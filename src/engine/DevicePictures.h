#pragma once
#include "game/loader/GameDataStore.h"

#include <cstddef>

// The pictures of the device kinds, taken from the art cache: a frame set, or a set without frames
// (which draws nothing) when the cache does not hold it, as in a level built before the cache was.
class DevicePictures {
  public:
    DevicePictures() = delete;

    static GameDataStore::FrameSet set(const GameDataStore::FrameSets& sets, std::size_t index);
    static GameDataStore::FrameSet set(const GameDataStore::FrameSet& set);
    static const GameDataStore::FrameSet& empty();
};
