// Writes the edging (MASK_DECO) of a level from its terrain rectangles:
//
//   level_edging FILE LEVEL_NUMBER [--print]
//
// FILE is a LEVELS document (the catalogue is assets/levels/levels.xml); LEVEL_NUMBER counts from 1.
// The level's MASK_DECO elements are replaced by grass along its open top edges, corners and kerb
// stones (TerrainEdging), and the document is written back in the form the catalogue keeps. With
// --print the new elements go to standard output and the file stays as it is.

#include "engine/landscape/TerrainEdging.h"
#include "platform/system/RegularFile.h"
#include "platform/xml/Element.h"
#include "platform/xml/Parser.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4 || (argc == 4 && std::string(argv[3]) != "--print")) {
        std::cerr << "usage: level_edging FILE LEVEL_NUMBER [--print]\n";
        return 2;
    }
    const std::string path = argv[1];
    const bool print = argc == 4;
    try {
        const int number = std::stoi(argv[2]);
        sys::RegularFileText file = sys::readRegularFile(path, 16 << 20, "the level file");
        if (!file.error.empty()) throw std::runtime_error(file.error);
        xml::Element doc = xml::Parser::parse(file.text);
        std::vector<xml::Element>& levels = doc.children();
        if (doc.name() != "LEVELS" || number < 1 || number > static_cast<int>(levels.size()))
            throw std::runtime_error(path + " holds no level " + argv[2]);
        xml::Element& level = levels[static_cast<std::size_t>(number - 1)];
        level = TerrainEdging::withEdging(level);
        int pieces = 0;
        for (const xml::Element* e : level.childrenNamed("MASK_DECO")) {
            ++pieces;
            if (print) std::cout << e->toString() << "\n";
        }
        if (!print) {
            std::ofstream out(path, std::ios::trunc);
            out << doc.toString() << "\n";
            if (!out) throw std::runtime_error("cannot write " + path);
        }
        std::cerr << "level " << number << ": " << pieces << " pieces of edging" << (print ? "" : ", written") << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
