#pragma once
#include <cstdint>
#include <functional>

namespace physics {

class Body;
class Shape;

enum class ContactEvent { Begin, End };
using ListenerId = std::uint64_t;

// What a listener is told: the two bodies and the two shapes of the contact, ordered as the listener
// was registered (bodyA or shapeA carries the listener's first type). For an end event the shapes are
// those of the last contact between the pair.
struct Interaction {
    Body& bodyA;
    Body& bodyB;
    Shape& shapeA;
    Shape& shapeB;
};

using ContactCallback = std::function<void(const Interaction&)>;

} // namespace physics
