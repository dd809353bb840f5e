/*
 * Filters addresses by scheme and shape, then passes the accepted ones to a replaceable opener,
 * which is SDL's unless the constructor is given another. open() runs isAllowed() first, so the
 * opener sees no address that fails it.
 */
#include "platform/system/Links.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include <cctype>
#include <iostream>

namespace sys {
namespace {

// Only the text is lowered, so the prefix must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// Writes an address for a report with its unprintable bytes escaped.
std::string printable(std::string_view url) {
    static const char* HEX = "0123456789ABCDEF";
    std::string out;
    // At most 200 bytes are shown, and a line feed comes out as \x0A, so an address cannot break
    // the report into several lines.
    for (unsigned char c : url.substr(0, 200)) {
        if (c < 0x20 || c == 0x7F) {
            out += "\\x";
            out += HEX[c >> 4];
            out += HEX[c & 15];
        } else {
            out += char(c);
        }
    }
    if (url.size() > 200) out += "...";
    return out;
}

bool sdlOpen(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    std::cerr << "Links: could not open " << url << ": " << SDL_GetError() << "\n";
    return false;
}

} // namespace

Links::Links() : opener_(sdlOpen) {}

Links::Links(Opener opener) : opener_(std::move(opener)) {}

bool Links::isAllowed(std::string_view url) {
    // Runs before the scheme is looked at, so it covers mail addresses too.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false; // controls and the space
    std::string_view rest;
    if (startsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else if (startsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (startsWithNoCase(url, "mailto:"))
        return url.size() > 7;
    else
        return false;
    // A web address needs a host before any path, query or fragment.
    return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
}

bool Links::open(std::string_view url) const {
    if (!isAllowed(url)) {
        std::cerr << "Links: refused to open \"" << printable(url) << "\"\n";
        return false;
    }
    // An empty opener counts as a failure; calling it would throw.
    return opener_ && opener_(std::string(url));
}

} // namespace sys
