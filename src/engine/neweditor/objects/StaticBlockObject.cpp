/*
 * Builds, edits and saves terrain blocks that live in two display trees at once: an art node in
 * the item layer and a twin node in the terrain mask. Each node holds one container per shape, and
 * each container holds one scaled rectangle. The block's turn is on its sprite, a shape's offset
 * and angle are relative to the block, and syncMask carries the block's pose over to the mask node
 * after a change. Loading, copying and breaking all go through the DBLOCK element, while uniting
 * moves the live containers from one block to another.
 */
#include "engine/neweditor/objects/StaticBlockObject.h"

#include "art/Library.h"
#include "engine/GameConst.h"
#include "engine/level/LevelVocabulary.h"
#include "engine/neweditor/Editor.h"
#include "engine/neweditor/EditorPanel.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/xml/Element.h"

#include <cmath>
#include <numbers>

namespace {

constexpr const char* SCALE_HANDLE_ART = "ScaleIndicator";

// A new node where `art` stood in its parent, at its position, holding a container at (0, 0) that
// holds the art at (0, 0) with its own rotation and scales.
std::shared_ptr<display::Sprite> wrapInNode(const std::shared_ptr<display::Sprite>& art) {
    auto node = std::make_shared<display::Sprite>();
    auto container = std::make_shared<display::Sprite>();
    node->setX(art->x());
    node->setY(art->y());
    display::DisplayObjectContainer* parent = art->parent();
    // The slot is noted before the art leaves, so the node takes the same depth among its
    // siblings. The -1 for art without a parent is not used.
    const int index = parent ? parent->getChildIndex(art.get()) : -1;
    art->removeFromParent();
    art->setX(0);
    art->setY(0);
    container->addChild(art);
    node->addChild(container);
    if (parent) parent->addChildAt(node, index);
    return node;
}

// The child at that index must be a Sprite, since the cast is unchecked. The constructor asks for
// index 0, the container wrapInNode has just added.
std::shared_ptr<display::Sprite> containerIn(display::Sprite& node, int index) {
    return std::static_pointer_cast<display::Sprite>(node.getChildAt(index));
}

// Turning (10, 0) by 90 degrees gives (0, 10).
display::Point turned(double x, double y, double degrees) {
    const double r = degrees * std::numbers::pi / 180;
    return {x * std::cos(r) - y * std::sin(r), x * std::sin(r) + y * std::cos(r)};
}

// A rectangle of `art` sized w x h (its scales carry the size), and its twin in the terrain mask.
struct RectanglePair {
    std::shared_ptr<display::Sprite> art, mask;
    double scaleX = 1, scaleY = 1;
};

// Two sprites are made because a display object can have just one parent. The size is measured in
// the art's own coordinates, so art 50 wide asked to be 200 wide gets scale 4; art with no extent
// keeps scale 1 instead of dividing by zero.
RectanglePair rectangles(const std::string& art, double width, double height) {
    RectanglePair pair;
    pair.art = art::Library::instance().createSprite(art);
    pair.mask = art::Library::instance().createSprite(art);
    const display::Rectangle own = pair.art->getRect(pair.art.get());
    pair.scaleX = own.width > 0 ? width / own.width : 1;
    pair.scaleY = own.height > 0 ? height / own.height : 1;
    for (display::Sprite* s : {pair.art.get(), pair.mask.get()}) {
        s->setScaleX(pair.scaleX);
        s->setScaleY(pair.scaleY);
    }
    return pair;
}

// Places both rectangles at (x, y) turned by `rotation`, in the item layer and the terrain mask.
void place(RectanglePair& pair, Editor& editor, double x, double y, double rotation) {
    for (display::Sprite* s : {pair.art.get(), pair.mask.get()}) {
        s->setX(x);
        s->setY(y);
        s->setRotation(rotation);
    }
    editor.objectLayer->addChild(pair.art);
    editor.staticMask->addChild(pair.mask);
}

} // namespace

