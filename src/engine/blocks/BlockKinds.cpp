// The block kinds of the level XML: GAME_BLOCK (metal, plastic and wheel blocks; the wooden ones are
// built by the fire kinds), BOX_METAL, BOX2, FIXEDRECT and the terrain pieces of DBLOCK.
#include "engine/JointedRectangle.h"
#include "engine/blocks/DynamicRectangle.h"
#include "engine/blocks/DynamicShapeMaskBlock.h"
#include "engine/blocks/GameBlock.h"
#include "engine/blocks/WoodenGameBlock.h"
#include "engine/landscape/LevelAttributes.h"
#include "engine/landscape/LevelBuild.h"
#include "engine/landscape/LevelKinds.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "platform/xml/Element.h"

namespace {

using namespace LevelAttributes;
namespace B = LevelBounds;

// Density, friction and size scale, which the editor edits on the boxes it places.
std::vector<Attribute> physical(double minDensity) {
    // Both kinds that use this pass a minimum density of 0, so a weightless BOX2 gets through the
    // range test and is caught by that kind's own check.
    return placedAnd({{.name = "friction", .min = 0, .max = B::MAX_FRICTION},
                      {.name = "density", .min = minDensity, .max = B::MAX_DENSITY},
                      {.name = "scale", .min = 0, .max = B::SCALE}});
}

// Any type that contains "WOOD" counts, not just the five valid ones, so a mistyped wood is still
// treated as wooden and reaches the check below.
bool isWooden(const xml::Element& e) {
    return e.text("type").find("WOOD") != std::string::npos;
}

// The type decides who deals with the element. "WOOD3" is turned down by builds and passes the
// check; "WOOD7" is turned down too, but the check reports it. A type that is not wooden comes to
// build, which makes a block only if codeOf() knows it.
const LevelKinds::Entry gameBlock{{
    .pass = LevelPass::GAME_BLOCK,
    .vocabulary = {.element = "GAME_BLOCK",
                   .attributes = {angle(), position("x"), position("y"), text("id"), text("type"), text("sprite")}},
    .build = [](LevelBuild& b, const xml::Element& e) -> std::shared_ptr<GameObject> {
        const std::string type = b.text(e, "type");
        // An unknown code costs only this one element: the note is recorded and a null object
        // returned. makesObject asks the same codeOf(), so the two answers must be kept in step.
        if (!GameBlock::codeOf(type)) {
            std::string message = LevelVocabulary::describe(e);
            // At most 40 characters of the code are quoted, which keeps the note short however
            // long the attribute is.
            message.append(": the block code \"").append(type.substr(0, 40));
            message.append("\" is none of the known codes; nothing is built for it");
            b.note(message);
            return nullptr;
        }
        return std::make_shared<GameBlock>(b.text(e, "id"), b.placedClip(e), type);
    },
    // Wooden blocks burn: the fire kinds build them (a LevelKinds::Factory of this pass).
    .builds = [](const xml::Element& e) { return !isWooden(e); },
    // Of the wooden blocks only the five woods have a shape and a picture.
    .check =
        [](const xml::Element& e, const std::string& who, std::vector<std::string>& faults) {
            const std::string type = e.text("type");
            if (!isWooden(e) || WoodenGameBlock::isWoodType(type)) return;
            std::string fault = who;
            fault.append(": type \"").append(type.substr(0, 40));
            fault.append("\" must be one of \"WOOD1\" to \"WOOD5\" for a wooden block");
            faults.push_back(fault);
        },
    .makesObject = [](const xml::Element& e) { return GameBlock::codeOf(e.text("type")) != nullptr; },
    .weldMerges = true,
}};

const LevelKinds::Entry boxMetal{{
    .pass = LevelPass::BOX_METAL,
    .vocabulary = {.element = "BOX_METAL", .attributes = physical(0)},
    .build = [](LevelBuild& b, const xml::Element& e) -> std::shared_ptr<GameObject> {
        // "MetalBox" selects METAL_BLOCK8 and every other sprite name METAL_BLOCK9. The block
        // receives only id, clip and code; the element's density and friction are not handed to
        // it.
        return std::make_shared<GameBlock>(b.text(e, "id"), b.placedClip(e),
                                           b.text(e, "sprite") == "MetalBox" ? "METAL_BLOCK8" : "METAL_BLOCK9");
    },
    .weldMerges = true,
}};

const LevelKinds::Entry box2{{
    .pass = LevelPass::BOX2,
    .vocabulary = {.element = "BOX2", .attributes = physical(0)},
    .build = [](LevelBuild& b, const xml::Element& e) -> std::shared_ptr<GameObject> {
        // Unlike BOX_METAL, this box takes its density and friction from the element, which is why
        // its density needs the extra check below.
        return std::make_shared<DynamicRectangle>(b.text(e, "id"), b.placedClip(e, "BoxSprite2"), "WOOD",
                                                  b.number(e, "density"), b.number(e, "friction"));
    },
    // A box without weight cannot be simulated: an absent or empty density reads as 0.
    .check =
        [](const xml::Element& e, const std::string& who, std::vector<std::string>& faults) {
            // The attribute is fetched from the registered vocabulary, so the check reads the
            // number by the same rules as the rest of the level reader.
            const LevelVocabulary::Attribute& density = LevelVocabulary::kind("BOX2")["density"];
            // A value with a fault of its own is left out here, so this message covers just those
            // that read properly but are too small. A density of "0.005" is within the range from
            // 0, yet below 0.01, and is reported.
            if (!density.fault(e).empty() || density.number(e) >= B::MIN_DENSITY) return;
            std::string fault = who;
            if (e.has("density"))
                fault.append(": density \"").append(e.text("density").substr(0, 40)).append("\"");
            else
                fault.append(": density absent");
            fault.append(", a box needs a density of at least 0.01");
            faults.push_back(fault);
        },
}};

const LevelKinds::Entry fixedRect{{
    .pass = LevelPass::FIXEDRECT,
    .vocabulary = {.element = "FIXEDRECT",
                   .attributes = {position("x", false), position("y", false), size("width", 1, false),
                                  size("height", 1, false), angle("angle", false), text("id", false)}},
    .build = [](LevelBuild& b, const xml::Element& e) -> std::shared_ptr<GameObject> {
        const double w = b.number(e, "width"), h = b.number(e, "height");
        // The art is drawn at its own size; the plank is that picture stretched to its size.
        auto picture = b.placedClip(e, "RectSprite");
        // The size is set while the picture is unturned and the turn put back afterwards. Display
        // width and height are measured along the parent's axes, so on a plank turned by 90
        // degrees the width would stretch the wrong side.
        const double turn = picture->rotation();
        picture->setRotation(0);
        picture->setWidth(w);
        picture->setHeight(h);
        picture->setRotation(turn);
        // Size and position come straight from the element rather than being measured on the
        // turned picture, whose bounds differ from the plank's own sides.
        return std::make_shared<JointedRectangle>(b.text(e, "id"), picture, display::Point{w, h},
                                                  physics::Vec2{b.number(e, "x"), b.number(e, "y")});
    },
}};

// The piece is described by the DBLOCK together with its FIXTURE children, so build hands over the
// whole element instead of single values.
const LevelKinds::Entry terrainPiece{{
    .pass = LevelPass::TERRAIN,
    .vocabulary = {.element = "DBLOCK",
                   .attributes = placedAnd({size("width"), flag("drag"), size("height"), text("type")})},
    .children = {{.element = "FIXTURE",
                  .attributes = {size("width", 0), size("height", 0), position("x"), position("y"), angle()}}},
    .build = [](LevelBuild& b, const xml::Element& e) -> std::shared_ptr<GameObject> {
        // The terrain mask is dereferenced here, so it must exist before the first piece is built.
        return std::make_shared<DynamicShapeMaskBlock>(b.text(e, "id"), e, *b.terrainMask(), b.text(e, "type"));
    },
    .staticBody = true,
}};

} // namespace
