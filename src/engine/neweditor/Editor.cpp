/*
 * Runs the level editor's screen: it builds the art, windows and buttons, takes keys and clicks,
 * and keeps the list of placed items that becomes the level's XML. Items enter `objects` through
 * addObject(), setJoint() and setRopeObject(), and leave through removeObject(), which parks them
 * in removed_ until destroy(). The order of `objects` matters: its end counts as topmost in hit
 * searches, and the XML lists items in the same order. Loops that call into items walk a copy of
 * the list, so an item may add or remove others meanwhile. Selection, joint mode and the
 * half-drawn rope are state shared between these calls.
 */
#include "engine/neweditor/Editor.h"

#include "art/Library.h"
#include "engine/GameConst.h"
#include "engine/Navigation.h"
#include "engine/gui/ButtonSimple.h"
#include "engine/gui/LocalizedClip.h"
#include "engine/level/LevelVocabulary.h"
#include "engine/neweditor/EditorPanel.h"
#include "engine/neweditor/PanelControls.h"
#include "engine/neweditor/objects/EditorItemKinds.h"
#include "engine/neweditor/objects/EditorObject.h"
#include "engine/neweditor/objects/ItemElement.h"
#include "engine/neweditor/objects/JointObject.h"
#include "engine/neweditor/objects/RopeObject.h"
#include "engine/neweditor/objects/SingleJointObject.h"
#include "engine/neweditor/objects/StaticBlockObject.h"
#include "engine/landscape/LevelKinds.h"
#include "platform/display/Keyboard.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/ui/Focus.h"
#include "platform/ui/NumericStepper.h"
#include "platform/ui/ScrollPane.h"
#include "platform/ui/TextArea.h"
#include "utils/ClipLookup.h"

#include <algorithm>

namespace {

constexpr const char* ART = "EditorBack";
constexpr const char* CODE_VIEW_ART = "XMLCodeBack";
constexpr const char* OPEN_MENU_ART = "LoadEditorMenuBack";
constexpr const char* GROUND_ART = "GameBackForMask";

// The captions of the screen's art, each drawn in every interface language.
constexpr const char* CAPTIONS[] = {"code_text", "test_text", "menu_text"};
constexpr const char* OPEN_MENU_CAPTIONS[] = {"title_text", "new_text", "edit_text", "paste_text"};
constexpr const char* CODE_VIEW_CAPTIONS[] = {"title_text", "back_text", "copy_text"};

// The kinds whose number a level limits (the reader skips those beyond the last of their looks),
// with the notice that tells the user a new one is refused.
constexpr std::pair<const char*, const char*> LIMITED[] = {{"BARREL", "monster_limit"}, {"WATER", "professor_limit"}};
// How long a notice stays, in frames.
constexpr int NOTICE_FRAMES = 90;

// A window over the editor: seen and taking the pointer, or neither.
void setOpen(display::Sprite& window, bool open) {
    window.setVisible(open);
    window.setMouseEnabled(open);
    window.setMouseChildren(open);
}

} // namespace

Editor* Editor::instance = nullptr;

