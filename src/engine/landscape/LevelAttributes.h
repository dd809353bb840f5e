#pragma once
#include "engine/landscape/LevelBounds.h"
#include "engine/level/LevelVocabulary.h"

#include <string_view>
#include <vector>

// The attribute descriptions that the kinds' vocabulary entries share.
namespace LevelAttributes {

using Attribute = LevelVocabulary::Attribute;
using Type = LevelVocabulary::Type;

inline Attribute position(std::string_view name, bool written = true) {
    return {.name = name, .min = -LevelBounds::POSITION, .max = LevelBounds::POSITION, .written = written};
}
inline Attribute angle(std::string_view name = "angle", bool written = true) {
    return {.name = name, .min = -LevelBounds::ANGLE, .max = LevelBounds::ANGLE, .written = written};
}
inline Attribute text(std::string_view name, bool written = true) {
    return {.name = name, .type = Type::Text, .written = written};
}
inline Attribute flag(std::string_view name, bool written = true) {
    return {.name = name, .type = Type::Flag, .written = written};
}
// A size in px, of at least `min`.
inline Attribute size(std::string_view name, double min = 0, bool written = true) {
    return {.name = name, .min = min, .max = LevelBounds::SIZE, .written = written};
}
inline Attribute speed() {
    return {.name = "speed", .min = -LevelBounds::MOTOR_RATE, .max = LevelBounds::MOTOR_RATE};
}

// The attributes that begin the element of every piece the editor places, in the order it writes
// them: the turn, the place, the id and the art's name, then the motor of a piece it pins (which
// the game reads from the JOINT only).
inline std::vector<Attribute> placed() {
    return {angle(), position("x"), position("y"), text("id"), text("sprite"), flag("motor"), speed()};
}

// `placed()` followed by `more`.
inline std::vector<Attribute> placedAnd(std::vector<Attribute> more) {
    std::vector<Attribute> a = placed();
    a.insert(a.end(), more.begin(), more.end());
    return a;
}

} // namespace LevelAttributes
