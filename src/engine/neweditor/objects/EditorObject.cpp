/*
 * Implements the base editor item: a clip in the item layer that carries the art and a rotate
 * handle, with selection, dragging, turning, copying, writing and removal built on it. Mouse
 * listeners set the isMoving and isRotating flags, update() acts on them while they last, and a
 * release settles the result into whole numbers. Position and angle live on the clip, while flip
 * and scale live on the art. Selecting an item with a motor binds the panel's motor controls to
 * it, and unselecting reads them back. Removal goes through destroy(), which also removes the
 * ropes and joints.
 */
#include "engine/neweditor/objects/EditorObject.h"

#include "art/Library.h"
#include "engine/GameConst.h"
#include "engine/neweditor/Editor.h"
#include "engine/neweditor/EditorPanel.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/NumericStepper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr const char* ROTATE_HANDLE_ART = "RotateIndicator";
constexpr std::uint32_t OUTLINE_COLOUR = 0xFFFFFF;
constexpr double OUTLINE_WIDTH = 2;

struct Settings {
    std::string_view element;
    bool physics, sizeable, flipable;
};

// What the element name decides at construction; the material of the physics kinds comes from
// the material table.
constexpr Settings SETTINGS[] = {
    {"BOX2", true, true, false},
    {"BOX_METAL", true, true, false},
    {"CANDLE", false, false, true},
    {"PIPE", false, false, true},
};

// The angle of the vector from the x axis, between -180 and 180; as y grows downwards on the
// stage, (0, 1) gives 90, a clockwise turn.
double degrees(double y, double x) {
    return std::atan2(y, x) * 180 / std::numbers::pi;
}

// Compares addresses and does nothing when the item is not in the list, so a second removal is
// harmless.
template <class T> void eraseFirst(std::vector<std::shared_ptr<T>>& list, const T* item) {
    auto it = std::find_if(list.begin(), list.end(), [item](const auto& p) { return p.get() == item; });
    if (it != list.end()) list.erase(it);
}

} // namespace

EditorObject::EditorObject(std::shared_ptr<display::Sprite> art, std::string elementName)
    : textId(std::move(elementName)) {
    // Connector items take an id here too, since this runs before the check for art.
    id = freeId++;
    panel = EditorPanel::instance;
    // Without art the clip, the art and the handle stay null, which is why the methods below test
    // them first.
    if (!art) return;

    objectSprite = std::move(art);
    rotateIndicator = art::Library::instance().createSprite(ROTATE_HANDLE_ART);
    // The clip takes over the art's place; the art keeps only its own scale.
    sprite = std::make_shared<display::MovieClip>();
    // The parent is read before the art is detached, as it is needed afterwards to place the clip.
    display::DisplayObjectContainer* layer = objectSprite->parent();
    sprite->setX(objectSprite->x());
    sprite->setY(objectSprite->y());
    sprite->setRotation(objectSprite->rotation());
    objectSprite->removeFromParent();
    objectSprite->setX(0);
    objectSprite->setY(0);
    objectSprite->setRotation(0);
    sprite->addChild(objectSprite);
    if (layer) layer->addChild(sprite);

    listenToArt();
    setRotatePos();
    rotateIndicator->setButtonMode(true);
    rotateIndicator->setVisible(false);
    sprite->addChild(rotateIndicator);

    for (const Settings& s : SETTINGS) {
        if (s.element != textId) continue;
        isPhysicsChangeable = s.physics;
        isSizeable = s.sizeable;
        isFlipable = s.flipable;
        if (s.physics) {
            // "BOX_METAL" contains "METAL" and takes that material; "BOX2" does not and takes
            // "WOOD".
            const GameConst::Material* m = GameConst::materialByName(textId.find("METAL") != std::string::npos ? "METAL" : "WOOD");
            density = m->density;
            friction = m->friction;
        }
    }
}

EditorObject::~EditorObject() {
    // The listeners capture this, and the art is shared and may outlive the item, so they must go
    // with it.
    unlistenArt();
}

void EditorObject::listenToArt() {
    // With its children closed to the mouse, the art itself is the target of a press on any part
    // of it.
    objectSprite->setMouseChildren(false);
    artDown_ = objectSprite->addEventListener(display::MouseEvent::MOUSE_DOWN, [this](display::Event& e) {
        onMouseDown(e.as<display::MouseEvent>());
    });
    artUp_ = objectSprite->addEventListener(display::MouseEvent::MOUSE_UP, [this](display::Event& e) {
        onMouseUp(e.as<display::MouseEvent>());
    });
    artClick_ = objectSprite->addEventListener(display::MouseEvent::CLICK, [this](display::Event& e) {
        if (auto* m = e.as<display::MouseEvent>()) onClick(*m);
    });
}