// wrapInNode moves the art to (0, 0) but leaves its scales, so they can still be read here for the
// first shape. `art` is passed on without a move for the same reason.
StaticBlockObject::StaticBlockObject(std::shared_ptr<display::Sprite> art, std::string elementName,
                                     std::shared_ptr<display::Sprite> maskArt, std::string blockType)
    : EditorObject(wrapInNode(art), std::move(elementName)), type(std::move(blockType)) {
    maskSprite = wrapInNode(maskArt);
    objectSprite->setAlpha(0);
    addShape(containerIn(*objectSprite, 0), containerIn(*maskSprite, 0), 0, 0, art->scaleX(), art->scaleY());
    // The size that goes with the shape's initial scales; scaleByHandle measures the pointer
    // against it.
    startWidth = art->width();
    startHeight = art->height();

    scaleIndicator = art::Library::instance().createSprite(SCALE_HANDLE_ART);
    scaleIndicator->setButtonMode(true);
    const display::Rectangle box = objectSprite->getRect(sprite.get());
    scaleIndicator->setX(box.width / 2);
    scaleIndicator->setY(-box.height / 2);
    sprite->addChild(scaleIndicator);
    // The listeners capture `this`, so destroy removes them by the ids kept here.
    scaleDown_ = scaleIndicator->addEventListener(display::MouseEvent::MOUSE_DOWN,
                                                  [this](display::Event&) { enableScaling(); });
    scaleUp_ = scaleIndicator->addEventListener(display::MouseEvent::MOUSE_UP,
                                                [this](display::Event&) { disableScaling(); });
    // Every shape picks the block.
    objectSprite->setMouseEnabled(true);
    syncMask();
}

// The scales given here become the shape's initial ones, the base that a later pull of the handle
// multiplies.
void StaticBlockObject::addShape(std::shared_ptr<display::Sprite> container,
                                 std::shared_ptr<display::Sprite> maskContainer, double x, double y, double scaleX,
                                 double scaleY) {
    BlockShape shape(std::move(container), std::move(maskContainer));
    shape.setOffset(x, y);
    shape.setScale(scaleX, scaleY);
    shape.initScaleX = scaleX;
    shape.initScaleY = scaleY;
    shapes.push_back(std::move(shape));
    // Only a block of one shape is scaled by its handle.
    if (shapes.size() >= 2 && scaleIndicator) {
        scaleIndicator->setVisible(false);
        scaleIndicator->setMouseEnabled(false);
        // A pull that is under way ends too, as the handle can no longer be used.
        isScaling = false;
    }
}

void StaticBlockObject::addShapeAtPos(std::shared_ptr<display::Sprite> art, std::shared_ptr<display::Sprite> maskArt,
                                      double x, double y, double angle, double scaleX, double scaleY) {
    // The angle goes on the container and the scales stay with the rectangle, so a turned shape is
    // still sized along its own sides. The container's position is left to addShape.
    auto wrap = [angle](const std::shared_ptr<display::Sprite>& rect, display::Sprite& node) {
        auto container = std::make_shared<display::Sprite>();
        rect->removeFromParent();
        rect->setX(0);
        rect->setY(0);
        rect->setRotation(0);
        container->setRotation(angle);
        container->addChild(rect);
        node.addChild(container);
        return container;
    };
    auto container = wrap(art, *objectSprite);
    auto maskContainer = wrap(maskArt, *maskSprite);
    addShape(container, maskContainer, x, y, scaleX, scaleY);
}

std::shared_ptr<StaticBlockObject> StaticBlockObject::fromElement(const xml::Element& e, int id) {
    Editor* editor = Editor::instance;
    const std::vector<const xml::Element*> fixtures = e.childrenNamed("FIXTURE");
    if (!editor || fixtures.empty()) return nullptr;
    const LevelVocabulary::Kind& block = LevelVocabulary::kind("DBLOCK");
    const LevelVocabulary::Kind& fixture = LevelVocabulary::kind("FIXTURE");
    const double x = block["x"].number(e), y = block["y"].number(e), angle = block["angle"].number(e);
    const std::string blockType = block["type"].text(e);

    const xml::Element& first = *fixtures.front();
    // The constructor needs one rectangle to start from, so the first fixture makes the block and
    // the others are added to it. The fixture's angle is set on the art before it is wrapped, the
    // block's angle on the sprite afterwards.
    RectanglePair pair = rectangles(BUILT_ART, fixture["width"].number(first), fixture["height"].number(first));
    place(pair, *editor, x + fixture["x"].number(first), y + fixture["y"].number(first), fixture["angle"].number(first));
    auto item = std::dynamic_pointer_cast<StaticBlockObject>(editor->addObject(pair.art, "DBLOCK", pair.mask, id, blockType));
    item->sprite->setRotation(angle);

    // Either art ends up at the wanted size, because rectangles() divides by the art's own extent.
    const std::string further = blockType == "GLASS" ? BUILT_ART : PALETTE_ART;
    for (std::size_t i = 1; i < fixtures.size(); ++i) {
        const xml::Element& f = *fixtures[i];
        RectanglePair more = rectangles(further, fixture["width"].number(f), fixture["height"].number(f));
        item->addShapeAtPos(more.art, more.mask, fixture["x"].number(f), fixture["y"].number(f),
                            fixture["angle"].number(f), more.scaleX, more.scaleY);
    }
    // The constructor synced the mask before the sprite was turned, so the final angle has to be
    // carried over here.
    item->syncMask();
    return item;
}

