#pragma once
#include "engine/gui/GuiObject.h"

// The base of the sponsor widgets: the index of the sponsor page it opens.
class BrandButton : public GuiObject {
  public:
    explicit BrandButton(int index) : openIndex(index) {}

    void openMyPage();

    int openIndex;
};
