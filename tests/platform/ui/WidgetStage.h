#pragma once
#include "platform/display/Clipboard.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"

#include <memory>
#include <string>
#include <vector>

namespace ui::test {

// The system clipboard service as the widgets reach it through the stage, recording every call.
class RecordingClipboard : public display::Clipboard {
  public:
    std::string text() const override {
        ++reads;
        return text_;
    }
    void setText(const std::string& utf8) override {
        writes.push_back(utf8);
        text_ = utf8;
    }
    mutable int reads = 0;
    std::vector<std::string> writes;

  private:
    std::string text_;
};

// A stage with a recording clipboard, the user's pointer and keys in widget coordinates, and a
// count of the events a widget raises.
struct WidgetStage {
    display::Stage stage;
    std::shared_ptr<RecordingClipboard> clipboard = std::make_shared<RecordingClipboard>();

    WidgetStage() { stage.setClipboard(clipboard); }

    template <class W> std::shared_ptr<W> add(std::shared_ptr<W> w, double x = 20, double y = 20) {
        w->setX(x);
        w->setY(y);
        stage.addChild(w);
        return w;
    }

    display::Point at(const display::DisplayObject& o, double x, double y) const {
        return o.localToGlobal({x, y});
    }
    void move(const display::DisplayObject& o, double x, double y) {
        const display::Point p = at(o, x, y);
        stage.mouseMove(p.x, p.y);
    }
    void press(const display::DisplayObject& o, double x, double y) {
        const display::Point p = at(o, x, y);
        stage.mouseMove(p.x, p.y);
        stage.mouseDown(p.x, p.y);
    }
    void release(const display::DisplayObject& o, double x, double y) {
        const display::Point p = at(o, x, y);
        stage.mouseMove(p.x, p.y);
        stage.mouseUp(p.x, p.y);
    }
    void click(const display::DisplayObject& o, double x, double y) {
        press(o, x, y);
        release(o, x, y);
    }
    void wheel(const display::DisplayObject& o, double x, double y, int delta) {
        const display::Point p = at(o, x, y);
        stage.mouseWheel(p.x, p.y, delta);
    }
    void key(int code, bool shift = false, bool ctrl = false) { stage.keyDown(code, 0, shift, ctrl, false); }
    void type(const std::string& utf8) { stage.textInput(utf8); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            stage.advanceFrame();
    }
};

// Counts the events of one type that reach a dispatcher.
struct EventCount {
    int n = 0;
    EventCount(display::EventDispatcher& d, const char* type) {
        d.addEventListener(type, [this](display::Event&) { ++n; });
    }
    EventCount(const EventCount&) = delete;
    EventCount& operator=(const EventCount&) = delete;
};

} // namespace ui::test