Editor::Editor() : Menu(art::Library::instance().createClip(ART)) {
    instance = this;
    display::MovieClip& art = *sprite;

    // The ground shows only where terrain blocks put their shapes into the mask.
    staticBack = art::Library::instance().createSprite(GROUND_ART);
    staticMask = std::make_shared<display::Sprite>();
    staticMask->setMouseEnabled(false);
    staticMask->setMouseChildren(false);
    art.addChild(staticBack);
    art.addChild(staticMask);
    staticBack->setMask(staticMask);
    staticBack->setMouseEnabled(false);
    objectLayer = std::make_shared<display::Sprite>();
    art.addChild(objectLayer);

    panel = std::make_shared<EditorPanel>(ClipLookup::clipNamed(art, "panel", ART));
    for (const std::shared_ptr<LocalizedClip>& caption : panel->captions)
        localizedClips.push_back(caption);

    // The handles returned are kept because destroy() needs them to take the listeners off again.
    layerUp_ = objectLayer->addEventListener(display::MouseEvent::MOUSE_UP, [this](display::Event& e) { onMouseUp(&e); });
    artUp_ = art.addEventListener(display::MouseEvent::MOUSE_UP, [this](display::Event& e) { onMouseUp(&e); });

    codeMenu = art::Library::instance().createSprite(CODE_VIEW_ART);
    art.addChild(codeMenu);
    setOpen(*codeMenu, false);
    openMenu = art::Library::instance().createSprite(OPEN_MENU_ART);
    art.addChild(openMenu);
    // The editor begins with this window open over it; hideOpenMenu() closes it.
    setOpen(*openMenu, true);
    buttons.push_back(std::make_shared<ButtonSimple>(ClipLookup::buttonNamed(*openMenu, "newL", OPEN_MENU_ART),
                                                     [this](display::Event* e) { hideOpenMenu(e); }));
    openField = PanelControls::place<ui::TextArea>(*openMenu, "code", OPEN_MENU_ART);
    // Needs codeMenu to exist, as it searches that window's children.
    setCodeTextField();

    buttons.push_back(std::make_shared<ButtonSimple>(ClipLookup::buttonNamed(art, "codebutton", ART),
                                                     [this](display::Event* e) { openCodeMenu(e); }));
    buttons.push_back(std::make_shared<ButtonSimple>(ClipLookup::buttonNamed(*codeMenu, "backbutton", CODE_VIEW_ART),
                                                     [this](display::Event* e) { closeCodeMenu(e); }));
    // Test-play and the loader come with their own parts of the editor; the art has their buttons.
    ClipLookup::buttonNamed(art, "test", ART);
    ClipLookup::buttonNamed(*openMenu, "editL", OPEN_MENU_ART);
    buttons.push_back(ButtonSimple::forSwitch(ClipLookup::buttonNamed(art, "menu", ART), &Navigation::loadMainMenu));
    for (const char* name : CAPTIONS)
        localizedClips.push_back(std::make_shared<LocalizedClip>(ClipLookup::clipNamed(art, name, ART)));
    for (const char* name : OPEN_MENU_CAPTIONS)
        localizedClips.push_back(std::make_shared<LocalizedClip>(ClipLookup::clipNamed(*openMenu, name, OPEN_MENU_ART)));
    for (const char* name : CODE_VIEW_CAPTIONS)
        localizedClips.push_back(std::make_shared<LocalizedClip>(ClipLookup::clipNamed(*codeMenu, name, CODE_VIEW_ART)));

    setMode(MODE_NORMAL);

    // The panel covers items dragged under it; the two windows cover everything.
    art.setChildIndex(panel->scrollPane.get(), art.getChildIndex(codeMenu.get()) - 1);

    back_ = ClipLookup::clipNamed(art, "back", ART);
    back_->setMouseChildren(false);
    backClick_ = back_->addEventListener(display::MouseEvent::CLICK, [this](display::Event& e) { checkRopeClick(&e); });

    for (const auto& [element, name] : LIMITED) {
        // Notices start hidden until admits() shows one, and let the pointer through to what lies
        // beneath.
        std::shared_ptr<display::MovieClip> notice = ClipLookup::clipNamed(art, name, ART);
        notice->setVisible(false);
        notice->setMouseEnabled(false);
        notice->setMouseChildren(false);
        localizedClips.push_back(std::make_shared<LocalizedClip>(ClipLookup::clipNamed(*notice, "notice_text", ART)));
        notices_.emplace_back(element, notice);
    }
}

// The pointer is cleared only if it still names this editor, so destroying an old one after a new
// one was made leaves the new one reachable.
Editor::~Editor() {
    if (instance == this) instance = nullptr;
}

// Takes the text area already named "field" in the code window if there is one. Otherwise it
// places one there and makes it read-only.
void Editor::setCodeTextField() {
    for (const std::shared_ptr<display::DisplayObject>& child : codeMenu->children())
        if (child->name() == "field")
            if (auto area = std::dynamic_pointer_cast<ui::TextArea>(child)) {
                codeField = area;
                return;
            }
    codeField = PanelControls::place<ui::TextArea>(*codeMenu, "field", CODE_VIEW_ART);
    codeField->setEditable(false);
}

