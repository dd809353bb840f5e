/*
 * Gives a screen its container, its way on and off the stage and the release of its parts. The art
 * is the container's child, so position and display are handled through the container alone.
 * Whether the screen is shown is not stored but read from the container's parent. After destroy
 * the container is null, which show and isShown both check.
 */
#include "engine/gui/Menu.h"

#include "engine/GameConst.h"
#include "engine/gui/ButtonSimple.h"
#include "engine/gui/LocalizedClip.h"
#include "engine/gui/brand/BrandButton.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"

Menu::Menu(std::shared_ptr<display::MovieClip> art, double x, double y,
           std::shared_ptr<display::DisplayObjectContainer> parentContainer)
    : container(std::make_shared<display::MovieClip>()) {
    parent = parentContainer;
    if (parentContainer) {
        parentContainer->addChild(container);
        // A screen on display at once (the status bar) takes the keys through the stage.
        if (display::Stage* s = container->stage()) s->setFocus(nullptr);
    }
    sprite = std::move(art);
    container->setX(x);
    container->setY(y);
    if (sprite) container->addChild(sprite);
}

Menu::~Menu() = default;

// Buttons and sponsor widgets go first, while the art holding their clips still exists; then the
// art, then the container.
void Menu::destroy() {
    for (auto& b : buttons)
        b->destroy();
    for (auto& b : brandButtons)
        b->destroy();
    buttons.clear();
    brandButtons.clear();
    GameConst::removeClip(sprite.get());
    sprite.reset();
    GameConst::removeClip(container.get());
    container.reset();
    GuiObject::destroy();
}

void Menu::updateLocalization() {
    for (auto& clip : localizedClips)
        clip->updateLocalization();
}

void Menu::show() {
    if (isDestroyed || !container) return;
    updateLocalization();
    display::DisplayObjectContainer* main = GameConst::STAGE;
    if (main) main->addChild(container); // a container already there moves to the top
    for (auto& b : buttons)
        b->reset();
}

// Only takes the container off its parent; everything is kept, so show can put it back.
void Menu::hide() {
    GameConst::removeClip(container.get());
}

bool Menu::isShown() const {
    return container && GameConst::STAGE && container->parent() == GameConst::STAGE;
}
