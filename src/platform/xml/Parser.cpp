#include "platform/xml/Parser.h"

#include "platform/xml/ParseError.h"

#include <pugixml.hpp>

#include <cstring>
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

bool inRange(unsigned char c, unsigned char low, unsigned char high) {
    return c >= low && c <= high;
}

// Length of the well-formed UTF-8 sequence at text[i] (RFC 3629: no overlong forms, no surrogates,
// nothing above U+10FFFF), or 0 when the bytes there are not one.
std::size_t sequenceLength(std::string_view text, std::size_t i) {
    const auto at = [&](std::size_t k) {
        return static_cast<unsigned char>(i + k < text.size() ? text[i + k] : 0);
    };
    const unsigned char c = at(0);
    const auto tail = [&](std::size_t k) { return inRange(at(k), 0x80, 0xBF); };
    if (c < 0x80) return 1;
    if (inRange(c, 0xC2, 0xDF)) return tail(1) ? 2 : 0;
    if (c == 0xE0) return inRange(at(1), 0xA0, 0xBF) && tail(2) ? 3 : 0;
    if (c == 0xED) return inRange(at(1), 0x80, 0x9F) && tail(2) ? 3 : 0;
    if (inRange(c, 0xE1, 0xEF)) return tail(1) && tail(2) ? 3 : 0;
    if (c == 0xF0) return inRange(at(1), 0x90, 0xBF) && tail(2) && tail(3) ? 4 : 0;
    if (c == 0xF4) return inRange(at(1), 0x80, 0x8F) && tail(2) && tail(3) ? 4 : 0;
    if (inRange(c, 0xF1, 0xF3)) return tail(1) && tail(2) && tail(3) ? 4 : 0;
    return 0;
}

// The XML reader below stops at a NUL byte and passes malformed UTF-8 through, so both are refused
// before it sees the text.
void checkBytes(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == 0) throw errorAt(text, std::ptrdiff_t(i), "a NUL byte");
        if (c < 0x80) {
            ++i;
            continue;
        }
        const std::size_t n = sequenceLength(text, i);
        if (n == 0) throw errorAt(text, std::ptrdiff_t(i), "a byte that is not valid UTF-8");
        i += n;
    }
}

void appendUtf8(std::string& out, unsigned long code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

int digitValue(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    return v < base ? v : -1;
}

// The numeric reference "#65" or "#x41" (without '&' and ';'): the code point, 0 when it names no
// character (NUL, a surrogate, beyond U+10FFFF), or -1 when it is not a numeric reference at all.
long numericReference(std::string_view body) {
    if (body.size() < 2 || body[0] != '#') return -1;
    const bool hex = body[1] == 'x';
    const std::string_view digits = body.substr(hex ? 2 : 1);
    if (digits.empty()) return -1;
    long code = 0;
    for (char c : digits) {
        const int d = digitValue(c, hex ? 16 : 10);
        if (d < 0) return -1;
        code = code * (hex ? 16 : 10) + d;
        if (code > 0x10FFFF) code = 0x110000; // stays out of range without overflowing
    }
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return code;
}

// Attribute values with their references replaced: the five predefined entities and numeric
// character references. Anything else that starts with '&' (an undeclared entity, a malformed
// reference) stays as written. A numeric reference to no character throws invalid_argument.
void decodeReferences(const char* raw, std::string& out) {
    const std::size_t length = std::strlen(raw);
    const char* amp = static_cast<const char*>(std::memchr(raw, '&', length));
    if (!amp) {
        out.assign(raw, length);
        return;
    }
    static constexpr std::pair<std::string_view, char> PREDEFINED[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"apos", '\''}, {"quot", '"'}};
    const std::string_view value(raw, length);
    out.assign(raw, std::size_t(amp - raw));
    for (std::size_t i = std::size_t(amp - raw); i < value.size(); ++i) {
        if (value[i] != '&') {
            out += value[i];
            continue;
        }
        const std::size_t semicolon = value.find(';', i + 1);
        if (semicolon == std::string_view::npos) {
            out.append(value.substr(i));
            return;
        }
        const std::string_view body = value.substr(i + 1, semicolon - i - 1);
        bool replaced = false;
        for (const auto& [name, c] : PREDEFINED)
            if (body == name) {
                out += c;
                replaced = true;
                break;
            }
        if (!replaced) {
            const long code = numericReference(body);
            if (code == 0)
                throw std::invalid_argument("the character reference &" + std::string(body) +
                                            "; names no character");
            if (code < 0) {
                out += '&';
                continue;
            }
            appendUtf8(out, static_cast<unsigned long>(code));
        }
        i = semicolon;
    }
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
        std::vector<Element::Attribute> attributes;
        for (const auto& attribute : node.attributes()) {
            Element::Attribute& a = attributes.emplace_back();
            a.name = attribute.name();
            try {
                decodeReferences(attribute.value(), a.value);
            } catch (const std::invalid_argument& e) {
                throw errorAt(text_, node.offset_debug(),
                              std::string(e.what()) + " (attribute " + a.name + " of " + node.name() + ")");
            }
        }
        Element element = makeElement(node, std::move(attributes));
        for (const auto& child : node.children())
            if (child.type() == pugi::node_element) element.append(convert(child, depth + 1));
        return element;
    }

  private:
    Element makeElement(const pugi::xml_node& node, std::vector<Element::Attribute> attributes) {
        try {
            return Element(node.name(), std::move(attributes));
        } catch (const std::invalid_argument& e) {
            throw errorAt(text_, node.offset_debug(), e.what());
        }
    }

    std::string_view text_;
};

} // namespace

Element Parser::parse(std::string_view text) {
    checkBytes(text);
    pugi::xml_document document;
    // As a fragment, so that text outside the root is kept and can be refused below. References
    // are replaced by decodeReferences, which refuses those that name no character.
    const unsigned options = (pugi::parse_default & ~pugi::parse_escapes) | pugi::parse_fragment;
    pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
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
