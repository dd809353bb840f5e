/*
 * Names the three kinds of body and maps each to a lowercase word, or "unknown" for any other
 * value.
 */
#pragma once

namespace physics {

enum class BodyType { Static, Dynamic, Kinematic };

inline const char* bodyTypeName(BodyType type) {
    switch (type) {
    case BodyType::Static:
        return "static";
    case BodyType::Dynamic:
        return "dynamic";
    case BodyType::Kinematic:
        return "kinematic";
    }
    return "unknown";
}

} // namespace physics
