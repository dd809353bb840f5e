/*
 * Ties two items with a line through a row of marks. Each end is stored as a point on its item and
 * turned back into a layer position on update, so the rope follows when an item moves or turns.
 * While a mark is dragged the flow is reversed and the stored points are read from the marks. The
 * rope and its items point at each other, so create makes both links and destroy undoes them.
 */
#include "engine/neweditor/objects/RopeObject.h"

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

std::shared_ptr<RopeObject> RopeObject::create(std::shared_ptr<EditorObject> a, std::shared_ptr<EditorObject> b,
                                               const std::string& element, const std::string& ropeType,
                                               std::vector<std::shared_ptr<display::Sprite>> nodes) {
    // The linking waits until the rope is built, because addRope takes a shared pointer and none
    // exists inside the constructor.
    auto rope = std::make_shared<RopeObject>(a, b, element, ropeType, std::move(nodes));
    a->addRope(rope);
    b->addRope(rope);
    return rope;
}

std::uint32_t RopeObject::colorOf(const std::string& type) {
    if (type == "METAL") return 0xFFFFFF;
    if (type == "FIRE") return 0xFF6600;
    // Other types, METAL2 among them, are drawn black.
    return 0x000000;
}

// color_ is worked out from the member `type`, which is declared before it and so already filled;
// ropeType has been moved from by then.
RopeObject::RopeObject(std::shared_ptr<EditorObject> a, std::shared_ptr<EditorObject> b, std::string element,
                       std::string ropeType, std::vector<std::shared_ptr<display::Sprite>> marks)
    : ConnectorItem(std::move(element)), object1(std::move(a)), object2(std::move(b)),
      type(std::move(ropeType)), nodes(std::move(marks)), color_(colorOf(type)) {
    for (const std::shared_ptr<display::Sprite>& node : nodes) {
        // The stage position is read while the node still has its old parent, then converted into
        // the rope sprite's coordinates, so the node does not jump when it changes parent.
        const display::Point global = node->localToGlobal({0, 0});
        node->removeFromParent();
        sprite->addChild(node);
        const display::Point there = sprite->globalToLocal(global);
        node->setX(there.x);
        node->setY(there.y);
        listenToMark(node);
    }
    if (!nodes.empty()) {
        startSprite = nodes.front();
        endSprite = nodes.back();
        pos1 = onItem(*object1, *startSprite);
        pos2 = onItem(*object2, *endSprite);
    }
    draw();
}

void RopeObject::update() {
    // startSprite is null for a rope made without nodes.
    if (isDestroyed || !startSprite || !object1 || !object2) return;
    if (isIndicatorDragging) {
        pos1 = onItem(*object1, *startSprite);
        pos2 = onItem(*object2, *endSprite);
    }
    putAt(*startSprite, onLayer(*object1, pos1));
    putAt(*endSprite, onLayer(*object2, pos2));
    draw();
}

void RopeObject::draw() {
    if (!sprite || nodes.empty()) return;
    display::Graphics& g = sprite->graphics();
    g.clear();
    g.lineStyle(LINE_WIDTH, color_, LINE_ALPHA);
    g.moveTo(nodes.front()->x(), nodes.front()->y());
    for (std::size_t i = 1; i < nodes.size(); ++i)
        g.lineTo(nodes[i]->x(), nodes[i]->y());
}

void RopeObject::destroy() {
    if (isDestroyed) return;
    // The braces copy both pointers, so the items live through the loop. It has to run before the
    // resets below, which drop the rope's hold on them.
    for (const std::shared_ptr<EditorObject>& item : {object1, object2})
        if (item) item->removeRope(this);
    ConnectorItem::destroy();
    object1.reset();
    object2.reset();
}

ItemElement RopeObject::element() const {
    ItemElement e("ROPE");
    e.text("object1", std::to_string(object1->getId())).text("object2", std::to_string(object2->getId()));
    e.text("type", type);
    // The ends where their items hold them now, the free nodes where they stand.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // With three nodes, index 0 comes from object1, 1 from the mark itself and 2 from object2.
        // Both items must still be set, so this cannot run after destroy.
        const display::Point at = i == 0                  ? onLayer(*object1, pos1)
                                  : i + 1 == nodes.size() ? onLayer(*object2, pos2)
                                                          : where(*nodes[i]);
        ItemElement n("NODE");
        n.number("x", at.x).number("y", at.y);
        e.child(n.element());
    }
    return e;
}
