/*
 * Parses the compiled-in catalogue text once, on first use, and answers lookups with pointers into
 * that one document, which stays in place until the program ends.
 */
#include "engine/level/Levels.h"

#include "platform/xml/Element.h"
#include "platform/xml/Parser.h"

#include <stdexcept>
#include <vector>

namespace {

const xml::Element& document() {
    static const xml::Element doc = [] {
        xml::Element d = xml::Parser::parse(Levels::TEXT);
        if (d.name() != "LEVELS")
            throw std::logic_error("the level catalogue's root is " + d.name() + ", not LEVELS");
        return d;
    }();
    return doc;
}

} // namespace

const xml::Element& Levels::levels() {
    return document();
}

const xml::Element* Levels::level(int levelIndex) {
    static const std::vector<const xml::Element*> levels = document().childrenNamed("LEVEL");
    // Tested while still signed: cast first, -1 would become a huge index.
    if (levelIndex < 0 || levelIndex >= static_cast<int>(levels.size())) return nullptr;
    return levels[static_cast<std::size_t>(levelIndex)];
}
