#pragma once
#include "engine/neweditor/objects/EditorObject.h"

// Dynamite (DYNAMITE), which blasts everything within `radius` px; the panel's explosion stepper is
// open only while one is selected.
class DynamiteEditorObject : public EditorObject {
  public:
    static constexpr double RADIUS = 120;

    DynamiteEditorObject(std::shared_ptr<display::Sprite> art, std::string elementName, double radius = RADIUS);

    void select() override;
    void unselect() override;
    void takePanelValue(std::string_view control, double value) override;

    double radius;

  protected:
    ItemElement element() const override;
    void keepSettingsIn(EditorObject& copy) const override;
};
