/*
 * Builds a fixed 700 by 525 scene in the constructor, backdrop first and pointer ring last, and
 * from then on changes it through listeners. The per-frame listener turns the star and moves the
 * ring; the button's listeners redraw its face and count clicks. They use members set up by the
 * build methods, so the building must be done before the first event arrives.
 */
#include "platform/app/DemoProgram.h"

#include "platform/display/Event.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include <cmath>
#include <numbers>

namespace app {
namespace {

constexpr std::uint32_t OUTLINE = 0x2B1B33;

// Traces a star around the origin, with r1 on even steps and r2 on odd ones, starting straight up
// because y grows downwards. With 46, 20 and 5 the step is 36 degrees: the first point is (0,
// -46), the second about (11.8, -16.2). The loop runs to points * 2 inclusive, so the last point
// falls on the first and closes the outline.
void star(display::Graphics& g, double r1, double r2, int points) {
    for (int i = 0; i <= points * 2; ++i) {
        double a = i * std::numbers::pi / points - std::numbers::pi / 2;
        double r = i % 2 ? r2 : r1;
        if (i == 0) g.moveTo(r * std::cos(a), r * std::sin(a));
        else g.lineTo(r * std::cos(a), r * std::sin(a));
    }
}

} // namespace

DemoProgram::DemoProgram() : stage_(std::make_shared<display::Stage>(700, 525)) {
    stage_->setBackgroundColor(0x1F2A4A);
    buildBackground();
    buildShapes();
    buildButton();
    buildText();
    pointer_ = std::make_shared<display::Shape>();
    pointer_->graphics().lineStyle(2, 0xFFFFFF, 0.8);
    pointer_->graphics().drawCircle(0, 0, 6);
    stage_->addChild(pointer_);
    // Registered last, once spinner_ and pointer_ exist, because the listener uses both without a
    // null test. It captures this, so it must not run after the program is gone.
    stage_->addEventListener(display::Event::ENTER_FRAME, [this](display::Event&) { onEnterFrame(); });
}

DemoProgram::~DemoProgram() = default;

// The motion comes from the ENTER_FRAME listener, so the time is not used here and the animation
// counts frames, not milliseconds.
void DemoProgram::frame(double) {}

void DemoProgram::buildBackground() {
    auto back = std::make_shared<display::Shape>();
    auto& g = back->graphics();
    display::Matrix box;
    // The quarter turn makes the gradient run down the stage instead of across it, ending in the
    // stage's own background colour.
    box.createGradientBox(700, 525, std::numbers::pi / 2, 0, 0);
    g.beginGradientFill(display::GradientType::Linear, {0x3A3566, 0x1F2A4A}, {1, 1}, {0, 255}, box);
    g.drawRect(0, 0, 700, 525);
    g.endFill();
    // Rolling hills along the bottom.
    g.lineStyle(2, OUTLINE);
    g.beginFill(0x6CC24A);
    g.moveTo(0, 440);
    g.curveTo(120, 380, 240, 430);
    g.curveTo(380, 480, 520, 410);
    g.curveTo(620, 370, 700, 420);
    // These two lines take the path down the right side and along the bottom edge, so the fill
    // covers the area under the curves rather than a strip cut off by a straight line.
    g.lineTo(700, 525);
    g.lineTo(0, 525);
    g.endFill();
    stage_->addChild(back);
}

void DemoProgram::buildShapes() {
    auto blob = std::make_shared<display::Shape>();
    auto& g = blob->graphics();
    display::Matrix m;
    // The box spans -60 to 60 on both axes, the same square as the circle of radius 60, so the
    // gradient is centred on the body.
    m.createGradientBox(120, 120, 0, -60, -60);
    g.lineStyle(3, OUTLINE);
    g.beginGradientFill(display::GradientType::Radial, {0x9BE86A, 0x4FA82A}, {1, 1}, {0, 255}, m, -0.4);
    g.drawCircle(0, 0, 60);
    g.endFill();
    g.lineStyle();
    g.beginFill(0xFFFFFF, 0.35);
    g.drawEllipse(-38, -45, 40, 24);
    g.endFill();
    g.lineStyle(2, OUTLINE);
    g.beginFill(0xFFFFFF);
    g.drawCircle(-20, -10, 14);
    g.drawCircle(20, -10, 14);
    g.endFill();
    g.beginFill(0x1E1428);
    g.drawCircle(-17, -8, 6);
    g.drawCircle(23, -8, 6);
    g.endFill();
    g.beginFill(0x8C1F3A);
    g.moveTo(-28, 18);
    // The mouth is the gap between two curves with the same ends. At the middle the lower one
    // reaches y 34 (half of 18 plus half of 50) and the upper one y 23.
    g.curveTo(0, 50, 28, 18);
    g.curveTo(0, 28, -28, 18);
    g.endFill();
    blob->setX(140);
    blob->setY(300);
    stage_->addChild(blob);

    auto panel = std::make_shared<display::Shape>();
    panel->graphics().lineStyle(2, OUTLINE);
    panel->graphics().beginFill(0xFFF3D6, 0.9);
    panel->graphics().drawRoundRect(0, 0, 300, 210, 24);
    panel->graphics().endFill();
    panel->setX(370);
    panel->setY(40);
    stage_->addChild(panel);

    spinner_ = std::make_shared<display::Sprite>();
    auto& s = spinner_->graphics();
    s.lineStyle(3, OUTLINE);
    s.beginFill(0xFFD21F);
    star(s, 46, 20, 5);
    s.endFill();
    spinner_->setX(140);
    spinner_->setY(110);
    stage_->addChild(spinner_);
}

// Redraws the button's face for state 0 (at rest), 1 (pointer over) or 2 (pressed). The state
// indexes fills directly, so other values are out of bounds. The old drawing is cleared first,
// otherwise each pointer event would add another face on top of the last.
void DemoProgram::drawButton(int state) {
    static constexpr std::uint32_t fills[] = {0xFF7A3D, 0xFF9F5C, 0xD95A22};
    auto& g = button_->graphics();
    g.clear();
    g.lineStyle(3, OUTLINE);
    g.beginFill(fills[state]);
    g.drawRoundRect(-90, -28, 180, 56, 28);
    g.endFill();
    g.lineStyle();
    g.beginFill(0xFFFFFF, 0.3);
    g.drawRoundRect(-80, -24, 160, 20, 18);
    g.endFill();
}

void DemoProgram::buildButton() {
    button_ = std::make_shared<display::Sprite>();
    button_->setButtonMode(true);
    button_->setX(520);
    button_->setY(320);
    drawButton(0);
    auto label = std::make_shared<display::TextField>();
    label->setDefaultFormat(display::TextFormat{.font = "Comfortaa", .size = 22, .color = 0xFFFFFF, .bold = true,
                                                .align = display::TextAlign::Center});
    label->setText("Press me");
    label->setWidth(180);
    label->setHeight(34);
    label->setX(-90);
    label->setY(-16);
    label->setSelectable(false);
    // Keeps the text from taking the pointer events meant for the button beneath it.
    label->setMouseEnabled(false);
    button_->addChild(label);
    using display::MouseEvent;
    button_->addEventListener(MouseEvent::ROLL_OVER, [this](display::Event&) { drawButton(1); });
    button_->addEventListener(MouseEvent::ROLL_OUT, [this](display::Event&) { drawButton(0); });
    button_->addEventListener(MouseEvent::MOUSE_DOWN, [this](display::Event&) { drawButton(2); });
    // After a release the pointer is still over the button, so it goes back to the hover face, not
    // the resting one.
    button_->addEventListener(MouseEvent::MOUSE_UP, [this](display::Event&) { drawButton(1); });
    // clicksLabel_ is still null at this point; buildText creates it later. The listener reads the
    // member only when a click comes, so the order holds.
    button_->addEventListener(MouseEvent::CLICK, [this](display::Event&) {
        ++clicks_;
        clicksLabel_->setText("Clicks: " + std::to_string(clicks_));
    });
    stage_->addChild(button_);
}

void DemoProgram::buildText() {
    auto title = std::make_shared<display::TextField>();
    title->setDefaultFormat(display::TextFormat{.font = "Comfortaa", .size = 17, .color = 0x3A2A40, .bold = true});
    title->setText("Guzzlewump display showcase");
    title->setX(380);
    title->setY(52);
    title->setWidth(285);
    title->setHeight(30);
    stage_->addChild(title);

    auto body = std::make_shared<display::TextField>();
    body->setDefaultFormat(display::TextFormat{.font = "Comfortaa", .size = 14, .color = 0x3A2A40});
    body->setMultiline(true);
    body->setWordWrap(true);
    body->setText("Shapes, gradients and text drawn with Cairo and Pango. Type in the field below; "
                  "select with the mouse or Shift and the arrows. Привет!");
    body->setX(385);
    body->setY(86);
    body->setWidth(275);
    body->setHeight(80);
    stage_->addChild(body);

    auto input = std::make_shared<display::TextField>();
    input->setType(display::TextFieldType::Input);
    input->setDefaultFormat(display::TextFormat{.font = "Comfortaa", .size = 16, .color = 0x1E1428});
    input->setBorder(true);
    input->setBackground(true);
    input->setBackgroundColor(0xFFFFFF);
    input->setText("Edit me");
    input->setX(385);
    input->setY(180);
    input->setWidth(270);
    input->setHeight(28);
    stage_->addChild(input);

    clicksLabel_ = std::make_shared<display::TextField>();
    clicksLabel_->setDefaultFormat(display::TextFormat{.font = "Comfortaa", .size = 18, .color = 0xFFFFFF});
    clicksLabel_->setText("Clicks: 0");
    clicksLabel_->setX(450);
    clicksLabel_->setY(370);
    clicksLabel_->setWidth(140);
    clicksLabel_->setHeight(28);
    stage_->addChild(clicksLabel_);
}

// Works out the pose from the frame count instead of adding to the last pose, so rounding errors
// do not build up. Frame 10 gives rotation 40 and scale 1 + 0.08 * sin(2), about 1.073; the scale
// stays between 0.92 and 1.08.
void DemoProgram::onEnterFrame() {
    ++frames_;
    spinner_->setRotation(frames_ * 4.0);
    double s = 1 + 0.08 * std::sin(frames_ * 0.2);
    spinner_->setScaleX(s);
    spinner_->setScaleY(s);
    pointer_->setX(stage_->mouseX());
    pointer_->setY(stage_->mouseY());
}

} // namespace app
