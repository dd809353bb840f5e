#pragma once
#include <string_view>

// The joint-type codes of the level XML's JOINT element, which the level reader, the editor and the
// world objects' addJoint compare with.
struct JointTypes {
    // A pivot between two objects; the two bodies no longer touch each other; a pin marks it.
    static constexpr std::string_view REVOLUTE = "RJOINT";
    // A weld that keeps the two bodies' present angle between them; no mutual contact; a pin marks it.
    static constexpr std::string_view WEILD = "WJOINT";
    // A pin of one object to the world, about which it turns freely (or driven by a motor); no pin.
    static constexpr std::string_view MOTOR = "MOTOR";
};
