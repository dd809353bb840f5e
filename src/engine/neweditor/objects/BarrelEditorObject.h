#pragma once
#include "engine/neweditor/objects/EditorObject.h"

// A monster (BARREL): `amount` is the number of drops it must eat.
class BarrelEditorObject : public EditorObject {
  public:
    static constexpr double AMOUNT = 30;

    using EditorObject::EditorObject;

    void select() override;
    void takePanelValue(std::string_view control, double value) override;

    double amount = AMOUNT;

  protected:
    ItemElement element() const override;
    void keepSettingsIn(EditorObject& copy) const override;
};
