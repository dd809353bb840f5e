/*
 * Runs the root of the display tree: it advances frames, draws, and turns raw pointer and key
 * input into events. Pointer calls store the position, find the target, update the hover chain and
 * then dispatch. Listeners may change the tree at any point, so objects are held by shared
 * pointers during a call, kept as weak pointers between calls, and checked to be still on this
 * stage before they are used. Hover, press, focus and drag are state shared by the input methods
 * and read by the cursor queries and by buttons.
 */
#include "platform/display/Stage.h"

#include "platform/display/EventBroadcast.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"

#include <algorithm>

namespace display {
namespace {

// Empties a list when the scope ends, however it ends.
template <class List> struct ClearOnExit {
    List& list;
    ~ClearOnExit() { list.clear(); }
};
template <class List> ClearOnExit(List&) -> ClearOnExit<List>;

constexpr double CURVE_TOLERANCE = 0.25;

// Lists parents before their children, in child order.
void addTree(const DisplayObjectContainer& c, std::vector<std::shared_ptr<DisplayObject>>& out) {
    for (const auto& child : c.children()) {
        out.push_back(child);
        if (auto* sub = dynamic_cast<const DisplayObjectContainer*>(child.get())) addTree(*sub, out);
    }
}

} // namespace

Stage::Stage(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      clipboard_(std::make_shared<MemoryClipboard>()) {
    DisplayObjectContainer::setStageTree(this);
}

// The tree goes first, while the stage can still hear objects leaving it.
Stage::~Stage() {
    releaseChildren();
}

void Stage::objectLeft(DisplayObject& object) {
    // Reads focus_ directly because focus() hides objects that are no longer on the stage. The
    // object is told through focusChanged(), but no focus event is sent.
    if (focus_.lock().get() != &object) return;
    focus_.reset();
    object.focusChanged(false);
}

// Gives nullptr both for an object that was destroyed and for one that is no longer on `stage`.
template <class T> std::shared_ptr<T> Stage::alive(const std::weak_ptr<T>& w, const Stage* stage) {
    std::shared_ptr<T> p = w.lock();
    return p && p->stage() == stage ? p : nullptr;
}

// ---- frames and drawing ----

std::uint64_t Stage::addFrameHook(std::function<void()> hook) {
    const std::uint64_t id = nextHookId_++;
    if (hook) hooks_.push_back({id, std::make_shared<std::function<void()>>(std::move(hook))});
    return id;
}

// Only empties the entry. It may be called from inside a hook while advanceFrame() walks the list,
// which erases empty entries afterwards.
void Stage::removeFrameHook(std::uint64_t id) {
    for (auto& h : hooks_)
        if (h.id == id) h.fn.reset();
}

void Stage::onStage(std::vector<std::shared_ptr<DisplayObject>>& out) {
    out.clear();
    addTree(*this, out);
}

void Stage::advanceFrame() {
    // Ids grow along the list, so hooks added during this loop lie at or past the limit and wait
    // for the next frame: with a limit of 5, hook 5 does not run yet. The loop uses an index
    // because adding a hook may move the vector's storage.
    const std::uint64_t limit = nextHookId_;
    for (size_t i = 0; i < hooks_.size() && hooks_[i].id < limit; ++i) {
        auto fn = hooks_[i].fn; // held: the hook may remove itself
        if (fn) (*fn)();
    }
    std::erase_if(hooks_, [](const FrameHook& h) { return !h.fn; });

    {
        // Cleared also when a step throws: the list holds the objects (the stage among them) alive.
        ClearOnExit clear{frameObjects_};
        onStage(frameObjects_);
        // The list was taken before the first step: objects removed by an earlier step are
        // skipped, and objects added meanwhile wait for the next frame.
        for (auto& o : frameObjects_)
            if (o->stage() == this) o->stepFrame();
    }
    broadcast(Event::ENTER_FRAME);
}

void Stage::broadcast(const char* type) {
    EventBroadcast::collect(type, frameListeners_);
    // Cleared also when a listener throws, or the stage would keep itself alive through the list.
    ClearOnExit clear{frameListeners_};
    for (auto& d : frameListeners_) {
        if (d.get() != this) {
            // Listeners other than the stage are reached only if they are display objects on this
            // stage.
            auto* o = dynamic_cast<DisplayObject*>(d.get());
            if (!o || o->stage() != this) continue;
        }
        // A new event for each listener, so nothing one of them does to it carries over to the
        // next.
        Event e(type);
        d->dispatchEvent(e);
    }
}

void Stage::render(cairo_t* cr) {
    // Taken before anything is changed, so the caller's matrix becomes the base for all drawing.
    RenderContext rc = RenderContext::fromCurrent(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, width_, height_);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, ((background_ >> 16) & 0xFF) / 255.0, ((background_ >> 8) & 0xFF) / 255.0,
                         (background_ & 0xFF) / 255.0);
    cairo_paint(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    // Curves flattened to within a quarter pixel: no visible change after antialiasing, and a
    // quarter less rasterising than the default tenth.
    cairo_set_tolerance(cr, CURVE_TOLERANCE);
    const Matrix world = localMatrix();
    // A stage matrix without an inverse, such as a zero scale, leaves just the background.
    if (world.isInvertible()) draw(rc, world, 1.0);
    cairo_restore(cr);
}

// ---- pointer ----

DisplayObject* Stage::objectUnderPoint(double x, double y) {
    DisplayObject* t = targetAt(x, y);
    return t == this ? nullptr : t;
}

// Never returns nullptr: where nothing is hit, or the stage's matrix has no inverse, the target is
// the stage itself.
DisplayObject* Stage::targetAt(double x, double y) {
    auto inv = localMatrix().inverted();
    if (!inv) return this;
    DisplayObject* t = DisplayObjectContainer::mouseTarget(Matrix(*inv).transformPoint({x, y}));
    return t ? t : this;
}

void Stage::dispatchMouse(const char* type, bool bubbles, DisplayObject* target, DisplayObject* related,
                          int delta) {
    MouseEvent e(type, bubbles);
    e.stageX = mouseX_;
    e.stageY = mouseY_;
    // Worked out at dispatch, so an object moved by an earlier listener gets coordinates that fit
    // its present place.
    const Point local = target->globalToLocal({mouseX_, mouseY_});
    e.localX = local.x;
    e.localY = local.y;
    e.shiftKey = shift_;
    e.ctrlKey = ctrl_;
    e.altKey = alt_;
    e.buttonDown = buttonDown_;
    e.delta = delta;
    e.relatedObject = related;
    target->dispatchEvent(e);
}

// Compares the chain of objects under the pointer, innermost first and without the stage, with the
// previous one. Moving from an icon to a label in the same panel sends out and roll-out to the
// icon, then roll-over and over to the label; the panel is in both chains and hears no roll event
// of its own.
void Stage::updateHover(DisplayObject* target) {
    if (target == this) target = nullptr;
    std::vector<std::shared_ptr<DisplayObject>> now;
    for (DisplayObject* o = target; o && o != this; o = o->parent())
        now.push_back(o->shared());
    std::vector<std::shared_ptr<DisplayObject>> before;
    for (auto& w : hover_)
        before.push_back(w.lock());
    DisplayObject* old = before.empty() ? nullptr : before.front().get();

    // Stored before any event goes out, so listeners that ask for the hover target see the new
    // one. The chain is renewed even if the innermost object is the same, as its parents may have
    // changed.
    hover_.clear();
    for (auto& o : now)
        hover_.push_back(o);
    if (old == target) return;

    auto holds = [](const std::vector<std::shared_ptr<DisplayObject>>& chain, const DisplayObject* o) {
        return std::any_of(chain.begin(), chain.end(), [o](const auto& c) { return c.get() == o; });
    };
    // Objects that left the stage meanwhile hear nothing more from the pointer.
    DisplayObject* oldOnStage = old && old->stage() == this ? old : nullptr;
    if (oldOnStage) dispatchMouse(MouseEvent::MOUSE_OUT, true, oldOnStage, target);
    for (auto& o : before)
        if (o && o->stage() == this && !holds(now, o.get()))
            dispatchMouse(MouseEvent::ROLL_OUT, false, o.get(), target);
    // Backwards, so roll-over runs from the outermost object inwards, while roll-out above runs
    // outwards.
    for (auto it = now.rbegin(); it != now.rend(); ++it)
        if ((*it)->stage() == this && !holds(before, it->get()))
            dispatchMouse(MouseEvent::ROLL_OVER, false, it->get(), oldOnStage);
    if (target && target->stage() == this) dispatchMouse(MouseEvent::MOUSE_OVER, true, target, oldOnStage);
}

void Stage::beginDrag(Sprite& sprite, bool lockCenter, std::optional<Rectangle> bounds) {
    if (sprite.stage() != this) return;
    drag_ = Drag{sprite.shared(), lockCenter, bounds, {}};
    const DisplayObject* parent = sprite.parent();
    const Point p = parent ? parent->globalToLocal({mouseX_, mouseY_}) : Point{mouseX_, mouseY_};
    // In the parent's frame: a sprite at x = 50 grabbed at 30 has offset 20, so a pointer at 45
    // puts it at 65.
    drag_.offset = {sprite.x() - p.x, sprite.y() - p.y};
    if (lockCenter) updateDrag();
}

// nullptr ends whatever drag is going on.
void Stage::endDrag(const Sprite* sprite) {
    auto current = drag_.sprite.lock();
    if (!sprite || current.get() == sprite) drag_ = Drag{};
}

void Stage::updateDrag() {
    auto s = alive(drag_.sprite, this);
    // The drag is kept while the sprite is off the stage and goes on if it returns.
    if (!s) return;
    const DisplayObject* parent = s->parent();
    const Point p = parent ? parent->globalToLocal({mouseX_, mouseY_}) : Point{mouseX_, mouseY_};
    double x = drag_.lockCenter ? p.x : p.x + drag_.offset.x;
    double y = drag_.lockCenter ? p.y : p.y + drag_.offset.y;
    if (drag_.bounds) {
        const Rectangle& b = *drag_.bounds;
        // std::clamp needs its limits in order, and a negative width swaps them: x = 100 with
        // width -40 limits to 60..100.
        x = std::clamp(x, std::min(b.left(), b.right()), std::max(b.left(), b.right()));
        y = std::clamp(y, std::min(b.top(), b.bottom()), std::max(b.top(), b.bottom()));
    }
    s->setX(x);
    s->setY(y);
}

void Stage::movePointer(double x, double y) {
    // Coordinates that are not finite are dropped and the last position stays in force.
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    mouseX_ = x;
    mouseY_ = y;
}

void Stage::mouseMove(double x, double y) {
    movePointer(x, y);
    // Dragging comes before the target search, so the target is found with the sprite already in
    // its new place.
    updateDrag();
    // The pressed object follows the pointer even when the pointer is no longer over it.
    if (auto p = alive(pressed_, this); p && buttonDown_)
        p->pointerDragged(p->globalToLocal({mouseX_, mouseY_}));
    DisplayObject* t = targetAt(mouseX_, mouseY_);
    std::shared_ptr<DisplayObject> held = t == this ? nullptr : t->shared();
    updateHover(t);
    // The hover listeners may have taken the target off the stage.
    if (held && held->stage() != this) t = targetAt(mouseX_, mouseY_);
    dispatchMouse(MouseEvent::MOUSE_MOVE, true, t);
}

void Stage::mouseDown(double x, double y) {
    movePointer(x, y);
    updateHover(targetAt(mouseX_, mouseY_));
    // Searched again because hover listeners may have changed the tree.
    DisplayObject* t = targetAt(mouseX_, mouseY_);
    buttonDown_ = true;
    std::shared_ptr<DisplayObject> target = t == this ? nullptr : t->shared();
    pressed_ = target;
    // Tells a press on the stage from a pressed object destroyed since; pressed_ is empty in both
    // cases.
    pressedStage_ = !target;
    if (target && target->takesFocusOnPress())
        setFocus(target);
    else
        setFocus(nullptr);
    // Changing the focus runs listeners that may remove the target; then neither the press nor the
    // event is delivered, not even to the stage.
    if (target && target->stage() == this)
        target->pointerPressed(target->globalToLocal({mouseX_, mouseY_}), shift_);
    if (!target || target->stage() == this)
        dispatchMouse(MouseEvent::MOUSE_DOWN, true, target ? target.get() : this);
}

void Stage::mouseUp(double x, double y) {
    movePointer(x, y);
    updateHover(targetAt(mouseX_, mouseY_));
    DisplayObject* t = targetAt(mouseX_, mouseY_);
    std::shared_ptr<DisplayObject> target = t == this ? nullptr : t->shared();
    const bool wasDown = buttonDown_;
    // Press state is copied and cleared before anyone is told, so listeners of the release already
    // see no button down.
    std::shared_ptr<DisplayObject> pressed = pressed_.lock();
    const bool pressedStage = pressedStage_;
    buttonDown_ = false;
    pressed_.reset();
    pressedStage_ = false;
    if (pressed && pressed->stage() == this) pressed->pointerReleased();
    DisplayObject* upTarget = target && target->stage() == this ? target.get() : this;
    dispatchMouse(MouseEvent::MOUSE_UP, true, upTarget);
    // A press on the stage itself and a release there make a click on the stage too; a pressed
    // object that has gone since makes no click at all.
    const bool same = pressed ? pressed.get() == upTarget : pressedStage && upTarget == this;
    if (wasDown && same && upTarget->stage() == this) dispatchMouse(MouseEvent::CLICK, true, upTarget);
}

void Stage::mouseWheel(double x, double y, int delta) {
    movePointer(x, y);
    updateHover(targetAt(mouseX_, mouseY_));
    DisplayObject* t = targetAt(mouseX_, mouseY_);
    std::shared_ptr<DisplayObject> target = t == this ? nullptr : t->shared();
    dispatchMouse(MouseEvent::MOUSE_WHEEL, true, target ? target.get() : this, nullptr, delta);
    // Listeners hear the wheel first; the target's own handling follows if it is still on the
    // stage.
    if (target && target->stage() == this) target->wheelScrolled(delta);
}

void Stage::mouseLeave() {
    // Sends the out events that are due before the stage reports the leave. The press and the drag
    // are left as they are.
    updateHover(nullptr);
    Event e(Event::MOUSE_LEAVE);
    dispatchEvent(e);
}

DisplayObject* Stage::hoverTarget() const {
    return hover_.empty() ? nullptr : alive(hover_.front(), this).get();
}

DisplayObject* Stage::pressedTarget() const {
    return buttonDown_ ? alive(pressed_, this).get() : nullptr;
}

// One object anywhere in the hover chain is enough, so a container can ask for the hand on behalf
// of its children.
bool Stage::wantsHandCursor() const {
    for (auto& w : hover_) {
        auto o = alive(w, this);
        if (o && o->showsHandCursor()) return true;
    }
    return false;
}

bool Stage::wantsTextCursor() const {
    // The hand wins over the text cursor, and only the innermost object is asked.
    if (hover_.empty() || wantsHandCursor()) return false;
    auto o = alive(hover_.front(), this);
    return o && o->showsTextCursor();
}

// ---- keyboard and focus ----

void Stage::setFocus(std::shared_ptr<DisplayObject> object) {
    // Focusing the stage means focusing nothing.
    if (object.get() == this) object = nullptr;
    if (object && object->stage() != this) return;
    std::shared_ptr<DisplayObject> old = focus();
    if (old == object) return;
    // Set before the old object is told, so its listeners already see the new focus.
    focus_ = object;
    if (old) {
        old->focusChanged(false);
        FocusEvent out(FocusEvent::FOCUS_OUT, object.get());
        old->dispatchEvent(out);
    }
    // Checked again because listeners of the old object may have taken this one off the stage.
    if (object && object->stage() == this) {
        object->focusChanged(true);
        FocusEvent in(FocusEvent::FOCUS_IN, old.get());
        object->dispatchEvent(in);
    }
}

std::shared_ptr<DisplayObject> Stage::focus() const {
    return alive(focus_, this);
}

bool Stage::wantsTextInput() const {
    auto f = focus();
    return f && f->takesTextInput();
}

void Stage::keyDown(int keyCode, std::uint32_t charCode, bool shift, bool ctrl, bool alt) {
    // Kept for later pointer events, whose calls carry no modifier keys.
    shift_ = shift;
    ctrl_ = ctrl;
    alt_ = alt;
    std::shared_ptr<DisplayObject> f = focus();
    KeyboardEvent e(KeyboardEvent::KEY_DOWN, keyCode, charCode, shift, ctrl, alt);
    if (!f) {
        dispatchEvent(e);
        return;
    }
    f->dispatchEvent(e);
    // The object's own handling runs after its listeners, and only if they left the focus with it.
    if (focus() == f) f->keyPressed(e);
}

void Stage::keyUp(int keyCode, std::uint32_t charCode, bool shift, bool ctrl, bool alt) {
    shift_ = shift;
    ctrl_ = ctrl;
    alt_ = alt;
    std::shared_ptr<DisplayObject> f = focus();
    KeyboardEvent e(KeyboardEvent::KEY_UP, keyCode, charCode, shift, ctrl, alt);
    if (f)
        f->dispatchEvent(e);
    else
        dispatchEvent(e);
}

void Stage::textInput(const std::string& utf8) {
    std::shared_ptr<DisplayObject> f = focus();
    if (f && f->takesTextInput()) f->textTyped(utf8);
}

void Stage::activate() {
    broadcast(Event::ACTIVATE);
}

void Stage::deactivate() {
    broadcast(Event::DEACTIVATE);
}

void Stage::setClipboard(std::shared_ptr<Clipboard> clipboard) {
    // Without a clipboard from outside a new one in memory is used, so clipboard_ is never null.
    clipboard_ = clipboard ? std::move(clipboard) : std::make_shared<MemoryClipboard>();
}

} // namespace display
