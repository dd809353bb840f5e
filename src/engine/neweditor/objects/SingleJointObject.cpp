/*
 * Shows where a single item is pinned and writes that pin as a JOINT element. The point is stored
 * on the item, so the marker is put back in its place on update as the item moves, and a drag of
 * the marker rewrites the point. The motor flag and speed are not kept here but read from the item
 * when the element is made.
 */
#include "engine/neweditor/objects/SingleJointObject.h"

#include "art/Library.h"
#include "platform/display/MovieClip.h"

std::shared_ptr<SingleJointObject> SingleJointObject::create(std::shared_ptr<EditorObject> item,
                                                             const std::string& jointType, display::Point anchor) {
    // The item is linked after construction, since addJoint needs the finished shared pointer.
    auto marker = std::make_shared<SingleJointObject>(item, jointType, anchor);
    item->addJoint(marker);
    return marker;
}

SingleJointObject::SingleJointObject(std::shared_ptr<EditorObject> item, std::string jointType, display::Point anchor)
    : ConnectorItem(std::move(jointType)), object1(std::move(item)), pos(anchor) {
    posSprite = art::Library::instance().createSprite(MARKER_ART);
    sprite->addChild(posSprite);
    listenToMark(posSprite);
    updateIndicatorPos();
}

void SingleJointObject::updateIndicatorPos() {
    if (posSprite && object1 && object1->objectSprite) putAt(*posSprite, onLayer(*object1, pos));
}

void SingleJointObject::update() {
    if (isDestroyed || !object1 || !object1->objectSprite || !posSprite) return;
    // The dragged marker is read first; placing it first would put it back at the old point and
    // lose the drag.
    if (isIndicatorDragging) pos = onItem(*object1, *posSprite);
    updateIndicatorPos();
}

void SingleJointObject::destroy() {
    if (isDestroyed) return;
    // The item must forget the marker while object1 still points to it.
    if (object1) object1->removeJoint(this);
    ConnectorItem::destroy();
    object1.reset();
}

ItemElement SingleJointObject::element() const {
    ItemElement e("JOINT");
    const display::Point at = onLayer(*object1, pos);
    e.text("type", textId).text("object1", std::to_string(object1->getId()));
    e.flag("motor", object1->enableRotation).number("speed", object1->rotationSpeed);
    e.number("x", at.x).number("y", at.y);
    return e;
}
