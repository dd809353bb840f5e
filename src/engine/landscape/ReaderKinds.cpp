// The element kinds that the level reader reads itself (no object kind builds them): terrain edging,
// decorations, liquid rectangles, joints, foreground art and the ignored BALL.
#include "engine/landscape/LevelAttributes.h"
#include "engine/landscape/LevelKinds.h"

namespace {

using namespace LevelAttributes;
namespace B = LevelBounds;

// LEVEL_PASSES lists the terrain pass under DBLOCK, so levelPassOf() finds nothing for MASK_DECO
// and its id counts neither as an object's nor as unbuilt. The choices must include every name
// that TerrainEdging gives its pieces, or an edged level would be refused.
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

// This pass makes no object, so a joint naming a decoration's id ends on the ground, unless an
// object or an unbuilt element shares that id.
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

// The scale ranges are symmetric around zero, so negative scales are accepted up to the same size
// as positive ones.
const LevelKinds::Entry waterBlock{{
    .pass = LevelPass::WATER_BLOCK,
    .vocabulary = {.element = "WATER_BLOCK",
                   .attributes = {angle(), position("x"), position("y"), text("id"), text("sprite"),
                                  {.name = "scaleX", .min = -B::SCALE, .max = B::SCALE},
                                  {.name = "scaleY", .min = -B::SCALE, .max = B::SCALE}}},
}};

// The vocabulary looks at one joint alone; whether its type and two ends work together is decided
// in LevelCheck, which has the whole level's ids.
const LevelKinds::Entry joint{{
    .pass = LevelPass::JOINT,
    .vocabulary = {.element = "JOINT",
                   .attributes = {text("type"), text("object1"), text("object2"), position("x"), position("y"),
                                  flag("motor"), speed()}},
}};

// The type is marked as art, where the sprites of the edging and the decorations list their names
// in place.
const LevelKinds::Entry environment{{
    .pass = LevelPass::ENVIRONMENT,
    .vocabulary = {.element = "ENVIRONMENT",
                   .attributes = {{.name = "type", .type = Type::Text, .art = true}, position("x"), position("y"),
                                  angle(), text("id")}},
}};

// Registering the name lets find() know it. It has no build, yet isUnbuilt() is false for it
// because its pass makes no object.
const LevelKinds::Entry ball{{
    .pass = LevelPass::BALL,
    .vocabulary = {.element = "BALL", .attributes = {}},
}};

} // namespace
