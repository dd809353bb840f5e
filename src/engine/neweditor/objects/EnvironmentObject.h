#pragma once
#include "engine/neweditor/objects/EditorObject.h"

#include <string>

// A piece of foreground scenery (ENVIRONMENT), drawn by the art symbol it names; only loaded levels
// hold them.
class EnvironmentObject : public EditorObject {
  public:
    EnvironmentObject(std::shared_ptr<display::Sprite> art, std::string elementName);

    std::string classType;

  protected:
    ItemElement element() const override;
};
