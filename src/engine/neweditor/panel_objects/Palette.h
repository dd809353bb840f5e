#pragma once
#include <memory>
#include <vector>

class PanelObject;

namespace display {
class MovieClip;
}

// The palette: one entry over each icon of the panel art, built by the panel. An icon and its
// entry are one row of the table in Palette.cpp, the icon drawn in the panel art under the same
// instance name.
class Palette {
  public:
    Palette() = delete;

    // The entries over the icons of `panelArt`; ArtError when an icon of the table is missing.
    static std::vector<std::shared_ptr<PanelObject>> build(display::MovieClip& panelArt);
};
