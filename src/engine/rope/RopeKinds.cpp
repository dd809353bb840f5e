// Ropes of the level XML: ROPE, between the objects its ids name, along its NODE points; "FIRE" makes
// a fuse, any other type a metal chain.
#include "engine/landscape/LevelAttributes.h"
#include "engine/landscape/LevelBuild.h"
#include "engine/landscape/LevelKinds.h"
#include "engine/rope/FiringRope.h"
#include "engine/rope/UsualRope.h"
#include "platform/xml/Element.h"

namespace {

using namespace LevelAttributes;

bool isFuse(const xml::Element& rope) {
    return LevelBuild::text(rope, "type") == "FIRE";
}

// A rope needs two points apart to span (points that coincide with the one before are one point),
// and no more than ChainRope::MAX_LINKS links along its path.
void checkRope(const xml::Element& rope, const std::string& who, std::vector<std::string>& faults) {
    const LevelVocabulary::Kind& node = LevelVocabulary::kind("NODE");
    std::vector<physics::Vec2> points;
    for (const xml::Element* n : rope.childrenNamed("NODE")) {
        if (!node.faults(*n).empty()) return; // reported as the node's own fault
        points.push_back({node["x"].number(*n), node["y"].number(*n)});
    }
    std::vector<physics::Vec2> path;
    if (!points.empty())
        path = ChainRope::pathOf(points.front(), points.back(), {points.begin() + 1, points.end() - (points.size() > 1)});
    if (path.size() < 2) {
        faults.push_back(who + ": a rope needs NODE children at two different points at least, it has " +
                         std::to_string(path.size()));
        return;
    }
    const long long links = ChainRope::linkCount(path, isFuse(rope) ? FiringRope::SPACING : UsualRope::SPACING);
    if (links > ChainRope::MAX_LINKS)
        faults.push_back(who + ": a rope of " + std::to_string(links) + " links is too long, at most " +
                         std::to_string(ChainRope::MAX_LINKS));
}

const LevelKinds::Entry rope{{
    .pass = LevelPass::ROPE,
    .vocabulary = {.element = "ROPE",
                   .attributes = {text("object1"), text("object2"), text("type"), text("id", false)}},
    .children = {{.element = "NODE", .attributes = {position("x"), position("y")}}},
    .build = [](LevelBuild& b, const xml::Element& e) -> std::shared_ptr<GameObject> {
        const LevelBuild::RopePath p = b.ropePath(e);
        const std::string id = b.text(e, "id");
        if (isFuse(e)) return std::make_shared<FiringRope>(id, p.object1, p.object2, p.start, p.end, p.inner);
        return std::make_shared<UsualRope>(id, p.object1, p.object2, p.start, p.end, p.inner, b.text(e, "type"));
    },
    .check = checkRope,
}};

} // namespace
