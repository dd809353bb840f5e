#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace xml {

// One element of a document: a name known at run time, attributes in the order they were first set,
// and child elements in order. Text content, comments and processing instructions are not part of
// the model: level documents carry everything in attributes.
class Element {
  public:
    struct Attribute {
        std::string name;
        std::string value;
        bool operator==(const Attribute&) const = default;
    };

    // Names follow XML: a letter, '_' or ':' first, then letters, digits, '_', ':', '-' or '.'; bytes
    // above 127 (UTF-8) count as letters. Any other name throws std::invalid_argument.
    explicit Element(std::string_view name);
    // An element with these attributes, in this order; a bad or repeated attribute name throws
    // std::invalid_argument. Takes time linear in the number of attributes.
    Element(std::string_view name, std::vector<Attribute> attributes);

    const std::string& name() const { return name_; }

    // Attributes.
    const std::vector<Attribute>& attributes() const { return attributes_; }
    bool has(std::string_view name) const;
    // The raw value, or nullptr when absent.
    const std::string* find(std::string_view name) const;
    std::string text(std::string_view name, std::string_view fallback = {}) const;
    // A missing attribute, or one holding only spaces, reads as the fallback; any other text that is
    // not a finite number (NumberText::parse) throws ValueError naming the element and attribute.
    double number(std::string_view name, double fallback = 0) const;
    // As number(), and the value must also be a whole number within the range of int.
    int integer(std::string_view name, int fallback = 0) const;
    // True exactly when the value is "true".
    bool isTrue(std::string_view name) const;

    // Setting an attribute that exists changes its value in place; a new one goes last.
    Element& setText(std::string_view name, std::string_view value);
    // Written by NumberText::format; NaN and the infinities throw std::invalid_argument.
    Element& setNumber(std::string_view name, double value);
    Element& setFlag(std::string_view name, bool value);
    bool remove(std::string_view name);

    // Children. The reference that append returns is valid until the next change of the child list.
    const std::vector<Element>& children() const { return children_; }
    std::vector<Element>& children() { return children_; }
    Element& append(Element child);
    const Element* firstChild(std::string_view name) const;
    std::vector<const Element*> childrenNamed(std::string_view name) const;

    // The element printed with two spaces of indent per level, one element per line, elements
    // without children closed in place; no declaration and no final newline.
    std::string toString() const;

    static bool isName(std::string_view name);

    bool operator==(const Element&) const = default;

  private:
    std::string name_;
    std::vector<Attribute> attributes_;
    std::vector<Element> children_;
};

} // namespace xml
