/*
 * Ties a marker to two items through one stored point, pos, kept in the first item's own
 * coordinates. onLayer turns it into layer coordinates for drawing and saving, and onItem turns
 * the dragged marker's place back into it, so moving or turning the first item carries the anchor
 * along.
 */
#include "engine/neweditor/objects/JointObject.h"

#include "art/Library.h"
#include "platform/display/MovieClip.h"

std::shared_ptr<JointObject> JointObject::create(std::shared_ptr<EditorObject> a, std::shared_ptr<EditorObject> b,
                                                 const std::string& jointType, display::Point anchor) {
    // The items need a shared pointer to the joint, which its constructor can't supply, so linking
    // waits until the joint is made.
    auto joint = std::make_shared<JointObject>(a, b, jointType, anchor);
    a->addJoint(joint);
    b->addJoint(joint);
    return joint;
}

JointObject::JointObject(std::shared_ptr<EditorObject> a, std::shared_ptr<EditorObject> b, std::string jointType,
                         display::Point anchor)
    : ConnectorItem(std::move(jointType)), object1(std::move(a)), object2(std::move(b)), pos(anchor) {
    posSprite = art::Library::instance().createSprite(MARKER_ART);
    sprite->addChild(posSprite);
    listenToMark(posSprite);
    updateIndicatorPos();
}

display::Point JointObject::anchorOnStage() const {
    return onLayer(*object1, pos);
}

void JointObject::updateIndicatorPos() {
    if (posSprite && object1 && object1->objectSprite) putAt(*posSprite, anchorOnStage());
}

void JointObject::update() {
    if (isDestroyed || !object1 || !object1->objectSprite || !posSprite) return;
    // Has to come before the marker is placed again, or the old anchor would pull the marker back
    // during a drag.
    if (isIndicatorDragging) pos = onItem(*object1, *posSprite);
    // The second item being moved or turned leaves the marker where it is meanwhile.
    if (object2 && (object2->isMoving || object2->isRotating)) return;
    updateIndicatorPos();
}

void JointObject::destroy() {
    if (isDestroyed) return;
    for (const std::shared_ptr<EditorObject>& item : {object1, object2})
        if (item) item->removeJoint(this);
    ConnectorItem::destroy();
    object1.reset();
    object2.reset();
}

ItemElement JointObject::element() const {
    ItemElement e("JOINT");
    // Both items must still be linked: destroy() lets go of them, and they are read here without a
    // check.
    const display::Point at = anchorOnStage();
    e.text("type", textId).text("object1", std::to_string(object1->getId()));
    e.text("object2", std::to_string(object2->getId())).number("x", at.x).number("y", at.y);
    return e;
}
