// The monster of the level XML: BARREL, one Monster per element with a look drawn without repeat
// and remembered for the level index.
#include "engine/Monster.h"
#include "engine/landscape/LevelAttributes.h"
#include "engine/landscape/LevelBuild.h"
#include "engine/landscape/LevelKinds.h"

namespace {

using namespace LevelAttributes;

constexpr int MONSTER_LOOKS = 6;

const LevelKinds::Entry barrel{{
    .pass = LevelPass::BARREL,
    // A monster that needs no drop could never be fed (the level could not be won): at least one,
    // in whole drops, since it counts them one by one.
    .vocabulary = {.element = "BARREL",
                   .attributes = placedAnd({{.name = "amount",
                                             .fallback = Monster::DEFAULT_AMOUNT,
                                             .min = 1,
                                             .max = LevelBounds::AMOUNT,
                                             .whole = true}})},
    .build = [](LevelBuild& b, const xml::Element& e) -> std::shared_ptr<GameObject> {
        return std::make_shared<Monster>(b.text(e, "id"), b.look(), b.placedClip(e), b.number(e, "amount"));
    },
    .looks = MONSTER_LOOKS,
    .remembered = LevelLooks::Monsters,
    .monster = true,
}};

} // namespace