// The copy is rebuilt from this block's element with a fresh id. `dragable` is set by hand because
// fromElement does not read the drag flag. Without an editor or any shapes the result is null.
std::shared_ptr<EditorObject> StaticBlockObject::copyObject() {
    std::shared_ptr<StaticBlockObject> copy = fromElement(toXML());
    if (copy) copy->dragable = dragable;
    return copy;
}

namespace {

// Adding up the rotations gives the stage angle as long as no parent is mirrored or unevenly
// scaled.
double rotationOnStage(const display::DisplayObject* o) {
    double r = 0;
    for (; o; o = o->parent())
        r += o->rotation();
    return r;
}

// Moves `container` into `node` with the same pose on the stage; returns its new position.
display::Point moveInto(const std::shared_ptr<display::Sprite>& container, display::Sprite& node) {
    // Position and angle are both read before the container leaves its parent, since both depend
    // on the whole chain of parents. A container at 50 degrees on the stage gets 30 inside a node
    // that stands at 20.
    const display::Point global = container->localToGlobal({0, 0});
    const double rotation = rotationOnStage(container.get()) - rotationOnStage(&node);
    container->removeFromParent();
    const display::Point there = node.globalToLocal(global);
    container->setX(there.x);
    container->setY(there.y);
    container->setRotation(rotation);
    node.addChild(container);
    return there;
}

} // namespace

void StaticBlockObject::addShapeFromObject(StaticBlockObject& other) {
    if (&other == this || !objectSprite || !maskSprite) return;
    // Art and mask containers are moved separately, each by its own stage pose. Both mask nodes
    // must therefore match their art nodes first, or the mask shape would be taken from an
    // outdated place.
    syncMask();
    other.syncMask();
    // The list is taken out of `other` first, so it no longer refers to containers that now belong
    // to this block.
    std::vector<BlockShape> taken = std::move(other.shapes);
    other.shapes.clear();
    for (BlockShape& shape : taken) {
        const display::Point at = moveInto(shape.spriteContainer, *objectSprite);
        moveInto(shape.maskContainer, *maskSprite);
        // The shape's present scales become its initial ones here, and the art's new offset serves
        // for the mask twin as well.
        addShape(shape.spriteContainer, shape.maskContainer, at.x, at.y, shape.sprite->scaleX(), shape.sprite->scaleY());
    }
}

// The element is a snapshot, so the pieces can be made while the old block still stands. Does
// nothing without an editor or after the block is destroyed.
void StaticBlockObject::breakShape() {
    Editor* editor = Editor::instance;
    if (!editor || isDestroyed) return;
    const xml::Element e = toXML();
    const LevelVocabulary::Kind& block = LevelVocabulary::kind("DBLOCK");
    const LevelVocabulary::Kind& fixture = LevelVocabulary::kind("FIXTURE");
    const double x = block["x"].number(e), y = block["y"].number(e), r = block["angle"].number(e);
    for (const xml::Element* f : e.childrenNamed("FIXTURE")) {
        RectanglePair pair = rectangles(BUILT_ART, fixture["width"].number(*f), fixture["height"].number(*f));
        // Fixture offsets are relative to the turned block, so they are turned before being added.
        // For a block at (100, 100) turned by 90, a fixture at (20, 0) becomes a piece at (100,
        // 120).
        const display::Point offset = turned(fixture["x"].number(*f), fixture["y"].number(*f), r);
        place(pair, *editor, x + offset.x, y + offset.y, 0);
        std::shared_ptr<EditorObject> piece = editor->addObject(pair.art, "DBLOCK", pair.mask, -1, type);
        // Block and fixture angles are added on the piece's sprite, which is why its rectangles
        // were placed unturned. The mask then needs another sync, as the one in the constructor
        // saw no turn.
        piece->sprite->setRotation(r + fixture["angle"].number(*f));
        if (auto b = std::dynamic_pointer_cast<StaticBlockObject>(piece)) b->syncMask();
    }
    // Removed last, because the loop still reads this block's `type`. shared_from_this requires
    // the block to be owned by a shared pointer.
    editor->removeObject(shared_from_this());
}

