// The devices of the level XML that react to what touches them: MOVE_PLATFORM, PIPE, SPIKES, BUTTON
// and PORTAL.
#include "engine/ButtonObject.h"
#include "engine/PipeObject.h"
#include "engine/PortalObject.h"
#include "engine/SpikesObject.h"
#include "engine/blocks/MovableBlock.h"
#include "engine/landscape/LevelAttributes.h"
#include "engine/landscape/LevelBuild.h"
#include "engine/landscape/LevelKinds.h"
#include "engine/level/LevelVocabulary.h"

namespace {

using namespace LevelAttributes;

// The vocabulary declares what the element may carry, while the build function reads what the
// object needs. The two lists can differ: angle2 is accepted here, but the platform is built with
// angle1 alone. An attribute added to one side therefore needs a look at the other.
const LevelKinds::Entry movePlatform{{
    .pass = LevelPass::MOVE_PLATFORM,
    .vocabulary = {.element = "MOVE_PLATFORM",
                   .attributes = {{.name = "sections", .min = 0, .max = MovableBlock::MAX_SECTIONS, .whole = true},
                                  position("x1"), position("y1"), position("x2"), position("y2"), angle("angle1"),
                                  angle("angle2"), text("id")}},
    .build = [](LevelBuild& b, const xml::Element& e) -> std::shared_ptr<GameObject> {
        // Start and target are plain positions taken from the attribute pairs ending in 1 and 2.
        const physics::Vec2 start{b.number(e, "x1"), b.number(e, "y1")};
        const physics::Vec2 target{b.number(e, "x2"), b.number(e, "y2")};
        // The comparison is exact, so (100, 50) to (100, 50) is noted and (100, 50) to (100.5, 50)
        // is not. The note does not stop the build: the platform is still made.
        if (start == target)
            b.note(LevelVocabulary::describe(e) +
                   ": the target (x2, y2) is the start (x1, y1); the platform has nowhere to go and never moves");
        // sections is declared whole and within 0 to MAX_SECTIONS, which is why the cast to int
        // loses no fraction.
        return std::make_shared<MovableBlock>(b.text(e, "id"), static_cast<int>(b.number(e, "sections")), start,
                                              target, b.number(e, "angle1"));
    },
}};

// An absent scaleX counts as 1, and the declared range runs from -1 to 1.
const LevelKinds::Entry pipe{{
    .pass = LevelPass::PIPE,
    .vocabulary = {.element = "PIPE",
                   .attributes = {angle(), position("x"), position("y"), text("id"),
                                  {.name = "sprite", .type = Type::Text, .art = true}, flag("motor"), speed(),
                                  {.name = "scaleX", .fallback = 1, .min = -1, .max = 1}}},
    .build = [](LevelBuild& b, const xml::Element& e) -> std::shared_ptr<GameObject> {
        // The sprite attribute names the picture to place, so the level chooses the look of the
        // pipe.
        return std::make_shared<PipeObject>(b.text(e, "id"), b.placedClip(e, b.text(e, "sprite")),
                                            b.number(e, "scaleX"));
    },
}};

// Spikes need nothing beyond the common attributes of placed elements.
const LevelKinds::Entry spikes{{
    .pass = LevelPass::SPIKES,
    .vocabulary = {.element = "SPIKES", .attributes = placed()},
    .build = [](LevelBuild& b, const xml::Element& e) -> std::shared_ptr<GameObject> {
        return std::make_shared<SpikesObject>(b.text(e, "id"), b.placedClip(e, {}, false));
    },
}};

const LevelKinds::Entry button{{
    .pass = LevelPass::BUTTON,
    .vocabulary = {.element = "BUTTON", .attributes = placedAnd({text("platforms")})},
    .build = [](LevelBuild& b, const xml::Element& e) -> std::shared_ptr<GameObject> {
        // Only the exact name ButtonRedSprite gives a red button; other text, an empty one
        // included, gives green.
        auto made = std::make_shared<ButtonObject>(
            b.text(e, "id"), b.placedClip(e), b.text(e, "sprite") == "ButtonRedSprite" ? ButtonObject::RED
                                                                                     : ButtonObject::GREEN);
        // Platforms are built before buttons, so every one of the level can be named.
        for (GameObject* o : b.objectsByIds(b.text(e, "platforms")))
            if (auto* platform = dynamic_cast<MovableBlock*>(o)) made->addPlatform(*platform);
        // Objects that are not a MovableBlock fail the cast and are passed over without a note.
        // The others are linked in the order objectsByIds() yields them, which is the order the
        // button later pushes them in.
        return made;
    },
}};

// type is declared as a whole number, 0 or 1, so the cast to int below keeps its value.
const LevelKinds::Entry portal{{
    .pass = LevelPass::PORTAL,
    .vocabulary = {.element = "PORTAL",
                   .attributes = {position("x1"), position("y1"), position("x2"), position("y2"), angle("angle1"),
                                  angle("angle2"), text("id"), {.name = "type", .min = 0, .max = 1, .whole = true}}},
    .build = [](LevelBuild& b, const xml::Element& e) -> std::shared_ptr<GameObject> {
        // Each mouth gathers the x, y and angle that share a suffix. The pair ending in 1 goes
        // first, so swapping the arguments would swap the two ends of the portal.
        return std::make_shared<PortalObject>(b.text(e, "id"), static_cast<int>(b.number(e, "type")),
                                              PortalObject::Mouth{b.number(e, "x1"), b.number(e, "y1"),
                                                                  b.number(e, "angle1")},
                                              PortalObject::Mouth{b.number(e, "x2"), b.number(e, "y2"),
                                                                  b.number(e, "angle2")});
    },
}};

} // namespace
