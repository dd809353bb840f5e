// The electric arc of the level XML: LIGHTING, two posts and the arc's timing.
#include "engine/landscape/LevelAttributes.h"
#include "engine/landscape/LevelBuild.h"
#include "engine/landscape/LevelKinds.h"
#include "engine/light/LightingObject.h"
#include "platform/display/DisplayObject.h"
#include "platform/xml/Element.h"

#include <cmath>
#include <sstream>

namespace {

using namespace LevelAttributes;

// Times of the arc, in seconds; an hour is more than any level lasts.
constexpr double LONGEST = 3600;

Attribute seconds(std::string_view name, double min) {
    return {.name = name, .min = min, .max = LONGEST};
}

std::string number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// A blinking arc is on and off for a while each (an arc that is on for good has `active` 0), and
// its posts' tips must not coincide: the band between them would have no length.
void checkArc(const xml::Element& e, const std::string& who, std::vector<std::string>& faults) {
    const LevelVocabulary::Kind& kind = LevelVocabulary::kind("LIGHTING");
    for (std::string_view name : {"active", "passive", "x1", "y1", "angle1", "x2", "y2", "angle2"})
        if (!kind[name].fault(e).empty()) return; // reported as the attribute's own fault
    const double minimum = LightingObject::MIN_PHASE_MS / 1000;
    const double active = kind["active"].number(e), passive = kind["passive"].number(e);
    if (active > 0 && active < minimum)
        faults.push_back(who + ": active " + number(active) + " s is too short to switch on; at least " +
                         number(minimum) + " s, or 0 for an arc that stays on");
    if (active > 0 && passive < minimum)
        faults.push_back(who + ": passive " + number(passive) + " s, a blinking arc is off for at least " +
                         number(minimum) + " s (active 0 keeps it on)");
    const physics::Vec2 a = LightingObject::tipOf({kind["x1"].number(e), kind["y1"].number(e)}, kind["angle1"].number(e));
    const physics::Vec2 b = LightingObject::tipOf({kind["x2"].number(e), kind["y2"].number(e)}, kind["angle2"].number(e));
    if (std::hypot(b.x - a.x, b.y - a.y) < LightingObject::MIN_BAND_LENGTH)
        faults.push_back(who + ": the tips of the two posts coincide, the arc between them has no length");
}

const LevelKinds::Entry lighting{{
    .pass = LevelPass::LIGHTING,
    .vocabulary = {.element = "LIGHTING",
                   .attributes = {seconds("active", 0), seconds("passive", 0), seconds("delay", -LONGEST),
                                  position("x1"), position("y1"), position("x2"), position("y2"), angle("angle1"),
                                  angle("angle2"), text("id")}},
    .build = [](LevelBuild& b, const xml::Element& e) -> std::shared_ptr<GameObject> {
        return std::make_shared<LightingObject>(
            b.text(e, "id"), b.placedClip({}, b.number(e, "x1"), b.number(e, "y1"), b.number(e, "angle1")),
            b.placedClip({}, b.number(e, "x2"), b.number(e, "y2"), b.number(e, "angle2")), b.number(e, "active"),
            b.number(e, "passive"), b.number(e, "delay"));
    },
    .check = checkArc,
}};

} // namespace