void StaticBlockObject::select() {
    // No outline: the block shows as ground; its handles show that it is selected.
    turnMouseIn();
    showMotorInPanel();
    if (panel) {
        panel->breakButton->setEnabled(true);
        panel->dragBox->setSelected(dragable);
    }
}

void StaticBlockObject::unselect() {
    EditorObject::unselect();
    if (panel) panel->breakButton->setEnabled(false);
}

void StaticBlockObject::update() {
    EditorObject::update();
    if (!sprite) return;
    // Scaling comes before the sync, so the mask is placed from the state this update ends with.
    if (isScaling) scaleByHandle();
    syncMask();
}

// The two nodes have different parents, so the position goes through stage coordinates. The angle
// is copied straight from the sprite, which fits while the parents are not turned against each
// other. A mask node that has left its parent is skipped.
void StaticBlockObject::syncMask() {
    if (!sprite || !maskSprite || !maskSprite->parent()) return;
    const display::Point origin = objectSprite->localToGlobal({0, 0});
    const display::Point there = maskSprite->parent()->globalToLocal(origin);
    maskSprite->setX(there.x);
    maskSprite->setY(there.y);
    maskSprite->setRotation(sprite->rotation());
}

void StaticBlockObject::scaleByHandle() {
    const display::Stage* stage = sprite->stage();
    if (!stage || shapes.empty() || startWidth == 0 || startHeight == 0) return;
    const display::Point origin = sprite->localToGlobal({0, 0});
    // The pointer's offset is turned back by the block's angle, so it is measured along the
    // block's own sides.
    const display::Point local = turned(stage->mouseX() - origin.x, stage->mouseY() - origin.y, -sprite->rotation());
    // The block is centred, so the pointer marks half the size: with startWidth 100 and the
    // pointer 75 from the centre the factor is 2 * 75 / 100 = 1.5, and the edge of the 150 wide
    // block lies under the pointer.
    const double fx = 2 * local.x / startWidth;
    const double fy = 2 * local.y / startHeight;
    for (BlockShape& shape : shapes)
        shape.setScale(shape.initScaleX * fx, shape.initScaleY * fy);
    placeHandles(fx > 0 ? 1 : -1, fy > 0 ? -1 : 1);
}

// The signs pick the corner, as the box's own width and height carry none. The scale handle takes
// the pointer's corner and the rotate handle the one with the same x and opposite y, so they don't
// overlap. For fx > 0 and fy > 0 the scale handle is at (+w/2, +h/2).
void StaticBlockObject::placeHandles(double hx, double vy) {
    const display::Rectangle box = objectSprite->getRect(sprite.get());
    if (rotateIndicator) {
        rotateIndicator->setX(hx * box.width / 2);
        rotateIndicator->setY(vy * box.height / 2);
    }
    scaleIndicator->setX(hx * box.width / 2);
    scaleIndicator->setY(-vy * box.height / 2);
}

void StaticBlockObject::onEscPress() {
    EditorObject::onEscPress();
    isScaling = false;
}

void StaticBlockObject::onMouseUpGlobal() {
    EditorObject::onMouseUpGlobal();
    // The handle's own MOUSE_UP misses a button released away from it, so scaling is ended here as
    // well.
    isScaling = false;
}

void StaticBlockObject::takePanelFlag(std::string_view control, bool value) {
    if (control == "drag") dragable = value;
}

void StaticBlockObject::destroy() {
    // The mask node is not a child of the block's sprite, so it has to be taken out separately.
    GameConst::removeClip(maskSprite.get());
    if (scaleIndicator) {
        scaleIndicator->removeEventListener(display::MouseEvent::MOUSE_DOWN, scaleDown_);
        scaleIndicator->removeEventListener(display::MouseEvent::MOUSE_UP, scaleUp_);
    }
    EditorObject::destroy();
}

ItemElement StaticBlockObject::element() const {
    ItemElement e = EditorObject::element();
    const display::Rectangle box = objectSprite ? objectSprite->getRect(sprite.get()) : display::Rectangle{};
    // The box is measured in the sprite's coordinates, so the block's turn does not widen it.
    // fromElement takes sizes from the FIXTURE children and not from this width and height.
    e.number("width", box.width).flag("drag", dragable).number("height", box.height).text("type", type);
    for (const BlockShape& shape : shapes) {
        ItemElement f("FIXTURE");
        f.number("width", shape.width()).number("height", shape.height());
        f.number("x", shape.spriteContainer->x()).number("y", shape.spriteContainer->y());
        f.number("angle", shape.angle());
        e.child(f.element());
    }
    return e;
}
