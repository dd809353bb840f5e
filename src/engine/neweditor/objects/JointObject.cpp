#include "engine/neweditor/objects/JointObject.h"

#include "art/Library.h"
#include "engine/neweditor/Editor.h"
#include "engine/neweditor/objects/ConnectorMarks.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"

#include <tuple>

std::shared_ptr<JointObject> JointObject::create(std::shared_ptr<EditorObject> a, std::shared_ptr<EditorObject> b,
                                                 const std::string& jointType, display::Point anchor) {
    auto joint = std::make_shared<JointObject>(a, b, jointType, anchor);
    a->addJoint(joint);
    b->addJoint(joint);
    return joint;
}

JointObject::JointObject(std::shared_ptr<EditorObject> a, std::shared_ptr<EditorObject> b, std::string jointType,
                         display::Point anchor)
    : EditorObject(nullptr, std::move(jointType)), object1(std::move(a)), object2(std::move(b)), pos(anchor) {
    sprite = ConnectorMarks::ownClip();
    posSprite = art::Library::instance().createSprite(MARKER_ART);
    sprite->addChild(posSprite);
    std::tie(down_, up_) = ConnectorMarks::listen(*posSprite, [this] { startIndicatorDrag(); },
                                                  [this] { endIndicatorDrag(); });
    updateIndicatorPos();
}

void JointObject::startIndicatorDrag() {
    if (!posSprite) return;
    posSprite->startDrag();
    isIndicatorDragging = true;
}

void JointObject::endIndicatorDrag() {
    if (posSprite) posSprite->stopDrag();
    isIndicatorDragging = false;
}

void JointObject::onMouseUp(display::MouseEvent* /*event*/) {
    onMouseUpGlobal();
}

void JointObject::onMouseUpGlobal() {
    EditorObject::onMouseUpGlobal();
    endIndicatorDrag();
}

display::Point JointObject::anchorOnStage() const {
    return ConnectorMarks::onLayer(*object1, pos);
}

void JointObject::updateIndicatorPos() {
    if (!posSprite || !object1 || !object1->objectSprite) return;
    ConnectorMarks::putAt(*posSprite, anchorOnStage());
}

void JointObject::update() {
    if (isDestroyed || !object1 || !object1->objectSprite || !posSprite) return;
    if (isIndicatorDragging) pos = ConnectorMarks::onItem(*object1, *posSprite);
    // The second item being moved or turned leaves the marker where it is meanwhile.
    if (object2 && (object2->isMoving || object2->isRotating)) return;
    updateIndicatorPos();
}

void JointObject::destroy() {
    if (isDestroyed) return;
    for (const std::shared_ptr<EditorObject>& item : {object1, object2})
        if (item) item->removeJoint(this);
    if (posSprite) ConnectorMarks::unlisten(*posSprite, down_, up_);
    EditorObject::destroy();
    object1.reset();
    object2.reset();
}

ItemElement JointObject::element() const {
    ItemElement e("JOINT");
    const display::Point at = anchorOnStage();
    e.text("type", textId).text("object1", std::to_string(object1->getId()));
    e.text("object2", std::to_string(object2->getId())).number("x", at.x).number("y", at.y);
    return e;
}