// First takes the listeners off the stage they were put on, which is remembered because the
// container may have left it since. Repeated calls with true therefore never double the listeners,
// and without a stage none are added.
void Editor::listenKeys(bool on) {
    if (keyStage_) {
        keyStage_->removeEventListener(display::KeyboardEvent::KEY_DOWN, keyDown_);
        keyStage_->removeEventListener(display::KeyboardEvent::KEY_UP, keyUp_);
        keyStage_ = nullptr;
    }
    if (!on || !container || !container->stage()) return;
    keyStage_ = container->stage();
    keyDown_ = keyStage_->addEventListener(display::KeyboardEvent::KEY_DOWN, [this](display::Event& e) {
        if (auto* k = e.as<display::KeyboardEvent>()) onKeyDown(*k);
    });
    keyUp_ = keyStage_->addEventListener(display::KeyboardEvent::KEY_UP, [this](display::Event& e) {
        if (auto* k = e.as<display::KeyboardEvent>()) onKeyUp(*k);
    });
}

void Editor::show() {
    // Comes first because listenKeys() looks for the stage through the container and adds nothing
    // without one.
    Menu::show();
    listenKeys(true);
}

void Editor::hide() {
    listenKeys(false);
    Menu::hide();
}

void Editor::onKeyUp(display::KeyboardEvent& event) {
    if (event.keyCode == display::Keyboard::SHIFT) shiftPressed = false;
}

void Editor::onKeyDown(display::KeyboardEvent& event) {
    namespace Key = display::Keyboard;
    // Handled ahead of the focus test below, as its release is in onKeyUp(), so shiftPressed
    // follows the key even while a field is being typed in.
    if (event.keyCode == Key::SHIFT) {
        shiftPressed = true;
        return;
    }
    // Keys typed into a field (a stepper's entry, the platform list, the code views) are the
    // field's: Delete, the letters, the arrows and Ctrl+A or Ctrl+C never reach the level then.
    if (keyStage_ && ui::focusInField(*keyStage_)) return;
    switch (event.keyCode) {
    case Key::ESCAPE:
    case Key::E: clearActiveObject(); return;
    case Key::DELETE_KEY: removeSelectedObject(); return;
    case Key::C: copySelectedObject(); return;
    case Key::F: panel->flipObject(); return;
    case Key::A:
    case Key::LEFT: nudge(-1, 0); return;
    case Key::D:
    case Key::RIGHT: nudge(1, 0); return;
    case Key::W:
    case Key::UP: nudge(0, -1); return;
    case Key::S:
    case Key::DOWN: nudge(0, 1); return;
    case Key::PAGE_UP: reloadSelectedObject(); return;
    default: return;
    }
}

// Moves the selected item one step and keeps its turn: with y growing downwards, Up takes an item
// from (40, 60) to (40, 59). The steppers are refilled so that the panel shows the new place.
void Editor::nudge(double dx, double dy) {
    if (!selectedObject) return;
    EditorObject& item = *selectedObject;
    item.setPos(item.x() + dx, item.y() + dy, item.rotation());
    panel->setStepperValues(item);
}

// Tells whether one more item of this kind may be placed. An unknown kind, or one with no positive
// number of looks, has no limit. With looks at 3, two live items admit a third and three refuse a
// fourth; destroyed ones don't count.
bool Editor::admits(const std::string& elementName) {
    const LevelKind* kind = LevelKinds::find(elementName);
    if (!kind || kind->looks <= 0) return true;
    const auto count = std::count_if(objects.begin(), objects.end(), [&](const std::shared_ptr<EditorObject>& o) {
        return o->textId == elementName && !o->isDestroyed;
    });
    if (count < kind->looks) return true;
    // Shows the refused kind's notice and hides the others, so two never overlap. It is raised to
    // the top, since items and windows may cover it.
    for (const auto& [element, notice] : notices_) {
        notice->setVisible(element == elementName);
        if (element == elementName) sprite->setChildIndex(notice.get(), sprite->numChildren() - 1);
    }
    // Set anew at each refusal, so a repeated one gets its full time.
    noticeFrames_ = NOTICE_FRAMES;
    return false;
}

