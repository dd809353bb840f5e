/*
 * Checks the attribute values of level XML elements against a table of kinds, and either returns
 * them or words what is wrong. The table is the built-in LEVEL kind plus a list of pointers, to
 * which each Registration adds its own kind for as long as it lives. Two helpers, one for numbers
 * and one for texts, do the checking: number() and text() throw their message as LevelXmlError,
 * while fault() and faults() hand it back so that a caller can gather several. Mistakes of the
 * calling code, such as an unknown name or a reader of the wrong type, give std::logic_error
 * instead.
 */
#include "engine/level/LevelVocabulary.h"

#include "art/Library.h"
#include "engine/level/LevelXmlError.h"
#include "platform/xml/Element.h"
#include "platform/xml/NumberText.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace {

using Type = LevelVocabulary::Type;

// The longest level time a star limit may name, in seconds.
constexpr double MAX_STAR_SECONDS = 3600;
// How much of a refused text a message repeats.
constexpr std::size_t MAX_QUOTED = 40;

// The root of a level. Its fallbacks are the level's default star times, which it uses when either
// attribute is absent.
const LevelVocabulary::Kind& levelKind() {
    static const LevelVocabulary::Kind kind{
        .element = "LEVEL",
        .attributes = {{.name = "star3", .fallback = 15, .min = 0, .max = MAX_STAR_SECONDS},
                       {.name = "star1", .fallback = 45, .min = 0, .max = MAX_STAR_SECONDS}}};
    return kind;
}

// The registered kinds, in registration order (a later one of a name hides an earlier one).
std::vector<const LevelVocabulary::Kind*>& registered() {
    // Built on the first call, so a Registration that is a static object of another source file
    // finds the list ready whatever the order of initialization. As the list is complete before
    // that Registration's constructor ends, it also outlives it.
    static std::vector<const LevelVocabulary::Kind*> kinds;
    return kinds;
}

bool blank(const std::string& text) {
    // The empty text counts as blank too: the search finds nothing in it either.
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// A value as messages quote it: shortened, and with bytes that cannot be shown replaced.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size() && i < MAX_QUOTED; ++i) {
        // Unsigned, because where char is signed the bytes from 0x80 up would compare as below
        // 0x20 and every non-ASCII letter would turn into a question mark.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        out += c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c);
    }
    if (text.size() > MAX_QUOTED) out += "...";
    out.push_back('"');
    return out;
}

std::string bounds(const LevelVocabulary::Attribute& a) {
    // The default bounds are the largest finite doubles and mean no limit, so a side left at its
    // default is not mentioned. With min 0 and max 3600 the phrase is "a number from 0 to 3600".
    const bool low = a.min > -std::numeric_limits<double>::max();
    const bool high = a.max < std::numeric_limits<double>::max();
    std::string kind = a.whole ? "a whole number" : "a number";
    if (low && high)
        return kind + " from " + xml::NumberText::format(a.min) + " to " + xml::NumberText::format(a.max);
    if (low) return kind + " of at least " + xml::NumberText::format(a.min);
    if (high) return kind + " of at most " + xml::NumberText::format(a.max);
    return kind;
}

std::string choiceList(const std::vector<std::string_view>& choices) {
    std::string out;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        // The last choice is joined by "or", the others by commas: three choices read "a", "b" or
        // "c".
        if (i > 0) out += i + 1 == choices.size() ? " or " : ", ";
        if (choices[i].empty())
            out.append("empty");
        else
            out.append("\"").append(choices[i]).append("\"");
    }
    return out;
}

bool namesArt(const std::string& name) {
    const art::SymbolDefinition* d = art::Library::instance().find(name);
    return d && (d->kind == art::SymbolKind::Clip || d->kind == art::SymbolKind::Picture);
}

void expectType(const LevelVocabulary::Attribute& a, Type type, const char* reader) {
    if (a.type != type)
        throw std::logic_error(std::string(reader) + " of the attribute " + std::string(a.name) +
                               ", which is of another type");
}

std::string whoOf(const xml::Element& element, std::string_view who) {
    return who.empty() ? LevelVocabulary::describe(element) : std::string(who);
}

// "<who>: <attribute> <value> <what>", built by appending (GCC 12 warns falsely about chains of +).
std::string message(const xml::Element& element, std::string_view who, std::string_view attribute,
                    std::string_view value, std::string_view what) {
    std::string out = whoOf(element, who);
    out.append(": ").append(attribute).append(" ").append(quoted(value)).append(" ").append(what);
    return out;
}

