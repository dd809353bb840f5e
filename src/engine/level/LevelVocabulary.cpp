#include "engine/level/LevelVocabulary.h"

#include "engine/level/LevelXmlError.h"
#include "platform/xml/Element.h"
#include "platform/xml/NumberText.h"

#include <optional>
#include <stdexcept>

namespace {

using Type = LevelVocabulary::Type;

// The longest level time a star limit may name, in seconds.
constexpr double MAX_STAR_SECONDS = 3600;

// How far from the stage's origin a sound position may lie, in pixels, and how far a sound angle
// may turn, in degrees.
constexpr double MAX_POSITION = 10000;
constexpr double MAX_ANGLE = 3600;

using Attribute = LevelVocabulary::Attribute;

Attribute angle() {
    return {.name = "angle", .min = -MAX_ANGLE, .max = MAX_ANGLE};
}
Attribute position(std::string_view name) {
    return {.name = name, .min = -MAX_POSITION, .max = MAX_POSITION};
}
Attribute text(std::string_view name) {
    return {.name = name, .type = Type::Text};
}
Attribute flag(std::string_view name) {
    return {.name = name, .type = Type::Flag};
}
// A size in pixels.
Attribute size(std::string_view name) {
    return {.name = name, .min = 0, .max = MAX_POSITION};
}

// The attributes that begin the element of every piece the editor places, in its order: the turn,
// the place, the id and the art's name, then the motor that pins the piece (read from the JOINT).
std::vector<Attribute> placed() {
    return {angle(), position("x"), position("y"), text("id"), text("sprite"), flag("motor"),
            {.name = "speed", .min = -1000, .max = 1000}};
}

// A piece whose density and friction the editor edits, and its size scale.
LevelVocabulary::Kind physical(std::string_view element) {
    std::vector<Attribute> a = placed();
    a.push_back({.name = "friction", .min = 0, .max = 100});
    a.push_back({.name = "density", .min = 0, .max = 1000});
    a.push_back({.name = "scale", .min = 0, .max = 100});
    return {.element = element, .attributes = std::move(a)};
}

std::vector<LevelVocabulary::Kind> table() {
    std::vector<Attribute> candle = placed();
    candle.push_back({.name = "scaleX", .fallback = 1, .min = -1, .max = 1});
    std::vector<Attribute> terrain = placed();
    for (Attribute a : {size("width"), flag("drag"), size("height"), text("type")})
        terrain.push_back(a);
    return {
        // The root of a level. Its fallbacks are the level's default star times, which it uses when
        // either attribute is absent.
        {.element = "LEVEL",
         .attributes = {{.name = "star3", .fallback = 15, .min = 0, .max = MAX_STAR_SECONDS},
                        {.name = "star1", .fallback = 45, .min = 0, .max = MAX_STAR_SECONDS}}},
        // A wooden, metal or plastic block or the wheel: its block code in `type`, then the art.
        {.element = "GAME_BLOCK",
         .attributes = {angle(), position("x"), position("y"), text("id"), text("type"), text("sprite")}},
        // A piece of terrain: the box round its rectangles, its drag flag and material, and one
        // FIXTURE child per rectangle.
        {.element = "DBLOCK", .attributes = std::move(terrain)},
        // One rectangle of a DBLOCK, in the block's own frame.
        {.element = "FIXTURE",
         .attributes = {size("width"), size("height"), position("x"), position("y"), angle()}},
        {.element = "BOX", .attributes = placed()},
        physical("BOX2"),
        physical("BOX_METAL"),
        {.element = "CANDLE", .attributes = std::move(candle)},
    };
}

bool blank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

std::string bounds(const LevelVocabulary::Attribute& a) {
    const bool low = a.min > -std::numeric_limits<double>::max();
    const bool high = a.max < std::numeric_limits<double>::max();
    if (low && high)
        return " from " + xml::NumberText::format(a.min) + " to " + xml::NumberText::format(a.max);
    if (low) return " of at least " + xml::NumberText::format(a.min);
    if (high) return " of at most " + xml::NumberText::format(a.max);
    return "";
}

void expectType(const LevelVocabulary::Attribute& a, Type type, const char* reader) {
    if (a.type != type)
        throw std::logic_error(std::string(reader) + " of the attribute " + std::string(a.name) +
                               ", which is of another type");
}

} // namespace

double LevelVocabulary::Attribute::number(const xml::Element& element) const {
    expectType(*this, Type::Number, "number()");
    const std::string* value = element.find(name);
    if (!value) return fallback;
    double n = 0;
    if (blank(*value)) {
        if (emptyIsAbsent) return fallback;
    } else {
        std::optional<double> parsed = xml::NumberText::parse(*value);
        if (!parsed)
            throw LevelXmlError(element.name() + ": " + std::string(name) + " \"" + *value +
                                "\" is not a number");
        n = *parsed;
    }
    if (n < min || n > max)
        throw LevelXmlError(element.name() + ": " + std::string(name) + " \"" + *value +
                            "\" must be a number" + bounds(*this));
    return n;
}

bool LevelVocabulary::Attribute::flag(const xml::Element& element) const {
    expectType(*this, Type::Flag, "flag()");
    return element.isTrue(name);
}

std::string LevelVocabulary::Attribute::text(const xml::Element& element) const {
    expectType(*this, Type::Text, "text()");
    return element.text(name);
}

std::string LevelVocabulary::Attribute::fault(const xml::Element& element) const {
    if (type != Type::Number) return {};
    try {
        number(element);
    } catch (const LevelXmlError& e) {
        return e.what();
    }
    return {};
}

const LevelVocabulary::Attribute& LevelVocabulary::Kind::operator[](std::string_view name) const {
    for (const Attribute& a : attributes)
        if (a.name == name) return a;
    throw std::logic_error(std::string(element) + " has no attribute " + std::string(name));
}

std::vector<std::string> LevelVocabulary::Kind::faults(const xml::Element& e) const {
    std::vector<std::string> out;
    for (const Attribute& a : attributes)
        if (std::string f = a.fault(e); !f.empty()) out.push_back(std::move(f));
    return out;
}

const std::vector<LevelVocabulary::Kind>& LevelVocabulary::kinds() {
    static const std::vector<Kind> kinds = table();
    return kinds;
}

const LevelVocabulary::Kind* LevelVocabulary::find(std::string_view element) {
    for (const Kind& k : kinds())
        if (k.element == element) return &k;
    return nullptr;
}

const LevelVocabulary::Kind& LevelVocabulary::kind(std::string_view element) {
    if (const Kind* k = find(element)) return *k;
    throw std::logic_error("the level vocabulary has no element " + std::string(element));
}
