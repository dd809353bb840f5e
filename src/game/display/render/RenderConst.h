#pragma once

// The screen that culling tests against: the game view of 700 x 525 pixels.
struct RenderConst {
    static constexpr int SCREEN_W = 700;
    static constexpr int SCREEN_H = 525;
};
