/*
 * Represents an arc by two post items and three times of its own. The constructor swaps the given
 * clip for an empty one and builds the posts, and the panel shows and sets the times. Copying has
 * the editor build a second pair, then overwrites its posts' places and its times.
 */
#include "engine/neweditor/objects/LightingObject.h"

#include "art/Library.h"
#include "engine/GameConst.h"
#include "engine/neweditor/Editor.h"
#include "engine/neweditor/EditorPanel.h"
#include "platform/display/MovieClip.h"
#include "platform/ui/NumericStepper.h"

namespace neweditor {

namespace {

// The pair's own clip in place of the art given, which goes.
std::shared_ptr<display::Sprite> instead(const std::shared_ptr<display::Sprite>& art) {
    GameConst::removeClip(art.get());
    return DoubleObject::emptyClip();
}

} // namespace

LightingObject::LightingObject(std::shared_ptr<display::Sprite> art, std::string /*elementName*/)
    : DoubleObject(instead(art)) {
    // Made in a statement of its own because C++ does not fix the order in which arguments are
    // evaluated; the first post is thus built before the second.
    std::shared_ptr<EditorObject> first = makeHalf(art::Library::instance().createSprite(HALF_ART));
    setObjects(first, makeHalf(art::Library::instance().createSprite(HALF_ART)));
}

void LightingObject::setTimeParams(double active, double passive, double delayTime) {
    blinkTime = active;
    pauseTime = passive;
    delay = delayTime;
}

void LightingObject::select() {
    if (!panel) return;
    panel->blinkStepper->setValue(blinkTime);
    panel->pauseStepper->setValue(pauseTime);
    panel->delayStepper->setValue(delay);
}

// Other controls are ignored here and not handed to the base.
void LightingObject::takePanelValue(std::string_view control, double value) {
    if (control == "blink") blinkTime = value;
    else if (control == "pause") pauseTime = value;
    else if (control == "delay") delay = value;
}

std::shared_ptr<EditorObject> LightingObject::copyObject() {
    Editor* editor = Editor::instance;
    if (!editor || !object1 || !object2) return nullptr;
    // The new arc comes with its own posts, so only their places and the times have to be carried
    // over.
    auto copy = std::dynamic_pointer_cast<LightingObject>(editor->addObject(emptyClip(), "LIGHTING"));
    if (!copy) return nullptr;
    for (auto [from, to] : {std::pair{object1.get(), copy->object1.get()}, std::pair{object2.get(), copy->object2.get()}}) {
        to->sprite->setX(from->x());
        to->sprite->setY(from->y());
        to->sprite->setRotation(from->rotation());
    }
    copy->setTimeParams(blinkTime, pauseTime, delay);
    return copy;
}

ItemElement LightingObject::element() const {
    ItemElement e("LIGHTING");
    e.number("active", blinkTime).number("passive", pauseTime).number("delay", delay);
    writeEnds(e);
    return e;
}

} // namespace neweditor
