#pragma once
#include "platform/xml/Element.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class LevelVocabulary;

// The level XML element of one editor item, as the items build it: they set values by attribute
// name in any order, and the element comes out with its attributes in the order the level
// vocabulary gives for its kind (the editor's write order), leaving out those the vocabulary says
// the editor does not write. Setting a value again changes it in place. An element name or an
// attribute the vocabulary does not know is a fault of the calling code (std::logic_error).
class ItemElement {
  public:
    explicit ItemElement(std::string_view element);

    ItemElement& number(std::string_view name, double value);
    ItemElement& flag(std::string_view name, bool value);
    ItemElement& text(std::string_view name, std::string_view value);
    ItemElement& child(xml::Element element);

    xml::Element element() const;
    // Whether the kind has an attribute of that name.
    bool has(std::string_view name) const;

  private:
    std::size_t indexOf(std::string_view name) const;

    std::string name_;
    std::vector<std::string_view> names_;
    std::vector<bool> written_;
    std::vector<std::optional<std::string>> values_;
    std::vector<xml::Element> children_;
};
