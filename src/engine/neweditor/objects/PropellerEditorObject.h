#pragma once
#include "engine/neweditor/objects/EditorObject.h"

// A fan (PROPELLER): its wind reaches `distance` percent of MAX_DISTANCE, shown by the height of
// the art's wind field (`field`); the blades (`trans`, holding the animation `base`) stand still.
class PropellerEditorObject : public EditorObject {
  public:
    static constexpr double MAX_DISTANCE = 800;
    static constexpr double DISTANCE = 30;

    PropellerEditorObject(std::shared_ptr<display::Sprite> art, std::string elementName);

    void select() override;
    void update() override;
    void takePanelValue(std::string_view control, double value) override;

    double distance = DISTANCE;

  protected:
    ItemElement element() const override;
    void keepSettingsIn(EditorObject& copy) const override;
};