// Returns null when the kind's limit is reached, after removing both clips, so callers must check
// the result. An id of -1 leaves the item with the one it was made with.
std::shared_ptr<EditorObject> Editor::addObject(std::shared_ptr<display::Sprite> art, const std::string& elementName,
                                                std::shared_ptr<display::Sprite> maskArt, int id,
                                                const std::string& type) {
    if (!admits(elementName)) {
        GameConst::removeClip(art.get());
        GameConst::removeClip(maskArt.get());
        return nullptr;
    }
    std::shared_ptr<EditorObject> item = EditorItemKinds::make(std::move(art), elementName, std::move(maskArt), type);
    objects.push_back(item);
    if (id != -1) objects.back()->setId(id);
    return objects.back();
}

// Takes the item off the list and destroys it. The argument is a reference, so pass a pointer of
// your own and not an element of `objects` or ropeBody1: the erase or the reset here would change
// it midway.
void Editor::removeObject(const std::shared_ptr<EditorObject>& item) {
    if (!item) return;
    setMode(MODE_NORMAL);
    // A rope begun on the item can no longer be finished.
    if (item == ropeBody1) clearRopeObjects();
    if (auto it = std::find(objects.begin(), objects.end(), item); it != objects.end()) objects.erase(it);
    // Keeps the item allocated after destroy(), so code still running in it, or plain pointers to
    // it, do not meet freed memory before the editor itself goes.
    removed_.push_back(item);
    item->destroy();
}

void Editor::removeSelectedObject() {
    if (!selectedObject) return;
    // A copy is needed because clearSelection() empties selectedObject.
    std::shared_ptr<EditorObject> item = selectedObject;
    clearSelection();
    removeObject(item);
}

void Editor::removeJointsOnSelectedSprite() {
    if (selectedObject) selectedObject->destroyJoints();
}

void Editor::bringToFront(const std::shared_ptr<EditorObject>& item) {
    if (!item || item->isDestroyed) return;
    item->updateSprite();
    // Moved to the end of the list as well, so that setJoint(), which searches from the end, finds
    // it first.
    if (auto it = std::find(objects.begin(), objects.end(), item); it != objects.end()) {
        objects.erase(it);
        objects.push_back(item);
    }
}

void Editor::reloadSelectedObject() {
    if (!selectedObject || selectedObject->isDestroyed) return;
    // With the list [item, joint, other] the item goes first, giving [joint, other, item], and its
    // joint after it, giving [other, item, joint]. The joints are walked from a copy of
    // jointArray.
    const std::shared_ptr<EditorObject> item = selectedObject;
    bringToFront(item);
    // Their markers stay above the item.
    for (const std::shared_ptr<EditorObject>& joint : std::vector(item->jointArray))
        bringToFront(joint);
}

void Editor::copySelectedObject() {
    if (selectedObject) selectedObject->copyObject();
}

// The old item is unselected before the new one is selected. Null just clears the selection and
// leaves the panel as it is.
void Editor::setSelectedObject(std::shared_ptr<EditorObject> item) {
    if (selectedObject) selectedObject->unselect();
    selectedObject = std::move(item);
    if (!selectedObject) return;
    selectedObject->select();
    panel->setStepperValues(*selectedObject);
    panel->updateId();
}

void Editor::clearSelection() {
    // The member is emptied before unselect() runs, so a call back into the editor from there
    // finds nothing selected.
    std::shared_ptr<EditorObject> item = std::move(selectedObject);
    selectedObject.reset();
    if (item) item->unselect();
}

// Beyond dropping the selection, passes the key press on to each item in the list.
void Editor::clearActiveObject(display::Event*) {
    clearSelection();
    for (const std::shared_ptr<EditorObject>& item : std::vector(objects))
        item->onEscPress();
}

void Editor::onMouseUp(display::Event*) {
    for (const std::shared_ptr<EditorObject>& item : std::vector(objects))
        item->onMouseUpGlobal();
}

