#pragma once
#include "game/display/render/WaterDropSource.h"

#include <vector>

// A WaterDropSource over drop records kept in a list, one slot per record in list order: for
// scenes that are not levels (tests, benchmarks, tools) or a world that keeps its drops' records
// itself. Filling `drops` again keeps its capacity, so a list reused every frame allocates nothing
// once it has held its largest count.
class WaterDropList : public WaterDropSource {
  public:
    std::vector<WaterDrop> drops;

    std::size_t waterDropSlots() const override { return drops.size(); }
    bool waterDropAt(std::size_t slot, WaterDrop& drop) const override {
        drop = drops[slot];
        return true;
    }
};
