#include "engine/neweditor/objects/SingleJointObject.h"

#include "art/Library.h"
#include "engine/neweditor/objects/ConnectorMarks.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

#include <tuple>

std::shared_ptr<SingleJointObject> SingleJointObject::create(std::shared_ptr<EditorObject> item,
                                                             const std::string& jointType, display::Point anchor) {
    auto marker = std::make_shared<SingleJointObject>(item, jointType, anchor);
    item->addJoint(marker);
    return marker;
}

SingleJointObject::SingleJointObject(std::shared_ptr<EditorObject> item, std::string jointType, display::Point anchor)
    : EditorObject(nullptr, std::move(jointType)), object1(std::move(item)), pos(anchor) {
    sprite = ConnectorMarks::ownClip();
    posSprite = art::Library::instance().createSprite(MARKER_ART);
    sprite->addChild(posSprite);
    std::tie(down_, up_) = ConnectorMarks::listen(*posSprite, [this] { startIndicatorDrag(); },
                                                  [this] { endIndicatorDrag(); });
    updateIndicatorPos();
}

void SingleJointObject::startIndicatorDrag() {
    if (!posSprite) return;
    posSprite->startDrag();
    isIndicatorDragging = true;
}

void SingleJointObject::endIndicatorDrag() {
    if (posSprite) posSprite->stopDrag();
    isIndicatorDragging = false;
}

void SingleJointObject::onMouseUp(display::MouseEvent* /*event*/) {
    onMouseUpGlobal();
}

void SingleJointObject::onMouseUpGlobal() {
    EditorObject::onMouseUpGlobal();
    endIndicatorDrag();
}

void SingleJointObject::updateIndicatorPos() {
    if (!posSprite || !object1 || !object1->objectSprite) return;
    ConnectorMarks::putAt(*posSprite, ConnectorMarks::onLayer(*object1, pos));
}

void SingleJointObject::update() {
    if (isDestroyed || !object1 || !object1->objectSprite || !posSprite) return;
    if (isIndicatorDragging) pos = ConnectorMarks::onItem(*object1, *posSprite);
    updateIndicatorPos();
}

void SingleJointObject::destroy() {
    if (isDestroyed) return;
    if (object1) object1->removeJoint(this);
    if (posSprite) ConnectorMarks::unlisten(*posSprite, down_, up_);
    EditorObject::destroy();
    object1.reset();
}

ItemElement SingleJointObject::element() const {
    ItemElement e("JOINT");
    const display::Point at = ConnectorMarks::onLayer(*object1, pos);
    e.text("type", textId).text("object1", std::to_string(object1->getId()));
    e.flag("motor", object1->enableRotation).number("speed", object1->rotationSpeed);
    e.number("x", at.x).number("y", at.y);
    return e;
}
