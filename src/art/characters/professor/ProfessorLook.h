#pragma once
#include "art/characters/Paint.h"

// The four professors: the same build and lab coat, told apart by skin, hair, glasses and tie,
// each of them bold enough to read at the figure's real size (about 60 x 80 px).
namespace art::professor {

enum class Hair { BaldTufts, WildWhite, Bun, GingerCurls };
enum class Glasses { Round, Monocle, CatEye, None };

struct Look {
    paint::Colour skin;
    paint::Colour hair;
    paint::Colour tie;
    Hair hairStyle;
    Glasses glasses;
    bool moustache;
    bool beard;
};

constexpr int LOOK_COUNT = 4;
// Look 0 to 3, for Professor1Sprite to Professor4Sprite.
const Look& look(int index);

} // namespace art::professor
