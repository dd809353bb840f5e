/*
 * Models an XML element as a name, an ordered list of attributes and its child elements. Names are
 * checked when an element is built or an attribute added, and repeated attributes are refused or
 * overwritten, so a lookup can stop at the first match. Values are kept as text: the typed getters
 * parse it on each call, and the typed setters format their value and hand it to setText().
 */
#include "platform/xml/Element.h"

#include "platform/xml/NumberText.h"
#include "platform/xml/ValueError.h"
#include "platform/xml/Writer.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <unordered_set>

namespace xml {
namespace {

bool isNameStart(unsigned char c) {
    // Bytes from 0x80 up are parts of UTF-8 sequences and count as letters, so names are tested
    // byte by byte without decoding.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
}

bool isNameChar(unsigned char c) {
    // These extra characters may follow but not begin a name: "a-1" passes and "1a" does not.
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

void checkName(std::string_view name, const char* what) {
    if (!Element::isName(name))
        throw std::invalid_argument(std::string(what) + " name \"" + std::string(name) +
                                    "\" is not a valid XML name");
}

bool onlySpaces(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

} // namespace

bool Element::isName(std::string_view name) {
    // The empty test comes first because front() needs at least one character.
    if (name.empty() || !isNameStart(static_cast<unsigned char>(name.front()))) return false;
    for (unsigned char c : name)
        if (!isNameChar(c)) return false;
    return true;
}

Element::Element(std::string_view name) : name_(name) {
    checkName(name, "element");
}

Element::Element(std::string_view name, std::vector<Attribute> attributes)
    : name_(name), attributes_(std::move(attributes)) {
    checkName(name, "element");
    // A set only pays for itself past a handful of attributes.
    constexpr std::size_t FEW = 16;
    // Holds views into the names in attributes_, which stay put while the loop runs.
    std::unordered_set<std::string_view> seen;
    if (attributes_.size() > FEW) seen.reserve(attributes_.size());
    for (std::size_t i = 0; i < attributes_.size(); ++i) {
        const std::string& n = attributes_[i].name;
        checkName(n, "attribute");
        bool repeated = false;
        if (attributes_.size() > FEW) {
            // insert() reports false when the name is already in the set.
            repeated = !seen.insert(n).second;
        } else {
            // Compares with the earlier attributes only, at most 120 comparisons for 16 of them.
            for (std::size_t j = 0; j < i && !repeated; ++j)
                repeated = attributes_[j].name == n;
        }
        if (repeated) throw std::invalid_argument("attribute " + n + " repeated in " + name_);
    }
}

bool Element::has(std::string_view name) const {
    return find(name) != nullptr;
}

// The pointer leads into the attribute list, so adding or removing an attribute can invalidate it.
const std::string* Element::find(std::string_view name) const {
    for (const auto& a : attributes_)
        if (a.name == name) return &a.value;
    return nullptr;
}

std::string Element::text(std::string_view name, std::string_view fallback) const {
    const std::string* value = find(name);
    return value ? *value : std::string(fallback);
}

double Element::number(std::string_view name, double fallback) const {
    const std::string* value = find(name);
    // A missing, empty or blank attribute gives the fallback; other text that does not parse
    // throws.
    if (!value || onlySpaces(*value)) return fallback;
    auto parsed = NumberText::parse(*value);
    if (!parsed)
        throw ValueError("attribute " + std::string(name) + " of " + name_ + " is not a number: \"" + *value +
                         "\"");
    return *parsed;
}

int Element::integer(std::string_view name, int fallback) const {
    double value = number(name, fallback);
    // The range is tested before the cast, which is undefined for a double that does not fit an
    // int. 2.5 fails the first test and 3000000000 the last; NaN fails the first because it
    // differs from itself. An int fallback converts exactly and passes.
    if (value != std::floor(value) || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max())
        throw ValueError("attribute " + std::string(name) + " of " + name_ + " is not a whole number: \"" +
                         text(name) + "\"");
    return static_cast<int>(value);
}

bool Element::isTrue(std::string_view name) const {
    const std::string* value = find(name);
    // The match is exact, so "TRUE", "1" and a missing attribute all give false.
    return value && *value == "true";
}

Element& Element::setText(std::string_view name, std::string_view value) {
    for (auto& a : attributes_)
        if (a.name == name) {
            // Overwriting keeps the attribute's place in the order, and its name was checked when
            // it was added.
            a.value = value;
            return *this;
        }
    // Checked before the list is touched, so a bad name leaves the element as it was.
    checkName(name, "attribute");
    attributes_.push_back(Attribute{std::string(name), std::string(value)});
    return *this;
}

Element& Element::setNumber(std::string_view name, double value) {
    if (!std::isfinite(value))
        throw std::invalid_argument("attribute " + std::string(name) + " of " + name_ +
                                    ": the number is not finite");
    return setText(name, NumberText::format(value));
}

Element& Element::setFlag(std::string_view name, bool value) {
    return setText(name, value ? "true" : "false");
}

bool Element::remove(std::string_view name) {
    for (auto it = attributes_.begin(); it != attributes_.end(); ++it)
        if (it->name == name) {
            // Names do not repeat, so one erase is enough; it invalidates the iterator, hence the
            // return straight after.
            attributes_.erase(it);
            return true;
        }
    return false;
}

Element& Element::append(Element child) {
    children_.push_back(std::move(child));
    // Refers to the child now in the tree, so the caller can go on filling it in place; the object
    // passed in is no longer connected.
    return children_.back();
}

// Looks at direct children only, in order, and gives nullptr when none has the name.
const Element* Element::firstChild(std::string_view name) const {
    for (const auto& c : children_)
        if (c.name_ == name) return &c;
    return nullptr;
}

// The pointers refer to this element's own children, not copies, and are good only while those
// children stay in place. No match gives an empty list.
std::vector<const Element*> Element::childrenNamed(std::string_view name) const {
    std::vector<const Element*> found;
    for (const auto& c : children_)
        if (c.name_ == name) found.push_back(&c);
    return found;
}

std::string Element::toString() const {
    return Writer::print(*this);
}

} // namespace xml
