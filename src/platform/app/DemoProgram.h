#pragma once
#include "platform/app/Program.h"

#include <memory>

namespace display {
class Stage;
class Sprite;
class Shape;
class TextField;
} // namespace display

namespace app {

// The display showcase: vector shapes, a text field, an input field and a button that reacts to
// the pointer, so that the window, the input and the PNG output can be seen to work.
class DemoProgram : public Program {
  public:
    DemoProgram();
    ~DemoProgram() override;
    display::Stage& stage() override { return *stage_; }
    void frame(double nowMs) override;

  private:
    void buildBackground();
    void buildShapes();
    void buildButton();
    void buildText();
    void drawButton(int state);
    void onEnterFrame();

    std::shared_ptr<display::Stage> stage_;
    std::shared_ptr<display::Sprite> spinner_;
    std::shared_ptr<display::Sprite> button_;
    std::shared_ptr<display::Shape> pointer_;
    std::shared_ptr<display::TextField> clicksLabel_;
    int frames_ = 0;
    int clicks_ = 0;
};

} // namespace app
