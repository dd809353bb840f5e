/*
 * Builds the editor's property panel and carries edits between its controls and the selected item.
 * The constructor swaps the art's placeholders for widgets, hooks up their listeners and then
 * builds the palette. Each handler looks up the selection of the current Editor when the event
 * fires, so no listener has to be rewired when the selection changes, and without an editor or a
 * selection an edit does nothing. In the other direction, setStepperValues and updateId copy an
 * item's state into the controls. The listeners are recorded as they are added, and destroy uses
 * that record to detach them.
 */
#include "engine/neweditor/EditorPanel.h"

#include "engine/gui/LocalizedClip.h"
#include "engine/neweditor/Editor.h"
#include "engine/neweditor/PanelControls.h"
#include "engine/neweditor/objects/EditorObject.h"
#include "engine/neweditor/objects/StaticBlockObject.h"
#include "engine/neweditor/panel_objects/Palette.h"
#include "engine/neweditor/panel_objects/PanelObject.h"
#include "platform/display/Event.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/NumericStepper.h"
#include "platform/ui/ScrollPane.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextInput.h"

#include <algorithm>

namespace {

constexpr const char* ART = "ObjectPanel";

// The size test has to come first: with a shorter text the unsigned subtraction would wrap and
// substr would throw out_of_range.
bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

} // namespace

EditorPanel* EditorPanel::instance = nullptr;

// The order matters: the steppers are placed before they are looked up by name, and the art's
// position is copied to the pane before it is zeroed.
EditorPanel::EditorPanel(std::shared_ptr<display::MovieClip> art) {
    instance = this;
    sprite = std::move(art);
    display::MovieClip& a = *sprite;

    // The pane takes the art's place and holds the art.
    scrollPane = std::make_shared<ui::ScrollPane>();
    scrollPane->setSize(PANE_WIDTH, PANE_HEIGHT);
    // The pane goes in at the art's own child index, so the panel keeps its depth among its
    // neighbours. Art without a parent leaves the pane unattached and `parent` unset.
    if (display::DisplayObjectContainer* owner = a.parent()) {
        const int index = owner->getChildIndex(&a);
        scrollPane->setX(a.x() - 5);
        scrollPane->setY(a.y());
        owner->addChildAt(scrollPane, index);
        parent = std::static_pointer_cast<display::DisplayObjectContainer>(owner->shared());
    }
    // Inside the pane the position counts from the pane's corner; keeping the old offset would
    // apply it twice.
    a.setX(0);
    a.setY(0);
    scrollPane->setSource(sprite);

    for (const PanelControls::Stepper& row : PanelControls::steppers()) {
        std::shared_ptr<ui::NumericStepper> s = PanelControls::place<ui::NumericStepper>(a, row.name, ART);
        s->setMinimum(row.minimum);
        s->setMaximum(row.maximum);
        s->setStepSize(row.step);
        s->setValue(row.value);
        s->setEnabled(row.enabled);
    }
    // These lookups succeed only because the loop above has put a stepper under each of these
    // names. A name missing from the table ends in a logic_error.
    xStepper = stepper("x_val");
    yStepper = stepper("y_val");
    angleStepper = stepper("angle_val");
    cannonAngleStepper = stepper("cannon_angle_val");
    liquidStepper = stepper("liquid");
    explosionStepper = stepper("explosion_val");
    blinkStepper = stepper("blink");
    pauseStepper = stepper("pause");
    delayStepper = stepper("delay");
    sectionsStepper = stepper("sections");
    densityStepper = stepper("density_val");
    frictionStepper = stepper("friction_val");
    scaleStepper = stepper("scale_val");
    rotationStepped = stepper("rotation_step");
    triStarStepper = stepper("tristar_val");
    oneStarStepper = stepper("onestar_val");
    // These steppers edit the selected item. The handler captures a raw pointer because a shared
    // one, stored inside the control's own listener, would keep the control alive in a cycle.
    for (const std::shared_ptr<ui::NumericStepper>& s :
         {xStepper, yStepper, angleStepper, cannonAngleStepper, explosionStepper, blinkStepper, pauseStepper,
          delayStepper, sectionsStepper, liquidStepper, densityStepper, frictionStepper, scaleStepper}) {
        ui::NumericStepper* control = s.get();
        listen(*s, display::Event::CHANGE, [this, control] { onStepperChange(control->name(), control->value()); });
    }
    // The star times belong to the level and not to an item, so a change adjusts the two bounds
    // and is not sent to the selection.
    for (const std::shared_ptr<ui::NumericStepper>& s : {triStarStepper, oneStarStepper})
        listen(*s, display::Event::CHANGE, [this] { keepStarOrder(); });
    // Sets the first bounds from the table's values: with 15 and 45 and a step of 1, the
    // three-star maximum becomes 44 and the one-star minimum 16.
    keepStarOrder();

    rotationCheckBox = checkBox("enable_rotation");
    rotationCheckBox->setEnabled(false);
    dragBox = checkBox("drag");
    fireProfessorCheckbox = checkBox("prof_fire");
    for (const std::shared_ptr<ui::CheckBox>& box : {dragBox, fireProfessorCheckbox}) {
        ui::CheckBox* control = box.get();
        listen(*box, display::Event::CHANGE, [this, control] { onBoxChange(control->name(), control->selected()); });
    }
    // Both motor controls lead to the same call, which passes no value; a click that also changes
    // the control makes it twice.
    for (display::DisplayObject* motor : {static_cast<display::DisplayObject*>(rotationCheckBox.get()),
                                          static_cast<display::DisplayObject*>(rotationStepped.get())}) {
        listen(*motor, display::Event::CHANGE, [this] { updateObjectProperties(); });
        listen(*motor, display::MouseEvent::CLICK, [this] { updateObjectProperties(); });
    }

    propellerSlider = PanelControls::place<ui::Slider>(a, "propeller_slider", ART);
    propellerSlider->setMinimum(0);
    propellerSlider->setMaximum(100);
    propellerSlider->setSnapInterval(1);
    propellerSlider->setValue(30);
    listen(*propellerSlider, display::Event::CHANGE, [this] { onSliderChange(); });
    platformIdLabel = PanelControls::place<ui::TextInput>(a, "platform_id_label", ART);
    listen(*platformIdLabel, display::Event::CHANGE, [this] { onLabelChange(); });
    // Shows the id for selecting and copying; nothing reads it back.
    idField = PanelControls::place<ui::TextInput>(a, "id_field", ART);
    idField->setEditable(false);

    breakButton = button("break_shape", &EditorPanel::breakShape);
    breakButton->setEnabled(false);
    removeButton = button("remove", &EditorPanel::setRemoveMode);
    flipButton = button("flip", &EditorPanel::flipObject);
    removeJoinsButton = button("remove_joints", &EditorPanel::removeJoints);
    copyButton = button("copy", &EditorPanel::copyObject);
    reloadButton = button("push_top", &EditorPanel::reloadObject);

    // Walks a copy of the child list, so the loop stays valid even if the list changes while the
    // captions are built.
    for (const std::shared_ptr<display::DisplayObject>& child : std::vector(a.children())) {
        // The buttons' pictures lie over them and let the pointer through to them.
        if (endsWith(child->name(), "_icon"))
            if (auto icon = std::dynamic_pointer_cast<display::DisplayObjectContainer>(child)) {
                icon->setMouseEnabled(false);
                icon->setMouseChildren(false);
            }
        if (endsWith(child->name(), "_text"))
            if (auto clip = std::dynamic_pointer_cast<display::MovieClip>(child))
                captions.push_back(std::make_shared<LocalizedClip>(clip));
    }

    // Comes after the placeholders are replaced, and the pane is updated last so that it takes in
    // the finished content.
    panelObjects = Palette::build(a);
    scrollPane->update();
}

