#pragma once
#include "engine/neweditor/objects/EditorObject.h"

// The professor (WATER), who pours `amount` drops, burning ones when `isFire`. The body stands
// upright: the angle the panel and the move keys carry is that of the hand holding the liquid
// (the art's child `rhand`), held within HAND_MIN..HAND_MAX whenever it is set through setPos. He
// has no rotate handle and can be mirrored.
class EmitterEditorObject : public EditorObject {
  public:
    static constexpr double AMOUNT = 30;
    static constexpr double HAND_MIN = -28;
    static constexpr double HAND_MAX = 14;

    EmitterEditorObject(std::shared_ptr<display::Sprite> art, std::string elementName);

    double rotation() const override;
    void setPos(double x, double y, double angle) override;
    void select() override;
    void takePanelValue(std::string_view control, double value) override;
    void takePanelFlag(std::string_view control, bool value) override;
    // The hand's angle as given, unclamped (a loaded level's).
    void setHandAngle(double angle);

    double amount = AMOUNT;
    bool isFire = false;

  protected:
    ItemElement element() const override;
    void keepSettingsIn(EditorObject& copy) const override;

  private:
    display::DisplayObject* hand() const;
};