// The fault of a number, or empty; `n` receives the number when it is sound.
std::string numberFault(const LevelVocabulary::Attribute& a, const xml::Element& element, std::string_view who,
                        double& n) {
    const std::string* value = element.find(a.name);
    if (!value) {
        // Returns before the bounds test, so a fallback may lie outside min and max.
        n = a.fallback;
        return {};
    }
    n = 0;
    if (blank(*value)) {
        // A blank value is not a fault in itself, but its 0 or fallback still goes through the
        // bounds below: with min 1, a blank that reads as 0 is refused.
        if (a.emptyIsAbsent) n = a.fallback;
    } else {
        std::optional<double> parsed = xml::NumberText::parse(*value);
        if (!parsed)
            return message(element, who, a.name, *value, "is not a number");
        n = *parsed;
    }
    // Both bounds are themselves sound: with max 3600, 3600 passes and 3601 does not. For a whole
    // number, 2.5 fails because its floor is 2.
    if (n < a.min || n > a.max || (a.whole && n != std::floor(n)))
        return message(element, who, a.name, *value, "must be " + bounds(a));
    return {};
}

std::string textFault(const LevelVocabulary::Attribute& a, const xml::Element& element, std::string_view who) {
    // An absent attribute is tested as the empty text, so it passes a list of choices only when
    // the empty text is one of them.
    const std::string value = element.text(a.name);
    if (!a.choices.empty() && std::find(a.choices.begin(), a.choices.end(), value) == a.choices.end())
        return message(element, who, a.name, value, "must be " + choiceList(a.choices));
    if (a.art && !namesArt(value))
        return message(element, who, a.name, value, "names no picture of the art library");
    return {};
}

} // namespace

double LevelVocabulary::Attribute::number(const xml::Element& element) const {
    expectType(*this, Type::Number, "number()");
    double n = 0;
    if (std::string f = numberFault(*this, element, {}, n); !f.empty()) throw LevelXmlError(f);
    return n;
}

bool LevelVocabulary::Attribute::flag(const xml::Element& element) const {
    expectType(*this, Type::Flag, "flag()");
    return element.isTrue(name);
}

std::string LevelVocabulary::Attribute::text(const xml::Element& element) const {
    expectType(*this, Type::Text, "text()");
    if (std::string f = textFault(*this, element, {}); !f.empty()) throw LevelXmlError(f);
    return element.text(name);
}

std::string LevelVocabulary::Attribute::fault(const xml::Element& element, std::string_view who) const {
    // Needed only as the place numberFault writes to; the caller wants the message alone.
    double n = 0;
    switch (type) {
    case Type::Number: return numberFault(*this, element, who, n);
    case Type::Text: return textFault(*this, element, who);
    case Type::Flag: return {};
    }
    return {};
}

const LevelVocabulary::Attribute& LevelVocabulary::Kind::operator[](std::string_view name) const {
    for (const Attribute& a : attributes)
        if (a.name == name) return a;
    throw std::logic_error(std::string(element) + " has no attribute " + std::string(name));
}

std::vector<std::string> LevelVocabulary::Kind::faults(const xml::Element& e, std::string_view who) const {
    std::vector<std::string> out;
    // An attribute gives at most one message, and a bad one does not stop the rest from being
    // checked.
    for (const Attribute& a : attributes)
        if (std::string f = a.fault(e, who); !f.empty()) out.push_back(std::move(f));
    return out;
}

LevelVocabulary::Registration::Registration(Kind kind) : kind_(std::move(kind)) {
    // The list keeps the address of this object's own member, not a copy, so the object must stay
    // where it is while registered.
    registered().push_back(&kind_);
}

LevelVocabulary::Registration::~Registration() {
    std::vector<const Kind*>& kinds = registered();
    // Searched by address, not by element name, so registrations may end in any order and a hidden
    // kind of the same name shows again.
    if (auto it = std::find(kinds.begin(), kinds.end(), &kind_); it != kinds.end()) kinds.erase(it);
}

std::vector<const LevelVocabulary::Kind*> LevelVocabulary::kinds() {
    std::vector<const Kind*> out{&levelKind()};
    for (const Kind* k : registered())
        if (find(k->element) == k) out.push_back(k);
    return out;
}

const LevelVocabulary::Kind* LevelVocabulary::find(std::string_view element) {
    const std::vector<const Kind*>& kinds = registered();
    // From the newest back, which is what lets a later registration hide an earlier one; the
    // built-in LEVEL is tried last.
    for (auto it = kinds.rbegin(); it != kinds.rend(); ++it)
        if ((*it)->element == element) return *it;
    return element == levelKind().element ? &levelKind() : nullptr;
}

const LevelVocabulary::Kind& LevelVocabulary::kind(std::string_view element) {
    if (const Kind* k = find(element)) return *k;
    throw std::logic_error("the level vocabulary has no element " + std::string(element));
}

std::string LevelVocabulary::describe(const xml::Element& element) {
    std::string out = element.name();
    if (const std::string* id = element.find("id")) out.append(" id=").append(quoted(*id));
    return out;
}
