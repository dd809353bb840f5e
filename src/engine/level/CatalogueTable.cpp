/*
 * Holds the expected contents of the levels, one row for each, and turns the short text that lists
 * a row's remaining elements into a map of counts. rows() builds the whole table on its first call
 * by calling row() for each level, and later calls return the same table. A row's position is its
 * level index, so the order of the rows is part of the data: one inserted in the middle would
 * shift the rows behind it to other levels.
 */
#include "engine/level/CatalogueTable.h"

#include <sstream>
#include <stdexcept>

// Copies the figures into the row and reads `others` into a map. An empty text leaves the map
// empty, which means that the level may hold none of the elements counted there. Monsters,
// professors, cannons and liquid rectangles have their own parameters and do not belong in the
// text.
CatalogueTable::Row CatalogueTable::row(int star3, int star1, int monsters, int monsterAmount, int professors,
                                        int professorAmount, bool burning, int cannons, int cannonAmount,
                                        int waterBlocks, const std::string& others) {
    Row r{star3, star1, monsters, monsterAmount, professors, professorAmount, burning, cannons, cannonAmount,
          waterBlocks, {}};
    // "NAME N" or "NAME N (TYPE N, TYPE N)", separated by commas outside the parentheses.
    std::string text = others;
    std::size_t at = 0;
    // Each round takes one item. The depth keeps commas inside parentheses from ending it: "ROPE 4
    // (FIRE 1, METAL 1), JOINT 2" is cut after the closing parenthesis and not after FIRE 1.
    while (at < text.size()) {
        std::size_t end = at;
        int depth = 0;
        while (end < text.size() && (depth > 0 || text[end] != ',')) {
            if (text[end] == '(') ++depth;
            if (text[end] == ')') --depth;
            ++end;
        }
        std::string item = text.substr(at, end - at);
        // With the punctuation turned into spaces, the item is a plain run of names and numbers
        // that the stream can read in pairs: "JOINT 3 (MOTOR 3)" becomes JOINT, 3, MOTOR, 3.
        for (char& c : item)
            if (c == '(' || c == ')' || c == ',') c = ' ';
        std::istringstream in(item);
        std::string name, type;
        int count = 0;
        // An item has to begin with a name and a number. The rows are written in the program
        // itself, so a failure is a mistake in the code and not in a level, and it is thrown from
        // the first call of rows().
        if (!(in >> name >> count)) throw std::logic_error("a catalogue row cannot be read: " + others);
        r.others[name] = count;
        // The pairs after the first are types, stored under the element's name, a space and the
        // type. "JOINT 4 (RJOINT 1, WJOINT 3)" gives the keys "JOINT" 4, "JOINT RJOINT" 1 and
        // "JOINT WJOINT" 3. The catalogue check builds its keys in the same form, so the two must
        // change together. The total is written by hand and is not compared with the sum of its
        // types here.
        while (in >> type >> count)
            r.others[name + " " + type] = count;
        // Steps over the comma. After the last item this lies beyond the end of the text, which
        // ends the loop.
        at = end + 1;
    }
    return r;
}