void EditorObject::unlistenArt() {
    if (!objectSprite) return;
    objectSprite->removeEventListener(display::MouseEvent::MOUSE_DOWN, artDown_);
    objectSprite->removeEventListener(display::MouseEvent::MOUSE_UP, artUp_);
    objectSprite->removeEventListener(display::MouseEvent::CLICK, artClick_);
}

void EditorObject::onEscPress() {
    // Only what is under way ends: a drag is settled as its release would, a turn just stops. An
    // item at rest keeps its values, fractional ones from a loaded level too.
    if (isMoving) onMouseUp(nullptr);
    isMoving = false;
    isRotating = false;
}

bool EditorObject::isSelected() const {
    return Editor::instance && Editor::instance->selectedObject.get() == this;
}

int EditorObject::getId() const {
    // A half answers with its pair's id, the one under which the pair is written.
    return parentObject ? parentObject->id : id;
}

void EditorObject::flip() {
    if (isFlipable && objectSprite) objectSprite->setScaleX(objectSprite->scaleX() * -1);
}

std::shared_ptr<EditorObject> EditorObject::copyObject() {
    // A half is copied as its pair decides.
    if (parentObject) return parentObject->copyObject();
    if (!Editor::instance) return nullptr;
    std::shared_ptr<display::Sprite> art = placeCopyOfArt();
    if (!art) return nullptr;
    std::shared_ptr<EditorObject> copy = Editor::instance->addObject(art, textId, nullptr, -1, copyType());
    // The new item starts with its class's defaults; this virtual call lets each class carry over
    // its own settings.
    if (copy) keepSettingsIn(*copy);
    return copy;
}

void EditorObject::keepSettingsIn(EditorObject& copy) const {
    // Copies the sign as well as the size: a flipped item with scaleX -1 gives a copy with -1.
    if (isFlipable && objectSprite && copy.objectSprite) copy.objectSprite->setScaleX(objectSprite->scaleX());
    if (isPhysicsChangeable) {
        copy.density = density;
        copy.friction = friction;
    }
    if (isSizeable) {
        copy.sizeScale = sizeScale;
        // Setting the field alone would leave the copy's art at its old size.
        copy.onScaleChange();
    }
}

std::shared_ptr<display::Sprite> EditorObject::placeCopyOfArt() const {
    if (!sprite || !objectSprite) return nullptr;
    const std::string& art = GameConst::getObjectClass(*objectSprite);
    // The copy is created afresh from the art's class name, so art without one cannot be copied.
    if (art.empty()) return nullptr;
    std::shared_ptr<display::Sprite> copy = art::Library::instance().createSprite(art);
    copy->setX(sprite->x());
    copy->setY(sprite->y());
    copy->setRotation(sprite->rotation());
    if (display::DisplayObjectContainer* layer = sprite->parent()) layer->addChild(copy);
    return copy;
}

void EditorObject::turnMouseIn() {
    if (!rotateIndicator) return;
    rotateIndicator->setVisible(true);
    // A non-zero id means the handle is already listened to, so selecting twice does not add a
    // second pair of listeners.
    if (handleDown_) return;
    handleDown_ = rotateIndicator->addEventListener(display::MouseEvent::MOUSE_DOWN,
                                                    [this](display::Event&) { onRotateDown(); });
    handleUp_ = rotateIndicator->addEventListener(display::MouseEvent::MOUSE_UP,
                                                  [this](display::Event&) { onRotateUp(); });
}

void EditorObject::turnMouseOff() {
    if (!rotateIndicator) return;
    rotateIndicator->setVisible(false);
    rotateIndicator->removeEventListener(display::MouseEvent::MOUSE_DOWN, handleDown_);
    rotateIndicator->removeEventListener(display::MouseEvent::MOUSE_UP, handleUp_);
    // Zero ids let the next turnMouseIn add the listeners again.
    handleDown_ = handleUp_ = 0;
}

void EditorObject::setId(int n) {
    id = n;
    // Keeps new ids clear of given ones: with freeId at 5, setting 9 moves it to 10, while setting
    // 3 leaves it at 5.
    if (n >= freeId) freeId = n + 1;
}

