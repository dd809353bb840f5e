// Dynamite of the level XML: DYNAMITE, with its blast radius.
#include "engine/explosive/ExplosiveBox.h"
#include "engine/landscape/LevelAttributes.h"
#include "engine/landscape/LevelBuild.h"
#include "engine/landscape/LevelKinds.h"
#include "platform/xml/Element.h"

namespace {

using namespace LevelAttributes;

// The largest blast: more than the stage's diagonal.
constexpr double MAX_RADIUS = 1000;

// Ties the DYNAMITE element to its attributes and its build function. The radius falls back to 120
// when absent or empty, and its lower bound of 1 keeps it within what the ExplosiveBox constructor
// accepts.
const LevelKinds::Entry dynamite{{
    .pass = LevelPass::DYNAMITE,
    .vocabulary = {.element = "DYNAMITE",
                   .attributes = placedAnd({{.name = "radius",
                                             .fallback = ExplosiveBox::DEFAULT_RADIUS,
                                             .min = 1,
                                             .max = MAX_RADIUS,
                                             .emptyIsAbsent = true}})},
    .build = [](LevelBuild& b, const xml::Element& e) -> std::shared_ptr<GameObject> {
        // The sprite text is handed over only to fill the parameter; the box picks its picture by
        // its own index.
        return std::make_shared<ExplosiveBox>(b.text(e, "id"), b.placedClip(e), b.text(e, "sprite"),
                                              b.number(e, "radius"));
    },
}};

} // namespace
