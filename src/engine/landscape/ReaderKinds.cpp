// The element kinds that the level reader reads itself (no object kind builds them): terrain edging,
// decorations, liquid rectangles, ropes' paths, joints, foreground art and the ignored BALL.
#include "engine/landscape/LevelAttributes.h"
#include "engine/landscape/LevelKinds.h"
#include "platform/xml/Element.h"

#include <cmath>
#include <optional>
#include <set>
#include <utility>

namespace {

using namespace LevelAttributes;
namespace B = LevelBounds;

// A rope needs two distinct points to span.
void checkRope(const xml::Element& rope, const std::string& who, std::vector<std::string>& faults) {
    const LevelVocabulary::Kind* node = LevelVocabulary::find("NODE");
    std::set<std::pair<double, double>> points;
    for (const xml::Element* n : rope.childrenNamed("NODE")) {
        if (!node->faults(*n).empty()) return; // reported as the node's own fault
        points.insert({(*node)["x"].number(*n), (*node)["y"].number(*n)});
    }
    if (points.size() < 2)
        faults.push_back(who + ": a rope needs NODE children at two different points at least, it has " +
                         std::to_string(points.size()));
}

const LevelKinds::Entry maskDeco{{
    .pass = LevelPass::TERRAIN,
    .vocabulary = {.element = "MASK_DECO",
                   .attributes = {angle(), position("x"), position("y"), text("id"),
                                  {.name = "sprite",
                                   .type = Type::Text,
                                   .choices = {"MaskAngle1", "MaskAngle2", "MaskAngle3", "MaskAngle4", "MaskBlock1",
                                               "MaskBlock2", "MaskBlock3", "MaskBlock4", "MaskBlock5", "MaskBlock6",
                                               "MaskBlock7"}}}},
}};

const LevelKinds::Entry decoration{{
    .pass = LevelPass::DECORATION,
    .vocabulary = {.element = "DECORATION",
                   .attributes = {angle(), position("x"), position("y"), text("id"),
                                  {.name = "sprite",
                                   .type = Type::Text,
                                   .choices = {"DecoSprite1", "DecoSprite2", "DecoSprite3", "DecoSprite4",
                                               "DecoSprite5", "DecoSprite6", "DecoSprite7", "DecoSprite8",
                                               "DecoSprite9", "DecoSprite10", "DecoSprite11", "DecoSprite12",
                                               "DecoSprite13", "DecoSprite14"}}}},
}};

const LevelKinds::Entry waterBlock{{
    .pass = LevelPass::WATER_BLOCK,
    .vocabulary = {.element = "WATER_BLOCK",
                   .attributes = {angle(), position("x"), position("y"), text("id"), text("sprite"),
                                  {.name = "scaleX", .min = -B::SCALE, .max = B::SCALE},
                                  {.name = "scaleY", .min = -B::SCALE, .max = B::SCALE}}},
}};

const LevelKinds::Entry rope{{
    .pass = LevelPass::ROPE,
    .vocabulary = {.element = "ROPE",
                   .attributes = {text("object1"), text("object2"), text("type"), text("id", false)}},
    .children = {{.element = "NODE", .attributes = {position("x"), position("y")}}},
    .check = checkRope,
}};

const LevelKinds::Entry joint{{
    .pass = LevelPass::JOINT,
    .vocabulary = {.element = "JOINT",
                   .attributes = {text("type"), text("object1"), text("object2"), position("x"), position("y"),
                                  flag("motor"), speed()}},
}};

const LevelKinds::Entry environment{{
    .pass = LevelPass::ENVIRONMENT,
    .vocabulary = {.element = "ENVIRONMENT",
                   .attributes = {{.name = "type", .type = Type::Text, .art = true}, position("x"), position("y"),
                                  angle(), text("id")}},
}};

const LevelKinds::Entry ball{{
    .pass = LevelPass::BALL,
    .vocabulary = {.element = "BALL", .attributes = {}},
}};

} // namespace
