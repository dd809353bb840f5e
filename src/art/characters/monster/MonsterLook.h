#pragma once
#include "art/characters/Paint.h"

#include <array>

// What makes each of the six monsters itself: colour, build and features. Everything else (how a
// monster moves and what its face says) is shared by all six.
namespace art::monster {

enum class Crown { None, Horns, Antennae, CatEars, Tuft, Curl, Spikes };
enum class Marks { None, Spots, Stripes, Freckles };

struct Look {
    paint::Colour body;
    paint::Colour accent; // horns, antenna tips, spots
    double halfWidth;     // at the widest, about the middle
    double top;           // y of the top of the head
    double taper;         // 0 round, 1 much narrower at the top than at the middle
    int eyes;             // 1 or 2
    double eyeRadius;
    double eyeY;
    double eyeGap; // distance of each eye from the middle
    Crown crown;
    Marks marks;
    int teeth; // as face::Mouth::teeth
    bool lashes;
};

// Look 0 to 5, for MonsterSprite1 to MonsterSprite6.
const Look& look(int index);
constexpr int LOOK_COUNT = 6;

} // namespace art::monster
