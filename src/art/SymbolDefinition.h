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

// What Library::create makes of each kind: a Clip is a display::MovieClip, a Button a
// display::SimpleButton, a Picture a display::Sprite holding frame 1 of its layers; a Sound is only
// heard (Library::sound).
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
//
// Every layer present on a frame is one child of the instance, in layer order: child index 0 is the
// bottom layer present on that frame (a vector layer counts, as an unnamed shape). A vector layer
// also keeps to its span (firstFrame, lastFrame). The pose is applied on every frame until game code
// changes that child's placement; from then on the child stays where the code put it.
struct Layer {
    // Vector drawing of frame f (1-based), in the symbol's own coordinates (registration point at 0, 0).
    std::function<void(display::Graphics& g, int frame)> draw;

    // Instance layer: the child's linkage name (or a factory), its instance name, its frames.
    std::string symbol;
    std::function<std::shared_ptr<display::DisplayObject>()> factory;
    std::string instanceName;
    int firstFrame = 1;
    int lastFrame = 0;                   // 0: to the symbol's last frame
    std::function<Pose(int frame)> pose; // none: the identity pose on every frame
    // The child's own timeline: 0 plays it from frame 1 as usual; N > 0 shows its frame N and stops.
    // Asked each time the parent enters a frame; 0 then leaves the child's own timeline alone.
    std::function<int(int frame)> childFrame;
};

// Everything the library knows of one linkage name.
struct SymbolDefinition {
    std::string name;
    SymbolKind kind = SymbolKind::Clip;
    int frames = 1;
    bool stopped = false; // a clip that stays on its first frame until told to play
    // Frames on which a playing clip stops when it gets there, e.g. {frames} for an animation that
    // plays once and holds its last frame.
    std::vector<int> stopFrames;
    std::vector<Layer> layers;

    // Buttons: the linkage names (or layers) of the four states. An empty over state shows the up
    // state, an empty down state the over state, an empty hit area is the up state; an empty up
    // state is the picture of this symbol's own layers.
    std::string upState, overState, downState, hitState;

    // Sounds: how to make the PCM (synthesised once and cached by the library).
    std::function<audio::Sound()> makeSound;

    // What the game relies on, checked by the library's contract test: instance names of children
    // that must exist on the first frame, and the size of the first frame where physics depends on it.
    // A child inside a child is named by its path: "main.base.arrow". The size is that of frame 1
    // without line thickness (getRect), to within a pixel on each side.
    std::vector<std::string> requiredChildren;
    double width = 0, height = 0; // 0: not constrained
};

} // namespace art
