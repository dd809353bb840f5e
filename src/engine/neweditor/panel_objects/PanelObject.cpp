#include "engine/neweditor/panel_objects/PanelObject.h"

#include "art/Library.h"
#include "engine/level/LevelVocabulary.h"
#include "engine/neweditor/Editor.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"

PanelObject::PanelObject(std::shared_ptr<display::MovieClip> icon, std::string artClass, std::string element)
    : objectClass(std::move(artClass)), textId(std::move(element)) {
    sprite = std::move(icon);
    // The icon is clicked as a whole, and stays still.
    sprite->setMouseChildren(false);
    sprite->setButtonMode(true);
    sprite->gotoAndStop(1);
    if (sprite->numChildren() == 1)
        if (auto only = std::dynamic_pointer_cast<display::MovieClip>(sprite->getChildAt(0))) only->gotoAndStop(1);
    // A kind the level's vocabulary does not describe yet cannot be written: its icon stays dim.
    if (!isOpen()) sprite->setAlpha(CLOSED_ALPHA);
    click_ = sprite->addEventListener(display::MouseEvent::CLICK, [this](display::Event& e) { onClick(&e); });
}

PanelObject::~PanelObject() = default;

bool PanelObject::isOpen() const {
    return LevelVocabulary::find(textId) != nullptr;
}

std::shared_ptr<display::Sprite> PanelObject::placeArt(const std::string& art) {
    std::shared_ptr<display::Sprite> instance =
        art.empty() ? std::make_shared<display::MovieClip>() : art::Library::instance().createSprite(art);
    instance->setX(PLACE_X);
    instance->setY(PLACE_Y);
    if (Editor::instance) Editor::instance->objectLayer->addChild(instance);
    return instance;
}

void PanelObject::onClick(display::Event*) {
    if (!isOpen()) return;
    if (Editor* editor = Editor::instance) editor->addObject(placeArt(objectClass), textId);
}

void PanelObject::destroy() {
    if (sprite) sprite->removeEventListener(display::MouseEvent::CLICK, click_);
    GuiObject::destroy();
}
