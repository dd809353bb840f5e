#pragma once
#include "engine/level/CatalogueTable.h"

#include <string>
#include <string_view>
#include <vector>

namespace xml {
class Element;
}

// The checks the level catalogue keeps beyond what the level reader refuses: the form of the
// document (a LEVELS root of LEVEL elements only, no text, at most four levels deep), and for every
// level the star times and gameplay objects of its row in the table, unique ids, references that
// name objects of the same level, the counts of monsters, professors, cannons and liquid
// rectangles, a liquid source, the attributes the objects need, terrain pieces of one plain
// rectangle, edging and rope lengths within range, the signs of the scales, what the tutorial
// levels' hints ask for, every `sprite` one of its element's art names, and the reader's own
// validation of the level. A LEVEL that holds nothing but its star times is a level not designed
// yet: it is counted, and a fault only when the whole catalogue is asked for.
class CatalogueCheck {
  public:
    struct Report {
        std::vector<std::string> faults; // each starts with the level's number ("level 3: ...")
        std::vector<int> designed, empty; // level indices
    };

    CatalogueCheck() = delete;

    // The catalogue's text checked against `table` (one row per level index). With `complete`,
    // every level must be designed.
    static Report check(std::string_view text, const std::vector<CatalogueTable::Row>& table,
                        bool complete = false);
    static Report check(std::string_view text, bool complete = false) {
        return check(text, CatalogueTable::rows(), complete);
    }
    // The faults of one designed level of that index against its row.
    static std::vector<std::string> levelFaults(const xml::Element& level, int index, const CatalogueTable::Row& row);
};
