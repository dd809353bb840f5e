#pragma once
#include "engine/neweditor/objects/DoubleObject.h"

// The editor's item of the electric arc bears the name of the arc of play (engine/light), so it
// lives in the editor's namespace.
namespace neweditor {

// An electric arc (LIGHTING) between two posts: after `delay` seconds it is on for `blinkTime` and
// off for `pauseTime` in turn; a `blinkTime` of 0 keeps it on for good.
class LightingObject : public DoubleObject {
  public:
    static constexpr const char* HALF_ART = "LightingSprite";

    // The art given (the palette's empty clip) only marks the place: it is taken away.
    LightingObject(std::shared_ptr<display::Sprite> art, std::string elementName);

    void setTimeParams(double active, double passive, double delayTime);
    void select() override;
    void takePanelValue(std::string_view control, double value) override;
    // A new arc over this one, both posts in place, with the same times.
    std::shared_ptr<EditorObject> copyObject() override;

    double blinkTime = 0, pauseTime = 0, delay = 0;

  protected:
    ItemElement element() const override;
};

} // namespace neweditor
