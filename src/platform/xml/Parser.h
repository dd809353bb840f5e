#pragma once

#include "platform/xml/Element.h"

#include <string_view>

namespace xml {

// Reads a document from UTF-8 text and returns its root element. Anything that is not a well-formed
// document with one root element throws ParseError with the line and column where reading stopped:
// a NUL byte or bytes that are not valid UTF-8 (at that byte), syntax errors, no root element (empty
// text), a second root element, text outside the root, a repeated attribute, a character reference
// that names no character (such as &#0;), or elements nested deeper than MAX_DEPTH. Entities
// declared in a document type are not expanded. Reading takes time linear in the size of the text,
// however many attributes an element has.
class Parser {
  public:
    static constexpr int MAX_DEPTH = 256;

    static Element parse(std::string_view text);
};

} // namespace xml
