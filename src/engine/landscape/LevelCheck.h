#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace xml {
class Element;
}

// The validation of a whole LEVEL element before anything of it is built, shared by the level
// reader, the editor's loader, the validator and the fuzz target. It finds:
// - every attribute value that its kind's vocabulary refuses (numbers not finite or out of bounds,
//   art names outside the library's table or a kind's choices), in the elements the reader builds
//   and in their FIXTURE and NODE children;
// - the faults a kind's own check finds (a rope without two distinct nodes, ...);
// - joints that cannot work once their references are resolved as the reader will resolve them
//   (kind after kind in its fixed order, welded blocks merged): a pivot or weld whose two ends are
//   one body, one that joins two static ends (the ground, terrain), a motor pin of a static end;
// - more elements than a level can hold.
// Elements of kinds the reader does not know are left alone (the reader ignores them).
class LevelCheck {
  public:
    // Elements a level may hold, LEVEL's children and theirs counted together.
    static constexpr std::size_t MAX_ELEMENTS = 5000;

    LevelCheck() = delete;

    // Every fault, in document order; empty for a level the reader can build.
    static std::vector<std::string> faults(const xml::Element& level);
    // How messages name the n-th (from 0) element of its name among LEVEL's children: with its id
    // when it has one ("GAME_BLOCK id=\"7\""), else by its place ("JOINT 3", counted from 1).
    static std::string who(const xml::Element& element, std::size_t indexOfItsName);
};
