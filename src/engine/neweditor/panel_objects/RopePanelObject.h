#pragma once
#include "engine/neweditor/panel_objects/PanelObject.h"

// A rope entry: a click arms rope mode for its kind of rope ("FIRE", "METAL" or "METAL2") and ends
// any joint mode. A rope already begun stays begun and is finished with the kind chosen last.
class RopePanelObject : public PanelObject {
  public:
    RopePanelObject(std::shared_ptr<display::MovieClip> icon, std::string artClass, std::string element,
                    std::string ropeType);

    void onClick(display::Event* event) override;

    std::string type;
};
