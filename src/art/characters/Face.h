#pragma once
#include "art/characters/Paint.h"

// Eyes, brows and mouths, drawn the same way on every monster and professor so that their
// expressions read alike: hunger, joy, sleep and fright.
namespace art::face {

using paint::Pen;

enum class EyeStyle {
    Open,   // white, pupil and highlight, with an upper lid closing by `open`
    Happy,  // closed in a smile: an arc bent upwards
    Asleep, // closed and relaxed: an arc bent downwards, with lashes
    Dead,   // a cross
};

struct Eye {
    double cx = 0, cy = 0;
    double rx = 10, ry = 12;     // the white of the eye
    double open = 1;             // 1 wide open, 0 shut (Open style only)
    double lookX = 0, lookY = 0; // where the pupil looks, -1..1 in each axis
    double pupil = 0.5;          // pupil radius as a share of the smaller radius
    EyeStyle style = EyeStyle::Open;
    paint::Colour lid = 0xFFFFFF; // colour of the lid that closes over the eye
    double lidTilt = 0;           // radians; a tilted lid looks sleepy or cross
};

// A brow centred at (cx, cy): `tilt` radians (positive raises the inner end, towards the face's
// middle, as in worry), `inner` says on which side the middle is (+1 right, -1 left).
struct Brow {
    double cx, cy, halfWidth, tilt, inner;
};

struct Mouth {
    double cx = 0, cy = 0;
    double halfWidth = 20;
    double open = 0;   // height of the opening in pixels
    double smile = 0;  // how far the corners rise, in pixels (negative: a frown)
    double round = 0;  // 0 a wide grin, 1 a round "O"
    double tongue = 1; // 0..1: how much tongue shows
    int teeth = 2;     // 0 none, 2 fangs near the corners, 1 one tooth in the middle, -2 two front teeth
    paint::Colour inside = 0x8C1F3A;
};

// A whole face: eyes (they must not overlap each other or the mouth), an optional mouth and the
// brows. Each colour is one fill for all the parts together (the dark outlines under the eyes and
// the mouth, the inside of the mouth, the tongue, the whites and teeth, the pupils, the glints),
// and all the dark lines are one stroke, so a face costs a dozen fills and strokes whatever it
// shows. `line` scales every outline and line; `browWidth` is the brows' thickness.
struct Face {
    const Eye* eyes = nullptr;
    int eyeCount = 0;
    const Mouth* mouth = nullptr;
    const Brow* brows = nullptr;
    int browCount = 0;
    double browWidth = 3.2;
    double line = 1;
};
void drawFace(Pen& g, const Face& face);

// Pink cheeks on `skin`; `mirrored` adds the other at (-cx, cy).
void drawBlush(Pen& g, double cx, double cy, double r, double alpha, paint::Colour skin,
               bool mirrored = false);

} // namespace art::face