void EditorObject::addRope(std::shared_ptr<EditorObject> rope) {
    ropeArray.push_back(std::move(rope));
}

void EditorObject::addJoint(std::shared_ptr<EditorObject> joint) {
    jointArray.push_back(std::move(joint));
}

void EditorObject::removeRope(const EditorObject* rope) {
    eraseFirst(ropeArray, rope);
}

void EditorObject::removeJoint(const EditorObject* joint) {
    eraseFirst(jointArray, joint);
}

namespace {

// Removes through the editor every item of the list that is not destroyed yet, until the list is
// empty: a removed rope or joint takes itself out of the lists of both its items.
void removeAll(std::vector<std::shared_ptr<EditorObject>>& list) {
    while (!list.empty()) {
        // A shared copy, so that the item stays alive while its removal takes it out of this list.
        std::shared_ptr<EditorObject> item = list.front();
        if (!item->isDestroyed && Editor::instance) Editor::instance->removeObject(item);
        // An item that does not take itself out (or is gone already) must not hold the loop.
        if (!list.empty() && list.front() == item) list.erase(list.begin());
    }
}

} // namespace

void EditorObject::destroyJoints() {
    // This must run while isMotorJoined is still true, since updateMotor returns early without it
    // and the panel's motor controls would stay bound to this item.
    unselect();
    isMotorJoined = false;
    if (sprite) {
        removeAll(ropeArray);
        removeAll(jointArray);
    }
    // Selecting again restores the outline and the handle; the motor controls stay closed because
    // isMotorJoined is now false.
    select();
}

void EditorObject::destroy() {
    if (isDestroyed) return;
    // No control of the panel may stay bound to an item that is gone.
    if (isSelected()) Editor::instance->clearSelection();
    // An item can hold the motor controls without being the selected one, so they are released
    // separately.
    if (panel && panel->rotationObject == this) updateMotor(true);
    // Set before the callback and the removals below, which can lead back here; a nested call then
    // returns at once.
    isDestroyed = true;
    if (destroyCallback) {
        // Moved out of the field first, so the callback runs once and stays valid for the whole
        // call, whatever happens to the field meanwhile.
        std::function<void()> callback = std::move(destroyCallback);
        destroyCallback = nullptr;
        callback();
    }
    if (!sprite) return;
    sprite->stopDrag();
    GameConst::removeClip(sprite.get());
    // From here x(), y() and rotation() return 0, so whatever needs the item's place must read it
    // before this point.
    sprite.reset();
    removeAll(ropeArray);
    removeAll(jointArray);
    if (objectSprite) {
        // The listeners go while objectSprite is still set, as unlistenArt does nothing once it is
        // null.
        unlistenArt();
        GameConst::removeClip(objectSprite.get());
        objectSprite.reset();
    }
    if (rotateIndicator) {
        turnMouseOff();
        GameConst::removeClip(rotateIndicator.get());
        rotateIndicator.reset();
    }
}

// Writes the settings common to items, then those its flags allow; derived classes call this first
// and add their own, as the dynamite does with its radius.
ItemElement EditorObject::element() const {
    ItemElement e(textId);
    e.number("angle", rotation()).number("x", x()).number("y", y()).text("id", std::to_string(id));
    e.text("sprite", artClass());
    if (isMotorJoined && e.has("motor")) e.flag("motor", enableRotation).number("speed", rotationSpeed);
    if (isPhysicsChangeable) e.number("friction", friction).number("density", density);
    if (isFlipable && objectSprite) e.number("scaleX", objectSprite->scaleX());
    if (isSizeable) e.number("scale", sizeScale);
    return e;
}

std::string EditorObject::artClass() const {
    const std::string& name = objectSprite ? GameConst::getObjectClass(*objectSprite) : std::string();
    return name.empty() ? std::string(PLAIN_CLIP_CLASS) : name;
}

// Swaps the art inside the same clip, so position, angle and layer order stay as they were; the
// listeners move to the new art.
void EditorObject::changeObjectSprite(std::shared_ptr<display::Sprite> newArt) {
    if (!sprite || !newArt) return;
    if (objectSprite) {
        unlistenArt();
        GameConst::removeClip(objectSprite.get());
    }
    objectSprite = std::move(newArt);
    sprite->addChild(objectSprite);
    listenToArt();
    if (rotateIndicator) sprite->addChild(rotateIndicator); // the handle stays above the art
    setRotatePos();
}