void Editor::update() {
    // Counts a notice down once per update: set to 90, it is hidden at the 90th and the counter
    // then rests at 0.
    if (noticeFrames_ > 0 && --noticeFrames_ == 0)
        for (const auto& notice : notices_)
            notice.second->setVisible(false);
    // An item destroyed earlier in this same pass is still in the copy, hence the test before each
    // update.
    for (const std::shared_ptr<EditorObject>& item : std::vector(objects))
        if (!item->isDestroyed) item->update();
}

// Writes the two star limits from the panel's steppers, then a child for each live item that can
// be written as XML.
xml::Element Editor::getLevelXML() const {
    ItemElement level("LEVEL");
    level.number("star3", panel->triStarStepper->value()).number("star1", panel->oneStarStepper->value());
    for (const std::shared_ptr<EditorObject>& item : objects)
        if (item->canBeTurnedToXML && !item->isDestroyed) level.child(item->toXML());
    return level.element();
}

void Editor::openCodeMenu(display::Event*) {
    setOpen(*codeMenu, true);
    // The text is made when the window opens and is emptied on closing, so it shows the level as
    // of that moment.
    codeField->setText(getLevelXML().toString());
}

void Editor::closeCodeMenu(display::Event*) {
    setOpen(*codeMenu, false);
    codeField->setText("");
}

void Editor::hideOpenMenu(display::Event*) {
    setOpen(*openMenu, false);
    // The window holds a text field. If that kept the focus after closing, onKeyDown() would go on
    // leaving the editor's keys to it.
    if (display::Stage* stage = openMenu->stage()) stage->setFocus(nullptr);
}

// Skips items that have a parent, so an id leads to the pair itself and not to one of its halves.
// Null if no item matches.
std::shared_ptr<EditorObject> Editor::getObjectById(int id) const {
    for (const std::shared_ptr<EditorObject>& item : objects)
        if (item->id == id && !item->parentObject) return item;
    return nullptr;
}

namespace {

// The other half of a pair, or the pair itself, counts as the item.
bool sameItem(const EditorObject& a, const EditorObject& b) {
    // Covers the same object, two halves of one parent, and a half with its parent either way
    // round. The test that a.parentObject is set matters: two items without parents would
    // otherwise match through their equal null pointers.
    return &a == &b || (a.parentObject && (a.parentObject == b.parentObject || a.parentObject == &b)) ||
           b.parentObject == &a;
}

} // namespace

// Makes the joint, motor or union that jointMode asks for. The partner is `b` if given, else the
// item found under the stage point.
void Editor::setJoint(std::shared_ptr<EditorObject> a, double stageX, double stageY, std::shared_ptr<EditorObject> b) {
    const std::string mode = jointMode;
    // The mode is used up before anything is checked, so a click that finds no partner also ends
    // it.
    jointMode = NONE;
    if (!a || a->isDestroyed) return;
    if (mode == MOTOR) {
        if (a->isMotorJoined) return; // one motor per item
        if (selectedObject == a) clearSelection();
        a->isMotorJoined = true;
        // Selecting again after the flag is set runs select() and refills the panel with the item
        // already marked as motor-joined.
        setSelectedObject(a);
        objects.push_back(SingleJointObject::create(a, MOTOR, a->lastClickPos));
        return;
    }
    if (!b) {
        // The topmost other item whose picture, not just its box, holds the point.
        for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
            EditorObject& o = **it;
            if (o.isDestroyed || !o.objectSprite || sameItem(*a, o)) continue;
            // When uniting, other kinds are passed over, so a block is found even under something
            // lying on it.
            if (mode == UNITE && !dynamic_cast<StaticBlockObject*>(&o)) continue;
            if (o.objectSprite->hitTestPoint(stageX, stageY, true)) {
                b = *it;
                break;
            }
        }
    }
    if (!b || b->isDestroyed || sameItem(*a, *b)) return;
    if (mode == REVOLUTE || mode == WEILD) {
        objects.push_back(JointObject::create(a, b, mode, a->lastClickPos));
    } else if (mode == UNITE) {
        auto block = std::dynamic_pointer_cast<StaticBlockObject>(a);
        auto other = std::dynamic_pointer_cast<StaticBlockObject>(b);
        if (!block || !other) return;
        // Both blocks lose their joints before the shapes merge. `a` survives with the added
        // shape; `b` is removed last, since addShapeFromObject() still reads it.
        block->destroyJoints();
        other->destroyJoints();
        block->addShapeFromObject(*other);
        removeObject(other);
    }
}