// A newer panel may already have taken over `instance`; the test keeps this destructor from
// clearing that one's pointer.
EditorPanel::~EditorPanel() {
    if (instance == this) instance = nullptr;
}

// Finds a stepper that is already placed, and throws if the name is absent or belongs to another
// kind of child.
std::shared_ptr<ui::NumericStepper> EditorPanel::stepper(std::string_view name) {
    auto s = sprite->getChildByName<ui::NumericStepper>(name);
    if (!s) throw std::logic_error("the panel lost its stepper " + std::string(name));
    return s;
}

// Unlike stepper(), this replaces the named child with a new widget, so a second call for the same
// name would discard the first box and its listeners.
std::shared_ptr<ui::CheckBox> EditorPanel::checkBox(std::string_view name) {
    return PanelControls::place<ui::CheckBox>(*sprite, name, ART);
}

// The action runs with a null event, so the button actions must not read their argument.
std::shared_ptr<ui::Button> EditorPanel::button(std::string_view name, void (EditorPanel::*action)(display::Event*)) {
    std::shared_ptr<ui::Button> b = PanelControls::place<ui::Button>(*sprite, name, ART);
    listen(*b, display::MouseEvent::CLICK, [this, action] { (this->*action)(nullptr); });
    return b;
}

// Keeps the control together with the event type and listener id, since removal needs all three.
// The handler usually captures `this`, so it must be detached before the panel goes.
void EditorPanel::listen(display::DisplayObject& control, const char* type, std::function<void()> handler) {
    const display::ListenerId id = control.addEventListener(type, [handler = std::move(handler)](display::Event&) { handler(); });
    listeners_.push_back({control.shared(), {type, id}});
}

