/*
 * Prints an element tree as indented markup, appending to one string that is passed down the
 * recursion. Names are written as they stand; attribute values are escaped.
 */
#include "platform/xml/Writer.h"

#include "platform/xml/Element.h"

namespace xml {
namespace {

void appendEscaped(std::string& out, const std::string& value) {
    static const char* HEX = "0123456789ABCDEF";
    // The unsigned type matters: as negative signed chars, UTF-8 bytes above 127 would pass the
    // test for control characters below.
    for (unsigned char c : value) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            if (c < 0x20) {
                // As character references, so that line breaks and tabs survive a reading, which
                // would turn them into spaces.
                out += "&#x";
                // A zero high digit is left out: a tab gives &#x9; and byte 31 gives &#x1F;.
                if (c >= 16) out += HEX[c >> 4];
                out += HEX[c & 15];
                out += ';';
            } else {
                out += char(c);
            }
        }
    }
}

void printElement(std::string& out, const Element& e, int depth) {
    // The break comes before each nested element instead of after it, so the text neither starts
    // nor ends with one.
    if (depth > 0) out += '\n';
    out.append(std::size_t(depth) * 2, ' ');
    out += '<';
    out += e.name();
    for (const auto& a : e.attributes()) {
        out += ' ';
        out += a.name;
        out += "=\"";
        appendEscaped(out, a.value);
        out += '"';
    }
    if (e.children().empty()) {
        out += "/>";
        return;
    }
    out += '>';
    for (const auto& child : e.children())
        printElement(out, child, depth + 1);
    out += '\n';
    out.append(std::size_t(depth) * 2, ' ');
    out += "</";
    out += e.name();
    out += '>';
}

} // namespace

std::string Writer::print(const Element& element) {
    std::string out;
    printElement(out, element, 0);
    return out;
}

} // namespace xml
