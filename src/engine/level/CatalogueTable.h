#pragma once
#include <map>
#include <string>
#include <vector>

// What each level of the catalogue holds, by level index: its star times and its gameplay objects
// with their counts. It is the design brief the catalogue is checked against (CatalogueCheck); the
// terrain, edging and decorations are left to the designer within the catalogue's ranges.
class CatalogueTable {
  public:
    struct Row {
        int star3 = 0, star1 = 0;
        int monsters = 0, monsterAmount = 0;       // BARREL and the sum of their amounts
        int professors = 0, professorAmount = 0;   // WATER and the sum of their amounts
        bool burning = false;                      // one professor pours burning liquid
        int cannons = 0, cannonAmount = 0;         // CANNON and the sum of their amounts
        int waterBlocks = 0;                       // WATER_BLOCK
        // Every other object element with its count; ROPE and JOINT also by type ("ROPE FIRE").
        std::map<std::string, int> others;
    };

    CatalogueTable() = delete;

    // The rows of the 35 levels, index 0 first.
    static const std::vector<Row>& rows();
    // A row from its objects written as "GAME_BLOCK 3, ROPE 1 (FIRE 1), JOINT 3 (MOTOR 3)".
    static Row row(int star3, int star1, int monsters, int monsterAmount, int professors, int professorAmount,
                   bool burning, int cannons, int cannonAmount, int waterBlocks, const std::string& others);
};