void EditorPanel::setStepperValues(const EditorObject& item) {
    xStepper->setValue(item.x());
    yStepper->setValue(item.y());
    angleStepper->setValue(item.rotation());
    densityStepper->setValue(item.density);
    frictionStepper->setValue(item.friction);
    scaleStepper->setValue(item.sizeScale);
    densityStepper->setEnabled(item.isPhysicsChangeable);
    frictionStepper->setEnabled(item.isPhysicsChangeable);
    scaleStepper->setEnabled(item.isSizeable);
}

// Without a selection the field is left untouched, not emptied.
void EditorPanel::updateId() {
    Editor* editor = Editor::instance;
    if (!editor || !editor->selectedObject) return;
    idField->setText(std::to_string(editor->selectedObject->getId()));
}

void EditorPanel::setStarTimes(double star3, double star1) {
    triStarStepper->setValue(star3);
    oneStarStepper->setValue(star1);
    keepStarOrder();
}

// The limits come from the table because the steppers' own bounds have already been moved by
// earlier calls. The clamp covers the ends: a one-star time of 0 would give a maximum of -1, which
// becomes 0. The maximum is set first, so the second line works from the three-star value as it
// stands after that.
void EditorPanel::keepStarOrder() {
    const PanelControls::Stepper& tri = PanelControls::stepper("tristar_val");
    const PanelControls::Stepper& one = PanelControls::stepper("onestar_val");
    triStarStepper->setMaximum(std::clamp(oneStarStepper->value() - tri.step, tri.minimum, tri.maximum));
    oneStarStepper->setMinimum(std::clamp(triStarStepper->value() + one.step, one.minimum, one.maximum));
}

namespace {

// The pointer is not owned and is meant for immediate use; null stands for both no editor and no
// selection.
EditorObject* selection() {
    return Editor::instance ? Editor::instance->selectedObject.get() : nullptr;
}

} // namespace

// The control's name travels with the value, and the item's class decides by that name which
// setting it changes.
void EditorPanel::onStepperChange(std::string_view control, double value) {
    if (EditorObject* item = selection()) item->takePanelValue(control, value);
}

void EditorPanel::onBoxChange(std::string_view control, bool value) {
    if (EditorObject* item = selection()) item->takePanelFlag(control, value);
}

// The item may keep less than was typed, as ButtonEditorObject does; the field still shows the
// typed text until it is set again.
void EditorPanel::onLabelChange() {
    if (EditorObject* item = selection()) item->takePanelText(platformIdLabel->name(), platformIdLabel->text());
}

void EditorPanel::onSliderChange() {
    if (EditorObject* item = selection()) item->takePanelValue(propellerSlider->name(), propellerSlider->value());
}

void EditorPanel::updateObjectProperties() {
    if (EditorObject* item = selection()) item->updateMotor();
}

// Acts on terrain blocks only; the cast also yields null for an empty selection. The joints must
// go first, because their removal works on the selection that the next call clears. The local
// shared pointer keeps the block alive through both steps.
void EditorPanel::breakShape(display::Event*) {
    Editor* editor = Editor::instance;
    if (!editor) return;
    auto block = std::dynamic_pointer_cast<StaticBlockObject>(editor->selectedObject);
    if (!block) return;
    editor->removeJointsOnSelectedSprite();
    editor->clearSelection();
    block->breakShape();
}

// Despite its name this switches no mode: the selected item is removed at once.
void EditorPanel::setRemoveMode(display::Event*) {
    if (Editor::instance) Editor::instance->removeSelectedObject();
}

void EditorPanel::flipObject(display::Event*) {
    if (EditorObject* item = selection()) item->flip();
}

void EditorPanel::removeJoints(display::Event*) {
    if (Editor::instance) Editor::instance->removeJointsOnSelectedSprite();
}

void EditorPanel::copyObject(display::Event*) {
    if (Editor::instance) Editor::instance->copySelectedObject();
}

void EditorPanel::reloadObject(display::Event*) {
    if (Editor::instance) Editor::instance->reloadSelectedObject();
}

// Listeners are detached first, while the list still holds their controls. The lists are emptied
// as they are worked through, so a second call finds nothing left in them. Afterwards `sprite` is
// null, and the helpers that look up or place controls can no longer be used.
void EditorPanel::destroy() {
    for (auto& [control, listener] : listeners_)
        control->removeEventListener(listener.first, listener.second);
    listeners_.clear();
    for (const std::shared_ptr<PanelObject>& entry : panelObjects)
        entry->destroy();
    panelObjects.clear();
    if (scrollPane) scrollPane->setSource(nullptr);
    sprite.reset();
    isDestroyed = true;
}
