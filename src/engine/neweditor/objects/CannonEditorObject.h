#pragma once
#include "engine/neweditor/objects/EditorObject.h"

// The liquid cannon (CANNON): `amount` drops, poured along its barrel (the art's child `main`),
// which stands at `mainAngle` degrees to the cannon.
class CannonEditorObject : public EditorObject {
  public:
    static constexpr double AMOUNT = 30;

    using EditorObject::EditorObject;

    void select() override;
    void update() override;
    void takePanelValue(std::string_view control, double value) override;

    double mainAngle = 0;
    double amount = AMOUNT;

  protected:
    ItemElement element() const override;
    void keepSettingsIn(EditorObject& copy) const override;
};
