#pragma once
#include "engine/gui/GuiObject.h"

#include <memory>
#include <vector>

class BrandButton;
class ButtonSimple;
class LocalizedClip;

// The base of every screen: its art sits in a container of its own, which show puts on top of Main
// and hide takes off. The screen owns its buttons, localized captions and sponsor widgets.
class Menu : public GuiObject {
  public:
    // A screen given a parent is put into it at once (and so shown); any other is shown by show().
    explicit Menu(std::shared_ptr<display::MovieClip> art = nullptr, double x = 0, double y = 0,
                  std::shared_ptr<display::DisplayObjectContainer> parent = nullptr);
    ~Menu() override;

    void destroy() override;
    virtual void updateLocalization();
    virtual void show();
    virtual void hide();
    // Whether the container is on display in Main.
    bool isShown() const;

    std::shared_ptr<display::MovieClip> container;
    std::vector<std::shared_ptr<ButtonSimple>> buttons;
    std::vector<std::shared_ptr<LocalizedClip>> localizedClips;
    std::vector<std::shared_ptr<BrandButton>> brandButtons;
};
