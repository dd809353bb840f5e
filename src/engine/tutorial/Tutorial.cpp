/*
 * Runs a list of hints in order inside one container clip. Each update refreshes the current hint,
 * asks whether it has ended, and if so hides it and puts the next one into the container. Ended
 * hints stay in the list, and only the index moves on.
 */
#include "engine/tutorial/Tutorial.h"

#include "engine/Screen.h"
#include "engine/tutorial/TutorialAction.h"
#include "game/display/render/DrawCustomClip.h"
#include "game/display/render/Renderer.h"
#include "platform/display/MovieClip.h"

Tutorial::Tutorial(std::vector<std::shared_ptr<TutorialAction>> hints) : actions(std::move(hints)) {
    sprite = std::make_shared<display::MovieClip>();
    if (!actions.empty() && actions.front()->sprite) sprite->addChild(actions.front()->sprite);
    sprite->setMouseEnabled(false);
    sprite->setMouseChildren(false);
    cSprite = std::make_shared<DrawCustomClip>(nullptr, sprite, 0, 0);
    if (Screen* screen = Screen::instance; screen && screen->waterRenderer)
        screen->waterRenderer->addClipAt(cSprite, Renderer::EPLOSION);
}

Tutorial::~Tutorial() = default;

void Tutorial::update() {
    if (isDestroyed || currentAction >= actions.size()) return;
    TutorialAction& hint = *actions[currentAction];
    hint.update();
    if (!hint.checkEnd()) return;
    hint.hide();
    ++currentAction;
    if (currentAction >= actions.size()) return;
    TutorialAction& next = *actions[currentAction];
    if (next.sprite) {
        next.sprite->setAlpha(1);
        sprite->addChild(next.sprite);
    }
    // Sets the visibility in the same frame, so a hint whose condition does not hold yet is not
    // seen for a frame. It must follow addChild, as a hint without a parent skips this.
    next.update();
}

void Tutorial::destroy() {
    if (isDestroyed) return;
    // This reaches a hint that has ended but is still fading, and so stops its fade too.
    for (const auto& hint : actions)
        hint->destroy();
    actions.clear();
    if (cSprite) cSprite->destroy();
    cSprite.reset();
    GuiObject::destroy();
}