void EditorObject::onClick(display::MouseEvent& event) {
    Editor* editor = Editor::instance;
    if (!editor || !objectSprite || isDestroyed) return;
    // The rope and joint modes read where the art was clicked.
    if (editor->ropeMode) {
        // Kept in the art's own coordinates, so the point stays on the same spot of the item when
        // it is moved or turned later.
        lastClickPos = objectSprite->globalToLocal({event.stageX, event.stageY});
        editor->setRopeObject(shared_from_this());
    } else if (editor->jointMode != Editor::NONE) {
        lastClickPos = objectSprite->globalToLocal({event.stageX, event.stageY});
        editor->setJoint(shared_from_this(), event.stageX, event.stageY);
    }
}

void EditorObject::updateSprite() {
    if (sprite && sprite->parent()) GameConst::reloadSprite(*sprite);
}

void EditorObject::update() {
    if (!sprite) return;
    if (isMoving && isSelected()) {
        // Whole pixels during the drag: 10.7 becomes 10, and -3.5 becomes -3.
        sprite->setX(std::trunc(sprite->x()));
        sprite->setY(std::trunc(sprite->y()));
        showInPanel();
    }
    if (isRotating && rotateIndicator && sprite->stage()) {
        const display::Point origin = sprite->localToGlobal({0, 0});
        const display::Point handle = rotateIndicator->localToGlobal({0, 0});
        const display::Stage& stage = *sprite->stage();
        // Both angles are measured around the clip's origin. With the handle at 45 degrees and the
        // pointer at 60, the clip turns by 15, which brings the handle in line with the pointer.
        // The handle is measured anew on each call, so rounding below is not carried on as a
        // growing error.
        const double before = degrees(handle.y - origin.y, handle.x - origin.x);
        const double after = degrees(stage.mouseY() - origin.y, stage.mouseX() - origin.x);
        sprite->setRotation(sprite->rotation() + after - before);
        if (isSelected()) {
            double r = std::trunc(sprite->rotation());
            // isSelected() has already found an editor, so the instance is not null here.
            if (Editor::instance->shiftPressed) r = snapRotation(r);
            sprite->setRotation(r);
            showInPanel();
        }
    }
}

void EditorObject::onScaleChange() {
    if (!objectSprite || !sprite) return;
    objectSprite->setScaleX(sizeScale);
    objectSprite->setScaleY(sizeScale);
    if (rotateIndicator) {
        // Measured in the clip's coordinates, so the scale counts: art of 40 by 20 at scale 2 puts
        // the handle at (40, 20), the bottom right corner when the art is centred on its origin.
        const display::Rectangle box = objectSprite->getRect(sprite.get());
        rotateIndicator->setX(box.width / 2);
        rotateIndicator->setY(box.height / 2);
    }
}

void EditorObject::onRotateDown() {
    isRotating = true;
}

void EditorObject::onRotateUp() {
    isRotating = false;
    // A release on the handle is passed on to the editor, just as one on the art is in onMouseUp.
    if (Editor::instance) Editor::instance->onMouseUp(nullptr);
}

// Ends a turn or a drag when the release did not land on this item; the turn keeps its angle,
// while the drag is settled.
void EditorObject::onMouseUpGlobal() {
    isRotating = false;
    if (isMoving) onMouseUp(nullptr);
}

void EditorObject::onMouseDown(display::MouseEvent* /*event*/) {
    Editor* editor = Editor::instance;
    if (!editor || !sprite) return;
    // In rope mode a press neither selects nor drags the item; the click that follows picks the
    // rope's end instead.
    if (!editor->ropeMode) {
        editor->setSelectedObject(shared_from_this());
        sprite->startDrag();
        isMoving = true;
    }
    if (display::Stage* stage = sprite->stage()) stage->setFocus(nullptr);
}

void EditorObject::setPos(double px, double py, double r) {
    if (!sprite) return;
    sprite->setX(px);
    sprite->setY(py);
    sprite->setRotation(r);
    // The pair learns of moves made through here, such as panel edits; a drag changes the clip
    // directly and does not pass this way.
    if (parentObject) parentObject->onChildPosChange(*this);
}

double EditorObject::x() const {
    return sprite ? sprite->x() : 0;
}

double EditorObject::y() const {
    return sprite ? sprite->y() : 0;
}

double EditorObject::rotation() const {
    return sprite ? sprite->rotation() : 0;
}

