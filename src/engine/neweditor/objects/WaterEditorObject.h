#pragma once
#include "engine/neweditor/objects/EditorObject.h"

// A liquid rectangle (WATER_BLOCK), sized by the scales of its art (120 x 120 px at scale 1) with a
// scale handle of its own at a corner: pulled, the corner under the pointer follows it and the
// rectangle stays centred. The scales keep their signs (the reader takes their sizes).
class WaterEditorObject : public EditorObject {
  public:
    WaterEditorObject(std::shared_ptr<display::Sprite> art, std::string elementName);

    void setScale(double scaleX, double scaleY);
    void enableScaling() { isScaling = true; }
    void disableScaling() { isScaling = false; }
    void update() override;
    void onEscPress() override;
    void onMouseUpGlobal() override;
    void destroy() override;

    bool isScaling = false;
    double startWidth = 0, startHeight = 0;
    std::shared_ptr<display::Sprite> scaleIndicator;

  protected:
    ItemElement element() const override;
    void keepSettingsIn(EditorObject& copy) const override;

  private:
    display::ListenerId scaleDown_ = 0, scaleUp_ = 0;
};
