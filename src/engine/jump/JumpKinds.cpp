// The pushers and bouncy pads of the level XML: JUMP, a pusher when its sprite is "JumpSprite", a pad
// otherwise.
#include "engine/jump/ElasticBlock.h"
#include "engine/jump/JumpObject.h"
#include "engine/landscape/LevelAttributes.h"
#include "engine/landscape/LevelBuild.h"
#include "engine/landscape/LevelKinds.h"

namespace {

using namespace LevelAttributes;

const LevelKinds::Entry jump{{
    .pass = LevelPass::JUMP,
    .vocabulary = {.element = "JUMP", .attributes = placed()},
    .build = [](LevelBuild& b, const xml::Element& e) -> std::shared_ptr<GameObject> {
        if (b.text(e, "sprite") == "JumpSprite")
            return std::make_shared<JumpObject>(b.text(e, "id"), b.placedClip(e, "JumpTouchSprite"));
        return std::make_shared<ElasticBlock>(b.text(e, "id"), b.placedClip(e));
    },
}};

} // namespace
