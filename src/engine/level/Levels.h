#pragma once

namespace xml {
class Element;
}

// The level catalogue: one LEVELS document whose LEVEL children are the levels in play order, the
// level of index n being child n. Its text is assets/levels/levels.xml, compiled into the program.
class Levels {
  public:
    Levels() = delete;

    // The whole document, read once.
    static const xml::Element& levels();
    // The LEVEL of that index, or none outside the catalogue.
    static const xml::Element* level(int levelIndex);

    // The catalogue's text (made by the build).
    static const char* const TEXT;
};
