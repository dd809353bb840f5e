#pragma once
// Drops for the benchmarks of the liquid pass: a stream pouring into a cup, the rest resting in it.
#include "game/display/render/WaterDropList.h"

#include <cstdint>

namespace benchliquid {

struct Lcg {
    std::uint32_t s = 77;
    std::uint32_t next() { return s = s * 1664525u + 1013904223u; }
    double unit() { return double(next() >> 8) / double(1u << 24); }
};

inline WaterDrop drop(double x, double y, double vx, double vy, int frame) {
    WaterDrop d;
    d.x = x, d.y = y, d.vx = vx, d.vy = vy, d.frame = frame;
    return d;
}

// A stream of `stream` drops arcing from a flow at the upper left down into a cup, and the rest of
// `count` resting in the cup, packed in rows `spacing` apart between x = left and x = right from
// the floor upwards; every `burnEvery`-th drop of the pile burns.
inline WaterDropList liquid(int count, int stream, double left, double right, double spacing, int burnEvery) {
    Lcg rng;
    WaterDropList list;
    for (int i = 0; i < stream; ++i) {
        const double t = double(i) / stream;
        list.drops.push_back(drop(110 + 260 * t, 100 + 200 * t * t, 500, 600 * t, i / 2));
    }
    const int perRow = int((right - left) / spacing);
    for (int i = 0; i < count - stream; ++i) {
        const int row = i / perRow, col = i % perRow;
        const double x = left + (col + (row % 2) * 0.5) * spacing + rng.unit() * 3;
        const double y = 500 - row * spacing * 0.87 + rng.unit() * 3;
        WaterDrop d = drop(x, y, rng.unit() * 60 - 30, rng.unit() * 40 - 20, 40);
        if (burnEvery > 0 && i % burnEvery == 0) d.isFiring = true, d.destroyTime = 1000 * rng.unit();
        list.drops.push_back(d);
    }
    return list;
}

// A pour into a cup 520 px wide: a stream of 60 drops and 440 drops in the cup, one in 25 of them
// burning.
inline WaterDropList pour500() {
    return liquid(500, 60, 90, 610, 20, 25);
}

} // namespace benchliquid