const std::vector<CatalogueTable::Row>& CatalogueTable::rows() {
    // A local static, so the texts are read once, when the table is first asked for, and the
    // returned reference stays valid until the program ends. If a row throws, the table is not
    // kept, and the next call tries to build it again.
    static const std::vector<Row> table = [] {
        // star3, star1, monsters (amount), professors (amount), burning, cannons (amount), liquid
        // rectangles, every other object element.
        std::vector<Row> t{
            row(15, 45, 3, 51, 1, 110, false, 0, 0, 0, "GAME_BLOCK 3, JOINT 3 (MOTOR 3)"),
            row(25, 50, 1, 65, 0, 0, false, 0, 0, 2, "GAME_BLOCK 4, CANDLE 1, DYNAMITE 1, ROPE 1 (FIRE 1)"),
            row(15, 45, 1, 30, 1, 50, false, 0, 0, 0, "GAME_BLOCK 1, JUMP 2, BUTTON 1, MOVE_PLATFORM 1"),
            row(15, 45, 2, 70, 1, 200, false, 0, 0, 0, "PROPELLER 1"),
            row(15, 45, 2, 60, 0, 0, false, 0, 0, 2,
                "GAME_BLOCK 2, CANDLE 1, JUMP 1, BUTTON 1, MOVE_PLATFORM 2, ROPE 1 (FIRE 1)"),
            row(15, 45, 2, 37, 2, 160, false, 0, 0, 0, "MAGNET 2, ROPE 1 (METAL2 1), JOINT 1 (WJOINT 1)"),
            row(15, 45, 2, 60, 0, 0, false, 1, 180, 0, "GAME_BLOCK 1, JOINT 1 (RJOINT 1)"),
            row(15, 45, 1, 30, 0, 0, false, 1, 40, 0, "GAME_BLOCK 1, JUMP 2, SPIKES 3, JOINT 1 (RJOINT 1)"),
            row(30, 50, 1, 30, 1, 45, false, 0, 0, 0,
                "GAME_BLOCK 3, BOX_METAL 1, CANDLE 1, JUMP 2, ROPE 1 (FIRE 1)"),
            row(45, 65, 2, 60, 1, 30, true, 1, 150, 0,
                "GAME_BLOCK 4, DYNAMITE 1, PROPELLER 1, ROPE 1 (FIRE 1), JOINT 3 (RJOINT 3)"),
            row(20, 45, 1, 45, 0, 0, false, 0, 0, 1,
                "GAME_BLOCK 1, CANDLE 1, JUMP 3, PROPELLER 1, JOINT 1 (WJOINT 1)"),
            row(35, 55, 1, 25, 0, 0, false, 1, 160, 0, "GAME_BLOCK 2, MAGNET 2, JOINT 4 (RJOINT 1, WJOINT 3)"),
            row(30, 45, 1, 75, 0, 0, false, 0, 0, 1,
                "GAME_BLOCK 5, CANDLE 1, BUTTON 1, MOVE_PLATFORM 2, PORTAL 1, ROPE 4 (FIRE 1, METAL 1, METAL2 2), "
                "JOINT 2 (RJOINT 1, WJOINT 1)"),
            row(45, 65, 1, 20, 0, 0, false, 0, 0, 1,
                "GAME_BLOCK 6, CANDLE 1, MAGNET 3, BUTTON 1, MOVE_PLATFORM 1, JOINT 4 (RJOINT 1, WJOINT 3)"),
            row(25, 45, 2, 50, 1, 100, false, 0, 0, 1,
                "GAME_BLOCK 2, CANDLE 1, JUMP 2, BUTTON 1, MOVE_PLATFORM 2, PIPE 4, JOINT 1 (WJOINT 1)"),
            row(45, 75, 2, 60, 1, 200, false, 0, 0, 0, "GAME_BLOCK 4, CANDLE 1, PORTAL 1, JOINT 1 (RJOINT 1)"),
            row(50, 75, 1, 30, 1, 150, false, 0, 0, 0,
                "GAME_BLOCK 7, CANDLE 1, JUMP 1, PROPELLER 1, SPIKES 1, PORTAL 1, LIGHTING 1, ROPE 1 (METAL 1), "
                "JOINT 4 (RJOINT 2, WJOINT 2)"),
            row(20, 45, 3, 90, 1, 220, false, 0, 0, 0,
                "GAME_BLOCK 4, CANDLE 1, PROPELLER 1, JOINT 3 (RJOINT 1, WJOINT 2)"),
            row(45, 65, 2, 60, 1, 150, false, 0, 0, 0,
                "GAME_BLOCK 3, CANDLE 1, PROPELLER 3, ROPE 1 (FIRE 1), JOINT 3 (RJOINT 1, WJOINT 1, MOTOR 1)"),
            row(40, 75, 2, 40, 0, 0, false, 0, 0, 2,
                "GAME_BLOCK 6, CANDLE 2, JUMP 1, BUTTON 3, MOVE_PLATFORM 3, ROPE 1 (FIRE 1)"),
            row(20, 45, 1, 10, 1, 100, false, 0, 0, 0,
                "GAME_BLOCK 1, CANDLE 1, MAGNET 2, BUTTON 1, MOVE_PLATFORM 1, ROPE 1 (FIRE 1), JOINT 3 (WJOINT 3)"),
            row(30, 55, 1, 30, 0, 0, false, 1, 45, 0,
                "GAME_BLOCK 6, CANDLE 1, JUMP 2, PROPELLER 1, SPIKES 3, ROPE 1 (FIRE 1), JOINT 1 (RJOINT 1)"),
            row(25, 45, 1, 30, 0, 0, false, 1, 80, 0,
                "GAME_BLOCK 2, PROPELLER 1, BUTTON 1, MOVE_PLATFORM 1, LIGHTING 1, ROPE 1 (METAL 1)"),
            row(25, 55, 1, 25, 1, 55, false, 0, 0, 0,
                "GAME_BLOCK 3, JUMP 1, BUTTON 1, MOVE_PLATFORM 1, JOINT 2 (RJOINT 2)"),
            row(30, 55, 1, 20, 0, 0, false, 0, 0, 1,
                "GAME_BLOCK 5, CANDLE 1, DYNAMITE 1, JUMP 3, BUTTON 1, MOVE_PLATFORM 1, PORTAL 1, ROPE 1 (FIRE 1), "
                "JOINT 2 (WJOINT 2)"),
            row(40, 65, 4, 120, 0, 0, false, 1, 320, 0, "MAGNET 4, ROPE 1 (FIRE 1)"),
            row(25, 45, 1, 30, 1, 30, false, 1, 40, 0,
                "GAME_BLOCK 2, DYNAMITE 1, JUMP 1, LIGHTING 1, ROPE 1 (FIRE 1), JOINT 1 (WJOINT 1)"),
            row(15, 45, 1, 30, 1, 40, false, 0, 0, 0, "GAME_BLOCK 1, JUMP 3, BUTTON 1, MOVE_PLATFORM 1"),
            row(30, 55, 2, 60, 1, 150, false, 0, 0, 0,
                "GAME_BLOCK 4, CANDLE 1, JUMP 1, BUTTON 1, MOVE_PLATFORM 1, ROPE 1 (METAL2 1), "
                "JOINT 3 (WJOINT 2, MOTOR 1)"),
            row(25, 55, 2, 60, 1, 170, false, 0, 0, 0, "GAME_BLOCK 2, CANDLE 2, PROPELLER 3, JOINT 2 (WJOINT 2)"),
            row(25, 45, 1, 37, 0, 0, false, 0, 0, 1,
                "GAME_BLOCK 3, CANDLE 1, DYNAMITE 1, JUMP 1, BUTTON 1, MOVE_PLATFORM 1, PORTAL 1, JOINT 2 (RJOINT 2)"),
            row(55, 75, 4, 120, 1, 221, false, 0, 0, 0,
                "GAME_BLOCK 2, CANDLE 1, PROPELLER 2, PORTAL 1, JOINT 1 (WJOINT 1)"),
            row(30, 65, 2, 40, 0, 0, false, 1, 45, 1,
                "GAME_BLOCK 4, CANDLE 1, BUTTON 1, MOVE_PLATFORM 1, SPIKES 1, ROPE 1 (FIRE 1), "
                "JOINT 4 (RJOINT 1, WJOINT 3)"),
            row(45, 75, 2, 60, 1, 220, false, 0, 0, 0,
                "GAME_BLOCK 4, CANDLE 1, BUTTON 1, MOVE_PLATFORM 1, PIPE 2, JOINT 2 (RJOINT 1, WJOINT 1)"),
            row(15, 45, 2, 50, 0, 0, false, 0, 0, 1,
                "GAME_BLOCK 3, CANDLE 1, DYNAMITE 1, JUMP 1, PORTAL 1, ROPE 1 (METAL 1), JOINT 3 (RJOINT 1, WJOINT 2)"),
        };
        return t;
    }();
    return table;
}
