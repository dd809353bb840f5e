#include "platform/xml/Parser.h"

#include "platform/xml/ParseError.h"

#include <pugixml.hpp>

#include <stdexcept>

namespace xml {
namespace {

// Line and column, both from 1, of a byte offset; columns count UTF-8 characters, and "\r\n", "\n"
// and a lone "\r" each end a line.
ParseError errorAt(std::string_view text, std::ptrdiff_t offset, const std::string& message) {
    if (offset < 0) offset = 0;
    if (std::size_t(offset) > text.size()) offset = std::ptrdiff_t(text.size());
    int line = 1, column = 1;
    for (std::size_t i = 0; i < std::size_t(offset); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
            ++line;
            column = 1;
        } else if (c != '\r' && (c & 0xC0) != 0x80) {
            ++column;
        }
    }
    return ParseError(message, line, column);
}

bool onlySpaces(const char* text) {
    for (; *text; ++text)
        if (*text != ' ' && *text != '\t' && *text != '\n' && *text != '\r') return false;
    return true;
}

class Converter {
  public:
    explicit Converter(std::string_view text) : text_(text) {}

    Element convert(const pugi::xml_node& node, int depth) {
        if (depth > Parser::MAX_DEPTH)
            throw errorAt(text_, node.offset_debug(),
                          "elements nested deeper than " + std::to_string(Parser::MAX_DEPTH));
        Element element = makeElement(node);
        for (const auto& attribute : node.attributes()) {
            if (element.has(attribute.name()))
                throw errorAt(text_, node.offset_debug(),
                              "attribute " + std::string(attribute.name()) + " repeated in " + node.name());
            try {
                element.setText(attribute.name(), attribute.value());
            } catch (const std::invalid_argument&) {
                throw errorAt(text_, node.offset_debug(),
                              "bad attribute name \"" + std::string(attribute.name()) + "\"");
            }
        }
        for (const auto& child : node.children())
            if (child.type() == pugi::node_element) element.append(convert(child, depth + 1));
        return element;
    }

  private:
    Element makeElement(const pugi::xml_node& node) {
        try {
            return Element(node.name());
        } catch (const std::invalid_argument&) {
            throw errorAt(text_, node.offset_debug(),
                          "bad element name \"" + std::string(node.name()) + "\"");
        }
    }

    std::string_view text_;
};

} // namespace

Element Parser::parse(std::string_view text) {
    pugi::xml_document document;
    // As a fragment, so that text outside the root is kept and can be refused below.
    pugi::xml_parse_result result = document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
    if (!result) throw errorAt(text, result.offset, result.description());

    pugi::xml_node root;
    for (const auto& node : document.children()) {
        if (node.type() == pugi::node_element) {
            if (root) throw errorAt(text, node.offset_debug(), "a second root element");
            root = node;
        } else if ((node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) &&
                   !onlySpaces(node.value())) {
            throw errorAt(text, node.offset_debug(), "text outside the root element");
        }
    }
    if (!root) throw errorAt(text, std::ptrdiff_t(text.size()), "no root element");
    return Converter(text).convert(root, 1);
}

} // namespace xml
