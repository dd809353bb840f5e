/*
 * Holds a node's children in an ordered list and passes drawing, bounds, pointer tests and stage
 * changes down to them. Index 0 is drawn first, so the last child lies on top and pointer search
 * runs from the back. Adding and removing change the list, the child's parent pointer and its
 * stage together. Stage listeners run in the middle of this and may rearrange the tree, so
 * positions are looked up or clamped again after them. Geometry goes down by multiplying each
 * child's matrix, while points go down through its inverse.
 */
#include "platform/display/DisplayObjectContainer.h"

#include "platform/display/Event.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace display {
namespace {

// The text is used only in exception messages; a null pointer and an empty name both give
// "(unnamed)".
std::string describe(const DisplayObject* o) {
    return o && !o->name().empty() ? "'" + o->name() + "'" : std::string("(unnamed)");
}

// The objects of a subtree, top-down, held alive while events run over them.
void flatten(const std::shared_ptr<DisplayObject>& o, std::vector<std::shared_ptr<DisplayObject>>& out) {
    out.push_back(o);
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(o.get()))
        for (const auto& child : c->children())
            flatten(child, out);
}

// Works from a list collected beforehand, so listeners may add, remove or move objects without
// disturbing the loop. The stage is compared again just before each dispatch, because an earlier
// listener may have taken a later object elsewhere.
void dispatchStageEvent(const std::shared_ptr<DisplayObject>& subtree, const char* type, const Stage* stage) {
    std::vector<std::shared_ptr<DisplayObject>> all;
    flatten(subtree, all);
    for (auto& o : all) {
        if (o->stage() != stage || !o->hasEventListener(type)) continue; // moved meanwhile
        Event e(type);
        o->dispatchEvent(e);
    }
}

} // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
    releaseChildren();
}

// Children can outlive the container through other shared_ptrs, so their plain parent pointer and
// stage must be cleared before the list is dropped. Unlike removeChild, this does not dispatch
// REMOVED_FROM_STAGE itself.
void DisplayObjectContainer::releaseChildren() {
    for (auto& c : children_) {
        c->parent_ = nullptr;
        c->setStageTree(nullptr);
    }
    children_.clear();
}

// Runs before anything is changed, so a refused child leaves both trees as they were. contains()
// also counts the object itself, so one test rejects adding a container to itself and to any
// descendant; such a cycle would make the recursive walks endless.
void DisplayObjectContainer::checkAddable(const std::shared_ptr<DisplayObject>& child) const {
    if (!child) throw std::invalid_argument("addChild: the child is null");
    if (dynamic_cast<const Stage*>(child.get()))
        throw std::invalid_argument("addChild: a stage cannot be a child");
    auto* asContainer = dynamic_cast<const DisplayObjectContainer*>(child.get());
    if (asContainer && asContainer->contains(this))
        throw std::invalid_argument("addChild: " + describe(child.get()) +
                                    " cannot be added into itself or its descendant");
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child) {
    checkAddable(child);
    // A child already here leaves its slot first, so the top is one lower: with three children, an
    // own child goes to index 2 and a new one to index 3.
    const int top = child->parent_ == this ? numChildren() - 1 : numChildren();
    insert(std::move(child), top);
    return children_[top];
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child,
                                                                  int index) {
    checkAddable(child);
    const int limit = child->parent_ == this ? numChildren() - 1 : numChildren();
    if (index < 0 || index > limit)
        throw std::out_of_range("addChildAt: index " + std::to_string(index) + " outside 0.." +
                                std::to_string(limit));
    insert(std::move(child), index);
    return children_[index];
}

void DisplayObjectContainer::insert(std::shared_ptr<DisplayObject> child, int index) {
    // Reordering within the same parent changes neither parent nor stage, so no stage events are
    // sent. The index counts positions after the erase: moving A in [A, B, C] to 2 gives [B, C],
    // then [B, C, A].
    if (child->parent_ == this) {
        const int from = getChildIndex(child.get());
        auto moved = children_[from];
        children_.erase(children_.begin() + from);
        children_.insert(children_.begin() + index, std::move(moved));
        return;
    }
    if (child->parent_) child->parent_->removeChild(child.get());
    // A removal listener may have put the child somewhere again.
    if (child->parent_) child->parent_->removeChild(child.get());
    // Listeners run by the removal above may have shortened this list, and inserting past its end
    // would be undefined.
    index = std::min(index, numChildren());
    child->parent_ = this;
    children_.insert(children_.begin() + index, child);
    if (stage()) {
        // The stage has to be set before the dispatch, since dispatchStageEvent skips objects
        // whose stage differs from the one passed.
        child->setStageTree(stage());
        dispatchStageEvent(child, Event::ADDED_TO_STAGE, stage());
    }
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(const DisplayObject* child) {
    const int index = indexOrThrow(child);
    // This copy keeps the child alive through the listeners and the erase, and is what the caller
    // receives.
    auto kept = children_[index];
    // Sent while the child is still attached, so listeners can read its parent and stage.
    if (stage()) dispatchStageEvent(kept, Event::REMOVED_FROM_STAGE, stage());
    // Listeners may have moved it already.
    const int now = getChildIndex(kept.get());
    if (now >= 0) detach(static_cast<size_t>(now));
    return kept;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren())
        throw std::out_of_range("removeChildAt: index " + std::to_string(index) + " outside 0.." +
                                std::to_string(numChildren() - 1));
    return removeChild(children_[index].get());
}

