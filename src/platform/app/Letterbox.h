#pragma once

namespace app {

// Where the stage sits in a window of another size: scaled to fit, centred, bars around it.
struct Letterbox {
    double scale = 1;
    double offsetX = 0, offsetY = 0; // window pixels of the stage's top-left corner

    static Letterbox fit(int stageW, int stageH, int windowW, int windowH);
    double toStageX(double windowX) const { return (windowX - offsetX) / scale; }
    double toStageY(double windowY) const { return (windowY - offsetY) / scale; }
};

} // namespace app
