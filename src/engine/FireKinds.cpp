// The burnable kinds of the level XML: the wooden blocks among GAME_BLOCK, BOX (the flaming box) and
// CANDLE.
#include "engine/CandleObject.h"
#include "engine/FlamingBox.h"
#include "engine/blocks/WoodenGameBlock.h"
#include "engine/landscape/LevelAttributes.h"
#include "engine/landscape/LevelBuild.h"
#include "engine/landscape/LevelKinds.h"
#include "platform/xml/Element.h"

namespace {

using namespace LevelAttributes;

// Every GAME_BLOCK whose type contains "WOOD" is a wooden block; the reader refuses those that are
// none of the five woods (the GAME_BLOCK kind's check).
const LevelKinds::Factory woodenBlock{
    LevelPass::GAME_BLOCK,
    [](const xml::Element& e) { return e.text("type").find("WOOD") != std::string::npos; },
    [](LevelBuild& b, const xml::Element& e) -> std::shared_ptr<GameObject> {
        return std::make_shared<WoodenGameBlock>(b.text(e, "id"), b.placedClip(e), b.text(e, "type"));
    },
};

const LevelKinds::Entry box{{
    .pass = LevelPass::BOX,
    .vocabulary = {.element = "BOX", .attributes = placed()},
    .build = [](LevelBuild& b, const xml::Element& e) -> std::shared_ptr<GameObject> {
        return std::make_shared<FlamingBox>(b.text(e, "id"), b.placedClip(e, "BoxSprite1"));
    },
}};

// Mirrored by a scaleX of exactly -1; any other value in bounds gives a plain candle.
const LevelKinds::Entry candle{{
    .pass = LevelPass::CANDLE,
    .vocabulary = {.element = "CANDLE", .attributes = placedAnd({{.name = "scaleX", .fallback = 1, .min = -1, .max = 1}})},
    .build = [](LevelBuild& b, const xml::Element& e) -> std::shared_ptr<GameObject> {
        return std::make_shared<CandleObject>(b.text(e, "id"), b.placedClip(e, "CandleTouchSprite"),
                                              b.number(e, "scaleX"));
    },
}};

} // namespace
