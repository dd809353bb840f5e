#pragma once
#include "art/characters/Paint.h"

#include <vector>

// What makes each of the six monsters itself: colour, silhouette, face and head ornaments. How a
// monster moves and what its face says are shared by all six.
//
// Every silhouette covers the game's body shape (about x -39..39, y -52..30, feet to 48) and keeps
// its ornaments out of the box where the feeding bar hangs (x -25..31, y -74..-58): ornaments
// reach up beside the bar, never through it.
namespace art::monster {

enum class Crown { None, Horns, Antennae, CatEars, Tuft, Curl, Spikes };
enum class Marks { None, Spots, Stripes, Freckles };

struct Look {
    paint::Colour body;
    paint::Colour accent; // horns, antenna tips, spots
    // The right half of the body's outline, from the top of the head (x = 0) round to the bottom
    // (x = 0); the left half mirrors it. A smooth curve runs through the points.
    std::vector<paint::Pt> halfOutline;
    double halfWidth; // about the mouth's height: sets the mouth, shoulders and cheeks
    int eyes;         // 1 or 2
    double eyeRadius;
    double eyeY;
    double eyeGap; // distance of each eye from the middle
    Crown crown;
    Marks marks;
    int teeth; // as face::Mouth::teeth
    bool lashes;
    double footScale; // feet wider (> 1) or smaller

    double top() const { return halfOutline.front().y; }
    // The widest reach of the body to either side.
    double maxX() const;
};

// Look 0 to 5, for MonsterSprite1 to MonsterSprite6.
const Look& look(int index);
constexpr int LOOK_COUNT = 6;

} // namespace art::monster