std::shared_ptr<display::Sprite> Editor::ropeMark(display::Point at) {
    std::shared_ptr<display::Sprite> mark = art::Library::instance().createSprite(RopeObject::NODE_ART);
    mark->setX(at.x);
    mark->setY(at.y);
    // Deaf to the pointer while the rope is being drawn, so a click on a mark reaches what lies
    // beneath. setRopeObject() turns it on once the rope exists.
    mark->setMouseEnabled(false);
    objectLayer->addChild(mark);
    return mark;
}

// One click of drawing a rope. Without a start, an item becomes the start; after that, a bare
// point adds a bend and an item ends the rope. Clicking item A, the ground twice and item B gives
// four marks: start, two bends, end. A point without a start does nothing.
void Editor::setRopeObject(std::shared_ptr<EditorObject> item, int id, std::optional<display::Point> point) {
    if (ropeBody1 && !item && point) {
        ropeIndicators.push_back(ropeMark(*point));
    } else if (ropeBody1 && item) {
        // The end of the other half of the start's own pair would tie the pair to itself.
        if (item != ropeBody1 && sameItem(*ropeBody1, *item)) return;
        ropeBody2 = item;
        // lastClickPos is in the frame of the item's picture, so it goes through stage coordinates
        // into the layer where the marks lie.
        const display::Point end = objectLayer->globalToLocal(item->objectSprite->localToGlobal(item->lastClickPos));
        ropeIndicators.push_back(ropeMark(end));
        std::shared_ptr<RopeObject> rope = RopeObject::create(ropeBody1, ropeBody2, "ROPE", ropeType, ropeIndicators);
        for (const std::shared_ptr<display::Sprite>& mark : rope->nodes)
            mark->setMouseEnabled(true);
        objects.push_back(rope);
        if (id != -1) rope->setId(id);
        // Emptied first because clearRopeObjects() removes the clips of the marks still listed,
        // and these have been handed to the rope.
        ropeIndicators.clear();
        clearRopeObjects();
    } else if (item) {
        ropeBody1 = item;
        ropeIndicators.clear();
        ropeIndicators.push_back(
            ropeMark(objectLayer->globalToLocal(item->objectSprite->localToGlobal(item->lastClickPos))));
    }
}

// Ground clicks count only in rope mode; they give setRopeObject() a point and no item.
void Editor::checkRopeClick(display::Event* event) {
    auto* click = event ? event->as<display::MouseEvent>() : nullptr;
    if (!ropeMode || !click) return;
    setRopeObject(nullptr, -1, objectLayer->globalToLocal({click->stageX, click->stageY}));
}

// Drops a half-drawn rope with its marks and returns to normal mode. It also runs after a finished
// rope, when no marks are left in the list.
void Editor::clearRopeObjects() {
    setMode(MODE_NORMAL);
    ropeMode = false;
    ropeBody1.reset();
    ropeBody2.reset();
    for (const std::shared_ptr<display::Sprite>& mark : ropeIndicators)
        GameConst::removeClip(mark.get());
    ropeIndicators.clear();
}

// Undoes the rope and selection while the items still exist, then destroys the items, and only
// then lets go of the removed ones. Menu::destroy() comes last, after the listeners on the sprite
// and layer are off.
void Editor::destroy() {
    clearRopeObjects();
    if (back_) back_->removeEventListener(display::MouseEvent::CLICK, backClick_);
    listenKeys(false);
    clearSelection();
    for (const std::shared_ptr<EditorObject>& item : std::vector(objects))
        item->destroy();
    objects.clear();
    removed_.clear();
    if (panel) panel->destroy();
    if (objectLayer) objectLayer->removeEventListener(display::MouseEvent::MOUSE_UP, layerUp_);
    if (sprite) sprite->removeEventListener(display::MouseEvent::MOUSE_UP, artUp_);
    Menu::destroy();
}
