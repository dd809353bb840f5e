#pragma once
#include "engine/neweditor/objects/DoubleObject.h"

// A portal (PORTAL) with its two mouths. `type` 0 or 1 picks the portal's look in play, and the
// icon art the mouths show: it is told by the art the palette gives, which is then taken away.
class PortalEditorObject : public DoubleObject {
  public:
    static constexpr const char* ART[] = {"PortalIconSprite", "PortalIconSprite2"};

    PortalEditorObject(std::shared_ptr<display::Sprite> art, std::string elementName);

    int type = 0;

  protected:
    ItemElement element() const override;
};
