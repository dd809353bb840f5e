#pragma once
#include <cmath>

#include "platform/physics/Vec2.h"

namespace physics {

// Numbers the adapter accepts for positions, lengths, velocities, impulses and densities. Anything
// larger risks overflowing inside the solver, where the library aborts instead of failing.
inline constexpr double MAX_MAGNITUDE = 1e12;

// The smallest radius, box side and mass the adapter accepts: below them the solver's inverse mass
// and moment grow so large that ordinary impulses overflow.
inline constexpr double MIN_LENGTH = 1e-6;
inline constexpr double MIN_MASS = 1e-12;

inline bool isSane(double value) {
    return std::isfinite(value) && std::fabs(value) <= MAX_MAGNITUDE;
}
inline bool isSane(Vec2 v) {
    return isSane(v.x) && isSane(v.y);
}

} // namespace physics
