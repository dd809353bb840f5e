/*
 * Makes an icon of the panel art into a button whose click adds an item to the editor. The
 * constructor stops the icon's animation, widens its click area, dims it when its element is
 * unknown and registers the listener that destroy() takes off again. Subclasses that override
 * onClick get their clicks through that same listener.
 */
#include "engine/neweditor/panel_objects/PanelObject.h"

#include "art/Library.h"
#include "engine/level/LevelVocabulary.h"
#include "engine/neweditor/Editor.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"

#include <algorithm>
#include <cmath>

PanelObject::PanelObject(std::shared_ptr<display::MovieClip> icon, std::string artClass, std::string element)
    : objectClass(std::move(artClass)), textId(std::move(element)) {
    // The icon must not be null, as it is used at once.
    sprite = std::move(icon);
    // The icon is clicked as a whole, and stays still.
    sprite->setMouseChildren(false);
    sprite->setButtonMode(true);
    sprite->gotoAndStop(1);
    if (sprite->numChildren() == 1)
        if (auto only = std::dynamic_pointer_cast<display::MovieClip>(sprite->getChildAt(0))) only->gotoAndStop(1);
    // The whole square round the picture takes the click, not only its strokes (a thin rope).
    const display::Rectangle box = sprite->getRect(sprite.get());
    // The box is in the icon's own units, so the panel's 40 is divided by the scale: at scale 0.5
    // the side is at least 80 units. The floor of 1e-6 keeps a scale of zero from dividing by
    // zero.
    const double scale = std::max(std::abs(sprite->scaleX()), 1e-6);
    const double side = std::max({box.width, box.height, HIT_SIZE / scale});
    auto pad = std::make_shared<display::Shape>();
    pad->graphics().beginFill(0xFFFFFF, 0);
    pad->graphics().drawRect(box.x + box.width / 2 - side / 2, box.y + box.height / 2 - side / 2, side, side);
    pad->graphics().endFill();
    // At index 0 the invisible square lies behind the picture. It is added after the box was
    // measured, so it does not count in it.
    sprite->addChildAt(pad, 0);
    // A kind the level's vocabulary does not describe yet cannot be written: its icon stays dim.
    if (!isOpen()) sprite->setAlpha(CLOSED_ALPHA);
    // The listener holds a bare this, so destroy() must run before the entry is freed if the icon
    // can still be clicked.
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
    // placeArt runs as an argument, so the art is already in the item layer when addObject starts.
    if (Editor* editor = Editor::instance) editor->addObject(placeArt(objectClass), textId);
}

void PanelObject::destroy() {
    if (sprite) sprite->removeEventListener(display::MouseEvent::CLICK, click_);
    GuiObject::destroy();
}