void EditorObject::setRotatePos() {
    if (!rotateIndicator || !objectSprite) return;
    // Taken in the art's own coordinates, so unlike onScaleChange this leaves the art's scale out.
    const display::Rectangle box = objectSprite->getRect();
    rotateIndicator->setX(box.right());
    rotateIndicator->setY(box.bottom());
}

void EditorObject::drawOutline() {
    if (!objectSprite) return;
    if (!outline_) {
        outline_ = std::make_shared<display::Shape>();
        outline_->setMouseEnabled(false);
    }
    // The old outline is taken off before measuring, so that it cannot count towards the art's
    // bounds.
    outline_->removeFromParent();
    outline_->graphics().clear();
    const display::Rectangle box = objectSprite->getRect();
    outline_->graphics().lineStyle(OUTLINE_WIDTH, OUTLINE_COLOUR);
    outline_->graphics().drawRect(box.x, box.y, box.width, box.height);
    // As a child of the art, the outline follows its moves, turns and scale.
    objectSprite->addChild(outline_);
}

void EditorObject::select() {
    drawOutline();
    turnMouseIn();
    showMotorInPanel();
    // Last, so that the pair's settings reach the panel after the half's own.
    if (parentObject) parentObject->select();
}

void EditorObject::showMotorInPanel() {
    if (!isMotorJoined || !panel) return;
    // Marks this item as the owner of the motor controls; updateMotor reads them only while an
    // owner is set, and destroy() checks it to release them.
    panel->rotationObject = this;
    panel->rotationCheckBox->setEnabled(true);
    panel->rotationStepped->setEnabled(true);
    panel->rotationCheckBox->setSelected(enableRotation);
    panel->rotationStepped->setValue(rotationSpeed);
}

void EditorObject::unselect() {
    if (outline_ && outline_->parent()) outline_->removeFromParent();
    turnMouseOff();
    // Takes the motor values from the panel before its controls close, so the last edit is kept.
    updateMotor(true);
}

void EditorObject::updateMotor(bool closing) {
    if (!isMotorJoined || !panel || !panel->rotationObject) return;
    enableRotation = panel->rotationCheckBox->selected();
    rotationSpeed = panel->rotationStepped->value();
    // Without closing, the values are read but the controls stay open and bound.
    if (!closing) return;
    panel->rotationCheckBox->setEnabled(false);
    panel->rotationStepped->setEnabled(false);
    panel->rotationObject = nullptr;
}

double EditorObject::snapRotation(double r) {
    // Rounds towards zero to a multiple of the step, because fmod keeps the sign of r: with a step
    // of 15, 50 gives 45 and -50 gives -45.
    return std::trunc(r - std::fmod(r, MIN_ANGLE_CHANGE));
}

// The clip must exist, which onMouseUp checks before calling.
void EditorObject::settle() {
    sprite->setX(std::trunc(sprite->x()));
    sprite->setY(std::trunc(sprite->y()));
    double r = std::trunc(sprite->rotation());
    if (Editor::instance && Editor::instance->shiftPressed) r = snapRotation(r);
    sprite->setRotation(r);
    showInPanel();
}

void EditorObject::showInPanel() {
    if (panel) panel->setStepperValues(*this);
}

void EditorObject::onMouseUp(display::MouseEvent* event) {
    if (!sprite) return;
    // Only a drag that ends is settled: a release that merely falls on the art leaves it as it is.
    const bool wasMoving = isMoving;
    sprite->stopDrag();
    isMoving = false;
    if (wasMoving) settle();
    // The calls from onEscPress and onMouseUpGlobal bring a null event and are not passed on to
    // the editor; a real release on the art is.
    if (event && Editor::instance) Editor::instance->onMouseUp(nullptr);
}

// Position and angle go through setPos, so a pair hears of them. A setting this item does not
// take, such as density on one without physics, falls through to the pair if there is one, and is
// otherwise ignored.
void EditorObject::takePanelValue(std::string_view control, double value) {
    if (control == "x_val") setPos(value, y(), rotation());
    else if (control == "y_val") setPos(x(), value, rotation());
    else if (control == "angle_val") setPos(x(), y(), value);
    else if (control == "density_val" && isPhysicsChangeable) density = value;
    else if (control == "friction_val" && isPhysicsChangeable) friction = value;
    else if (control == "scale_val" && isSizeable) {
        sizeScale = value;
        onScaleChange();
    } else if (parentObject)
        parentObject->takePanelValue(control, value); // the pair's own settings
}
