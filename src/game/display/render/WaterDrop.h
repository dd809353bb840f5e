#pragma once

// What the liquid pass reads of one drop of the level, copied out of the drop for the length of one
// look. Positions and velocities are the drop body's, in screen pixels (y down) and pixels per
// second.
struct WaterDrop {
    double x = 0;
    double y = 0;
    // The heading of a burning drop's flame comes from these.
    double vx = 0;
    double vy = 0;
    // The drop's age in updates: a plain drop is stamped with the disc of size min(frame, 11), so a
    // young drop starts small and placed liquid (15) is full size at once.
    int frame = 0;
    // Milliseconds of burning left, 1000 when the drop catches fire: picks the flame's frame.
    double destroyTime = 1000;
    // Burning: drawn as a flame under the liquid, whether or not it is flying into a mouth.
    bool isFiring = false;
    // Flying into a monster's mouth: its own clip draws it, so a drop that does not burn is skipped.
    bool isMovingToMouth = false;
};
