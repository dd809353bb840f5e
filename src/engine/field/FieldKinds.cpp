// The force fields of the level XML: PROPELLER and MAGNET.
#include "engine/field/MagnetObject.h"
#include "engine/field/PropellerObject.h"
#include "engine/landscape/LevelAttributes.h"
#include "engine/landscape/LevelBuild.h"
#include "engine/landscape/LevelKinds.h"

namespace {

using namespace LevelAttributes;

// Percent of the fan's full reach. A reach of 0 is raised to the least the fan has; more than twice
// the full reach (1600 px, across the stage from anywhere) cannot be meant.
constexpr double MAX_DISTANCE_PERCENT = 200;

const LevelKinds::Entry propeller{{
    .pass = LevelPass::PROPELLER,
    .vocabulary = {.element = "PROPELLER",
                   .attributes = placedAnd({{.name = "distance", .fallback = 100, .min = 0, .max = MAX_DISTANCE_PERCENT}})},
    .build = [](LevelBuild& b, const xml::Element& e) -> std::shared_ptr<GameObject> {
        return std::make_shared<PropellerObject>(b.text(e, "id"), b.placedClip(e, "PropellerTouchSprite"),
                                                 b.number(e, "distance"));
    },
}};

const LevelKinds::Entry magnet{{
    .pass = LevelPass::MAGNET,
    .vocabulary = {.element = "MAGNET", .attributes = placed()},
    .build = [](LevelBuild& b, const xml::Element& e) -> std::shared_ptr<GameObject> {
        return std::make_shared<MagnetObject>(b.text(e, "id"), b.placedClip(e, "MagnetTouchSprite"),
                                              b.text(e, "sprite") == "MagnetBlueBase" ? MagnetObject::BLUE
                                                                                     : MagnetObject::RED);
    },
}};

} // namespace
