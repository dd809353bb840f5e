/*
 * Collects attribute values in vectors that run in step: one index gives an attribute's name,
 * whether it is written, and its value if set. The constructor fills names and flags from the
 * vocabulary, the setters fill values by name, and element() walks the index upward, so the
 * vocabulary's order wins over the order of the calls.
 */
#include "engine/neweditor/objects/ItemElement.h"

#include "engine/level/LevelVocabulary.h"
#include "platform/xml/NumberText.h"

#include <stdexcept>

ItemElement::ItemElement(std::string_view element) : name_(element) {
    const LevelVocabulary::Kind& kind = LevelVocabulary::kind(element);
    for (const LevelVocabulary::Attribute& a : kind.attributes) {
        names_.push_back(a.name);
        written_.push_back(a.written);
    }
    // Values start out empty, which keeps an attribute nobody set apart from one set to empty
    // text.
    values_.resize(names_.size());
}

std::size_t ItemElement::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return i;
    throw std::logic_error("the level vocabulary gives " + name_ + " no attribute " + std::string(name));
}

bool ItemElement::has(std::string_view name) const {
    for (std::string_view n : names_)
        if (n == name) return true;
    return false;
}

ItemElement& ItemElement::number(std::string_view name, double value) {
    values_[indexOf(name)] = xml::NumberText::format(value);
    return *this;
}

ItemElement& ItemElement::flag(std::string_view name, bool value) {
    values_[indexOf(name)] = value ? "true" : "false";
    return *this;
}

ItemElement& ItemElement::text(std::string_view name, std::string_view value) {
    values_[indexOf(name)] = std::string(value);
    return *this;
}

ItemElement& ItemElement::child(xml::Element element) {
    children_.push_back(std::move(element));
    return *this;
}

xml::Element ItemElement::element() const {
    std::vector<xml::Element::Attribute> attributes;
    // A value set for an attribute marked as not written is accepted by the setters and dropped
    // only here.
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (values_[i] && written_[i]) attributes.push_back({std::string(names_[i]), *values_[i]});
    xml::Element out(name_, std::move(attributes));
    for (const xml::Element& c : children_)
        out.append(c);
    return out;
}
