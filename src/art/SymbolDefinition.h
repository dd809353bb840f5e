#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace display {
class Graphics;
class DisplayObject;
} // namespace display

namespace audio {
class Sound;
}

namespace art {

enum class SymbolKind { Clip, Button, Picture, Sound };

// Where a child instance sits on a given frame of its parent, in the parent's coordinates.
struct Pose {
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0; // degrees
    double alpha = 1;
    bool visible = true;
};

// One layer of a symbol's timeline, bottom to top. A layer is either a vector drawing (an unnamed
// shape child, redrawn for each frame) or an instance of another symbol (or of any display object
// a factory makes, such as a text field) placed on a span of frames. An instance that stays on
// consecutive frames keeps its identity and its own timeline; one that enters a frame anew is a new
// instance and starts afresh.
struct Layer {
    // Vector drawing of frame f (1-based), in the symbol's own coordinates (registration point at 0, 0).
    std::function<void(display::Graphics& g, int frame)> draw;

    // Instance layer: the child's linkage name (or a factory), its instance name, its frames.
    std::string symbol;
    std::function<std::shared_ptr<display::DisplayObject>()> factory;
    std::string instanceName;
    int firstFrame = 1;
    int lastFrame = 0; // 0: to the symbol's last frame
    std::function<Pose(int frame)> pose; // none: the identity pose on every frame
    // The child's own timeline: 0 plays it from frame 1 as usual; N > 0 shows its frame N and stops.
    std::function<int(int frame)> childFrame;
};

// Everything the library knows of one linkage name.
struct SymbolDefinition {
    std::string name;
    SymbolKind kind = SymbolKind::Clip;
    int frames = 1;
    bool stopped = false; // a clip that stays on its first frame until told to play
    std::vector<Layer> layers;

    // Buttons: the linkage names (or layers) of the four states.
    std::string upState, overState, downState, hitState;

    // Sounds: how to make the PCM (synthesised once and cached by the library).
    std::function<audio::Sound()> makeSound;

    // What the game relies on, checked by the library's contract test: instance names of children
    // that must exist on the first frame, and the size of the first frame where physics depends on it.
    std::vector<std::string> requiredChildren;
    double width = 0, height = 0; // 0: not constrained
};

} // namespace art
