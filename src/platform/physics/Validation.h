#pragma once
#include <cmath>

#include "platform/physics/Vec2.h"

namespace physics {

// Numbers the adapter accepts for positions, lengths, velocities, impulses and densities. Anything
// larger risks overflowing inside the solver, where the library aborts instead of failing.
inline constexpr double MAX_MAGNITUDE = 1e12;

inline bool isSane(double value) { return std::isfinite(value) && std::fabs(value) <= MAX_MAGNITUDE; }
inline bool isSane(Vec2 v) { return isSane(v.x) && isSane(v.y); }

} // namespace physics
