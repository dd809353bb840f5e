/*
 * Ties two separately placed items into one pair that is written as a single element. The halves
 * are made through the editor, then bound by setObjects, which points them back at the pair and
 * hooks their destruction. From then on the removal of one half leads through onChildDestroy to
 * the removal of the other and of the pair.
 */
#include "engine/neweditor/objects/DoubleObject.h"

#include "engine/neweditor/Editor.h"
#include "engine/neweditor/panel_objects/PanelObject.h"
#include "platform/display/MovieClip.h"

DoubleObject::DoubleObject(std::shared_ptr<display::Sprite> art) : EditorObject(std::move(art), "") {
    if (objectSprite) {
        objectSprite->setMouseEnabled(false);
        objectSprite->setMouseChildren(false);
    }
    if (rotateIndicator) rotateIndicator->setMouseEnabled(false);
}

std::shared_ptr<display::Sprite> DoubleObject::emptyClip() {
    auto clip = std::make_shared<display::MovieClip>();
    if (Editor::instance) Editor::instance->objectLayer->addChild(clip);
    return clip;
}

std::shared_ptr<EditorObject> DoubleObject::makeHalf(std::shared_ptr<display::Sprite> art) {
    art->setX(PanelObject::PLACE_X);
    art->setY(PanelObject::PLACE_Y);
    if (!Editor::instance) return nullptr;
    Editor::instance->objectLayer->addChild(art);
    return Editor::instance->addObject(std::move(art), "");
}

void DoubleObject::setObjects(std::shared_ptr<EditorObject> half1, std::shared_ptr<EditorObject> half2) {
    object1 = std::move(half1);
    object2 = std::move(half2);
    for (EditorObject* half : {object1.get(), object2.get()}) {
        if (!half) continue;
        half->parentObject = this;
        // The pair writes both ends itself, so a half must not be written a second time.
        half->canBeTurnedToXML = false;
        half->destroyCallback = [this] { onChildDestroy(); };
    }
}

void DoubleObject::setObjectPos(double x1, double y1, double x2, double y2, double angle1, double angle2) {
    if (object1) object1->setPos(x1, y1, angle1);
    if (object2) object2->setPos(x2, y2, angle2);
}

// destroy() sets isDestroyed before it runs this callback, so the half that started the removal is
// skipped here, and the same checks settle the nested call that the second half's removal brings.
void DoubleObject::onChildDestroy() {
    Editor* editor = Editor::instance;
    if (!editor) return;
    for (const std::shared_ptr<EditorObject>& half : {object1, object2})
        if (half && !half->isDestroyed) editor->removeObject(half);
    if (!isDestroyed) editor->removeObject(shared_from_this());
}

// Both halves must be set, as they are read without a null check.
void DoubleObject::writeEnds(ItemElement& e) const {
    e.number("x1", object1->x()).number("y1", object1->y()).number("x2", object2->x()).number("y2", object2->y());
    e.number("angle1", object1->rotation()).number("angle2", object2->rotation());
    e.text("id", std::to_string(id));
}
