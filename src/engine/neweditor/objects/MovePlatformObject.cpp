/*
 * Shows one platform twice, as two halves that share a section count and a rotation but keep
 * separate positions. A count from the panel goes through changeSections, which redraws both
 * halves. The rotation is copied from one half to the other, on each update while a half is being
 * turned and again when a half reports a change.
 */
#include "engine/neweditor/objects/MovePlatformObject.h"

#include "engine/blocks/MovableBlock.h"
#include "engine/neweditor/EditorPanel.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/ui/NumericStepper.h"

#include <cmath>

namespace {

std::shared_ptr<display::Sprite> picture(int sections, bool end) {
    std::shared_ptr<display::Sprite> p = MovableBlock::formPlatform(sections);
    if (end) p->setAlpha(MovePlatformObject::END_ALPHA);
    return p;
}

} // namespace

MovePlatformObject::MovePlatformObject(std::shared_ptr<display::Sprite> art, std::string /*elementName*/)
    : DoubleObject(std::move(art)) {
    std::shared_ptr<EditorObject> first = makeHalf(picture(sections, false));
    setObjects(first, makeHalf(picture(sections, true)));
}

MovePlatformObject& MovePlatformObject::changeSections(int n) {
    // An unchanged count stops here, so no pictures are rebuilt.
    if (n == sections) return *this;
    sections = n;
    if (object1) object1->changeObjectSprite(picture(n, false));
    if (object2) object2->changeObjectSprite(picture(n, true));
    // A selected half draws its outline round its new picture.
    for (EditorObject* half : {object1.get(), object2.get()})
        if (half && half->isSelected()) half->select();
    return *this;
}

void MovePlatformObject::update() {
    DoubleObject::update();
    if (!object1 || !object2 || !object1->sprite || !object2->sprite) return;
    // The half being turned leads; should both be marked as turning, the first one does.
    if (object1->isRotating) object2->sprite->setRotation(object1->rotation());
    else if (object2->isRotating) object1->sprite->setRotation(object2->rotation());
}

void MovePlatformObject::onChildPosChange(EditorObject& child) {
    // Whatever is not the first half counts as the second, so child must be one of the pair.
    EditorObject* other = &child == object1.get() ? object2.get() : object1.get();
    if (other && other->sprite) other->sprite->setRotation(child.rotation());
}

void MovePlatformObject::select() {
    if (panel) panel->sectionsStepper->setValue(sections);
}

void MovePlatformObject::takePanelValue(std::string_view control, double value) {
    // Rounds to the nearest whole number: 3.6 gives 4 sections, and 2.5 gives 3.
    if (control == "sections") changeSections(static_cast<int>(std::lround(value)));
}

ItemElement MovePlatformObject::element() const {
    ItemElement e("MOVE_PLATFORM");
    e.number("sections", sections);
    writeEnds(e);
    return e;
}
