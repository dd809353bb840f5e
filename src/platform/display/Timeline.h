#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace display {

class DisplayObject;
class Graphics;

// What a timeline clip shows on each of its frames (numbered from 1): layers bottom to top, each
// either a vector drawing or a child instance placed on a span of frames. One Timeline is shared,
// read-only, by every clip made from it.
struct Timeline {
    // Where a child stands on a frame, in the clip's coordinates.
    struct Pose {
        double x = 0, y = 0;
        double scaleX = 1, scaleY = 1;
        double rotation = 0; // degrees
        double alpha = 1;
        bool visible = true;

        friend bool operator==(const Pose&, const Pose&) = default;
    };

    struct Layer {
        // A vector layer: an unnamed Shape child drawn by this for each frame (1-based).
        std::function<void(Graphics&, int frame)> draw;
        // An instance layer: makes the child when it enters the span.
        std::function<std::shared_ptr<DisplayObject>()> create;
        std::string instanceName;
        int firstFrame = 1;
        int lastFrame = 0; // 0: to the last frame
        // The child's placement on each frame; none: the identity.
        std::function<Pose(int frame)> pose;
        // For a child that is itself a clip: N > 0 sends it to its frame N, stopped, whenever this
        // clip enters a frame; 0 leaves its own timeline alone.
        std::function<int(int frame)> childFrame;

        int last(int frames) const { return lastFrame <= 0 ? frames : lastFrame; }
        bool covers(int frame, int frames) const { return frame >= firstFrame && frame <= last(frames); }
    };

    int frames = 1;
    // A clip that starts stopped on frame 1.
    bool stopped = false;
    // Frames on which a playing clip stops once it arrives there (by playing or by gotoAndPlay).
    std::vector<int> stopFrames;
    std::vector<Layer> layers;

    bool stopsOn(int frame) const {
        for (int f : stopFrames)
            if (f == frame) return true;
        return false;
    }
};

} // namespace display
