// The liquid sources of the level XML: WATER, a Professor with a look drawn without repeat and
// remembered for the level index and a helmet drawn anew at every build, and CANNON.
#include "engine/GameConst.h"
#include "engine/landscape/LevelAttributes.h"
#include "engine/landscape/LevelBuild.h"
#include "engine/landscape/LevelKinds.h"
#include "engine/water/Cannon.h"
#include "engine/water/Professor.h"
#include "platform/display/MovieClip.h"
#include "platform/system/Random.h"

#include <stdexcept>

namespace {

using namespace LevelAttributes;

// Supplies are counted out one drop an update.
Attribute amount(double fallback) {
    // The fallback is what a level without the attribute gets: 100 drops for WATER, 0 for CANNON.
    return {.name = "amount", .fallback = fallback, .min = 0, .max = LevelBounds::AMOUNT, .whole = true};
}

constexpr double HELMET_CHANCE = 0.5;

bool drawHelmet() {
    // The draw below goes through this pointer, so a run that has not set it stops with a named
    // error and not on a null access.
    if (!GameConst::random) throw std::logic_error("WATER: the run has no random source");
    return GameConst::random->nextDouble() < HELMET_CHANCE;
}

const LevelKinds::Entry professor{{
    .pass = LevelPass::WATER,
    .vocabulary = {.element = "WATER",
                   .attributes = placedAnd({{.name = "scaleX", .fallback = 1, .min = -1, .max = 1},
                                            amount(Professor::DEFAULT_AMOUNT), flag("isFire")})},
    .build = [](LevelBuild& b, const xml::Element& e) -> std::shared_ptr<GameObject> {
        // Only the sign of scaleX counts: -0.4 gives a facing of -1, while 0 and 0.4 both give 1,
        // so the attribute mirrors the professor but never resizes him.
        return std::make_shared<Professor>(b.text(e, "id"), b.number(e, "x"), b.number(e, "y"), b.number(e, "angle"),
                                           b.number(e, "amount"), b.look(), drawHelmet(),
                                           b.number(e, "scaleX") < 0 ? -1 : 1, b.flag(e, "isFire"));
    },
    .looks = Professor::LOOKS,
    .remembered = LevelLooks::Professors,
    .liquid = "amount",
}};

const LevelKinds::Entry cannon{{
    .pass = LevelPass::CANNON,
    .vocabulary = {.element = "CANNON", .attributes = placedAnd({angle("mainAngle"), amount(0)})},
    .build = [](LevelBuild& b, const xml::Element& e) -> std::shared_ptr<GameObject> {
        // The cast gives null for art that is not a MovieClip; the barrel step is then skipped,
        // and the null is handed on to the Cannon.
        auto art = std::dynamic_pointer_cast<display::MovieClip>(b.placedClip(e, Cannon::ART, false));
        // The barrel is turned before the Cannon is made, because mainAngle reaches the Cannon
        // only through the art: the constructor call below passes the id, the art and the amount.
        if (art)
            if (auto barrel = art->getChildByName("main")) barrel->setRotation(b.number(e, "mainAngle"));
        return std::make_shared<Cannon>(b.text(e, "id"), art, b.number(e, "amount"));
    },
    .liquid = "amount",
}};

} // namespace
