#pragma once
#include "platform/display/Clipboard.h"
#include "platform/display/DisplayObjectContainer.h"

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace display {

class Sprite;

// The root of the display tree and the door of input: the window (or the headless driver) feeds it
// pointer, key, text and focus events in stage pixels, steps it once per frame and draws it.
//
// Pointer events go to the topmost interactive object under the pointer (the stage when there is
// none) and bubble up to the stage. Moving from one object to another gives MOUSE_OUT at the old
// target, ROLL_OUT at each of its ancestors that the new target is not inside (innermost first),
// ROLL_OVER at each new ancestor (outermost first) and MOUSE_OVER at the new target; roll events do
// not bubble and never reach the stage. CLICK follows MOUSE_UP when press and release hit the same
// object. A press gives the keyboard focus to a text field under it, otherwise to the stage.
//
// Key events go to the object with keyboard focus (or the stage) and bubble to the stage; an
// editable text field then acts on the key itself.
class Stage : public DisplayObjectContainer {
  public:
    explicit Stage(int width = 700, int height = 525);
    ~Stage() override;

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    std::uint32_t backgroundColor() const { return background_; }
    void setBackgroundColor(std::uint32_t rgb) { background_ = rgb & 0xFFFFFF; }

    // One frame: the frame hooks, then stepFrame() on every object on the stage, then ENTER_FRAME
    // to every listening object on the stage (the stage included), in the order they began to listen.
    void advanceFrame();
    // Hooks run first in every frame, in the order added (for timeline stepping). Returns an id.
    std::uint64_t addFrameHook(std::function<void()> hook);
    void removeFrameHook(std::uint64_t id);

    // Draws the whole tree. cr's user space is the stage's pixels (the caller may have scaled or
    // translated it); the stage clips to its rectangle and clears it to the background colour.
    void render(cairo_t* cr);

    void mouseMove(double x, double y);
    void mouseDown(double x, double y); // left button
    void mouseUp(double x, double y);
    void mouseWheel(double x, double y, int delta); // delta > 0 away from the user
    void mouseLeave();                              // the pointer left the window
    void keyDown(int keyCode, std::uint32_t charCode, bool shift, bool ctrl, bool alt);
    void keyUp(int keyCode, std::uint32_t charCode, bool shift, bool ctrl, bool alt);
    // Typed text (UTF-8) for the focused editable text field.
    void textInput(const std::string& utf8);
    // The application gained or lost the input focus: ACTIVATE / DEACTIVATE to every listener on stage.
    void activate();
    void deactivate();

    void setClipboard(std::shared_ptr<Clipboard> clipboard);
    Clipboard& clipboard() { return *clipboard_; }

    bool wantsHandCursor() const;
    bool wantsTextCursor() const;
    // Keyboard focus: nullptr (or the stage itself) gives it to the stage. An object that is not on
    // this stage is refused (focus unchanged). An object that leaves the stage loses the focus.
    void setFocus(std::shared_ptr<DisplayObject> object);
    std::shared_ptr<DisplayObject> focus() const;
    bool wantsTextInput() const;

    double mouseX() const { return mouseX_; }
    double mouseY() const { return mouseY_; }
    bool isButtonDown() const { return buttonDown_; }

    // The interactive object that a pointer at this stage point would target (nullptr: the stage).
    DisplayObject* objectUnderPoint(double x, double y);
    // The object the pointer is over as of the last pointer event (nullptr: none but the stage),
    // and the one the held button was pressed on (nullptr when the button is up).
    DisplayObject* hoverTarget() const;
    DisplayObject* pressedTarget() const;

    // Used by Sprite::startDrag and stopDrag.
    void beginDrag(Sprite& sprite, bool lockCenter, std::optional<Rectangle> bounds);
    void endDrag(const Sprite* sprite);
    // Told by each object leaving this stage.
    void objectLeft(DisplayObject& object);

  private:
    template <class T> static std::shared_ptr<T> alive(const std::weak_ptr<T>& w, const Stage* stage);
    DisplayObject* targetAt(double x, double y);
    void movePointer(double x, double y);
    void updateHover(DisplayObject* target);
    void updateDrag();
    void dispatchMouse(const char* type, bool bubbles, DisplayObject* target,
                       DisplayObject* related = nullptr, int delta = 0);
    void broadcast(const char* type);
    void onStage(std::vector<std::shared_ptr<DisplayObject>>& out);

    struct FrameHook {
        std::uint64_t id;
        std::shared_ptr<std::function<void()>> fn;
    };
    struct Drag {
        std::weak_ptr<DisplayObject> sprite;
        bool lockCenter = false;
        std::optional<Rectangle> bounds;
        Point offset;
    };

    int width_, height_;
    std::uint32_t background_ = 0xFFFFFF;
    std::shared_ptr<Clipboard> clipboard_;
    double mouseX_ = 0, mouseY_ = 0;
    bool buttonDown_ = false;
    bool shift_ = false, ctrl_ = false, alt_ = false;
    std::vector<std::weak_ptr<DisplayObject>> hover_; // the target under the pointer, then its ancestors
    std::weak_ptr<DisplayObject> pressed_;            // the target of the last press while held
    bool pressedStage_ = false;                       // that press hit the stage itself
    std::weak_ptr<DisplayObject> focus_;
    Drag drag_;
    std::vector<FrameHook> hooks_;
    std::uint64_t nextHookId_ = 1;
    // Reused every frame, so stepping and broadcasting allocate nothing once warm.
    std::vector<std::shared_ptr<DisplayObject>> frameObjects_;
    std::vector<std::shared_ptr<EventDispatcher>> frameListeners_;
};

} // namespace display
