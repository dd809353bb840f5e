#pragma once
#include "engine/neweditor/objects/DoubleObject.h"

// A moving platform (MOVE_PLATFORM): the first half is where it rests, the second, half see-through,
// where a button's push takes it. Both show the platform's picture of `sections` pieces and keep
// one rotation: turning or placing a half turns the other with it.
class MovePlatformObject : public DoubleObject {
  public:
    static constexpr int SECTIONS = 3;
    static constexpr double END_ALPHA = 0.5;

    // `art` is the palette's (or the loader's) empty clip: the pair's own.
    MovePlatformObject(std::shared_ptr<display::Sprite> art, std::string elementName);

    // New pictures for both halves when the number changes; returns the pair.
    MovePlatformObject& changeSections(int n);
    void update() override;
    void select() override;
    void takePanelValue(std::string_view control, double value) override;

    int sections = SECTIONS;

  protected:
    void onChildPosChange(EditorObject& child) override;
    ItemElement element() const override;
};