void DisplayObjectContainer::removeChildren() {
    while (!children_.empty())
        removeChild(children_.back().get());
}

void DisplayObjectContainer::detach(size_t index) {
    // Holds the child past the erase, which may drop the last other reference, so its fields can
    // still be written.
    auto child = children_[index];
    children_.erase(children_.begin() + static_cast<long>(index));
    child->parent_ = nullptr;
    child->setStageTree(nullptr);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index];
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

int DisplayObjectContainer::indexOrThrow(const DisplayObject* child) const {
    const int i = getChildIndex(child);
    if (i < 0) throw std::invalid_argument(describe(child) + " is not a child of " + describe(this));
    return i;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    const int from = indexOrThrow(child);
    if (index < 0 || index >= numChildren())
        throw std::out_of_range("setChildIndex: index " + std::to_string(index) + " outside 0.." +
                                std::to_string(numChildren() - 1));
    // As in insert, the index is the final position, counted with the child already taken out.
    auto moved = children_[from];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, std::move(moved));
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
    // Both lookups throw before the swap, so a stranger among the two leaves the order untouched.
    std::swap(children_[indexOrThrow(a)], children_[indexOrThrow(b)]);
}

void DisplayObjectContainer::swapChildrenAt(int i, int j) {
    if (i < 0 || j < 0 || i >= numChildren() || j >= numChildren())
        throw std::out_of_range("swapChildrenAt: index outside 0.." + std::to_string(numChildren() - 1));
    std::swap(children_[i], children_[j]);
}

void DisplayObjectContainer::bringToFront(const DisplayObject* child) {
    setChildIndex(child, numChildren() - 1);
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    // Climbs from the object to the root, so the cost follows the depth, not the number of
    // children. The object itself counts as contained; null gives false.
    for (const DisplayObject* o = object; o; o = o->parent()) {
        if (o == this) return true;
    }
    return false;
}

void DisplayObjectContainer::setStageTree(Stage* s) {
    // This object takes the new stage before its children do; null takes the whole subtree off the
    // stage.
    DisplayObject::setStageTree(s);
    for (auto& c : children_)
        c->setStageTree(s);
}

void DisplayObjectContainer::draw(RenderContext& rc, const Matrix& world, double alpha) {
    // Index loop: a child never changes the list while drawing, but stay safe if one does.
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->render(rc, world, alpha);
}

// Children that are masks draw nothing of their own: they count neither in bounds nor in hits.
void DisplayObjectContainer::collectBounds(const Matrix& toTarget, bool withStrokes,
                                           BoundsBuilder& out) const {
    // The child's matrix stands on the right, so a point goes through the child's placement first
    // and then through toTarget.
    for (const auto& c : children_)
        if (c->visible() && !c->maskedObject()) c->addBoundsTo(toTarget * c->localMatrix(), withStrokes, out);
}

raster::IntPoint DisplayObjectContainer::descendantsReach() const {
    raster::IntPoint r;
    for (const auto& c : children_) {
        if (!c->visible() || c->maskedObject()) continue;
        // Spreads add up along a branch, since an outer filter works on pixels already spread by
        // inner ones, but siblings only compete for the largest. Children reaching 4 + 3 and 5 + 0
        // give 7, not 12. The two axes are taken separately.
        const raster::IntPoint own = c->ownReach(), inner = c->descendantsReach();
        r.x = std::max(r.x, own.x + inner.x);
        r.y = std::max(r.y, own.y + inner.y);
    }
    return r;
}

bool DisplayObjectContainer::hitsContent(const Point& local) const {
    if (hitsOwnContent(local)) return true;
    for (const auto& c : children_) {
        if (!c->visible() || c->maskedObject()) continue;
        auto inv = c->localMatrix().inverted();
        // A child scaled to nothing has no inverse; no point can be taken into its frame, so it
        // cannot be hit.
        if (!inv) continue;
        const Point childLocal = Matrix(*inv).transformPoint(local);
        if (c->hitsContent(childLocal) && c->maskAllows(childLocal)) return true;
    }
    return false;
}

DisplayObject* DisplayObjectContainer::mouseTarget(const Point& local) {
    // With mouseChildren_ off the container answers for its whole content, and no descendant
    // becomes the target.
    if (!mouseChildren_) return mouseEnabled() && hitsContent(local) ? this : nullptr;
    // Goes from the topmost child down, so the first one to accept the pointer is the one seen
    // there.
    for (size_t i = children_.size(); i-- > 0;) {
        DisplayObject* c = children_[i].get();
        if (!c->visible() || c->maskedObject()) continue;
        auto inv = c->localMatrix().inverted();
        if (!inv) continue;
        const Point childLocal = Matrix(*inv).transformPoint(local);
        if (!c->maskAllows(childLocal)) continue; // masked away here
        if (c->isInteractive()) {
            // A null answer does not end the search: the pointer passes through this child to the
            // siblings below it. Interactive children are asked even when this container's own
            // mouseEnabled is off.
            if (DisplayObject* t = c->mouseTarget(childLocal)) return t;
        } else if (mouseEnabled() && c->mouseEnabled() && c->hitsContent(childLocal)) {
            // A plain shape or bitmap takes the pointer for its container, unless it was made
            // transparent to the pointer (a picture laid over the screen below it).
            return this;
        }
    }
    // The container's own content comes last, because its children are drawn over it.
    return mouseEnabled() && hitsOwnContent(local) ? this : nullptr;
}

} // namespace display
