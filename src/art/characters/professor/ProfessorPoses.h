#pragma once
#include "art/characters/professor/ProfessorDraw.h"

#include <array>

// The six poses of a professor, one per top-level frame of its symbol, and the animation of the
// body in each. Preparing and putting the device back play once (the game moves on at their last
// frame); the others loop.
namespace art::professor {

struct PoseAnimation {
    const char* part;
    int frames;
    bool flying;
    bool loops;
    BodyPose (*pose)(int frame);
};

constexpr int POSE_COUNT = 6;
const std::array<PoseAnimation, POSE_COUNT>& poses();

} // namespace art::professor
