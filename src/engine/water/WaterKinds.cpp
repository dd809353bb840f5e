// How the level makes placed liquid (WATER_BLOCK, through Level::createWaterRect): drops of no flow,
// without a push.
#include "engine/level/Level.h"
#include "engine/water/WaterParticle.h"

namespace {

[[maybe_unused]] const bool registered = [] {
    Level::makeDrop = [](physics::Vec2 at) -> std::shared_ptr<GameObject> {
        return std::make_shared<WaterParticle>(at.x, at.y, physics::Vec2{}, nullptr);
    };
    return true;
}();

} // namespace
