/*
 * Drives a button with synthetic pointer calls on a small stage and checks its state, the colour
 * drawn, the click count and the hand cursor. The fixture puts the button at (10, 10), so its 20
 * by 10 looks cover x 10..30 and y 10..20. Each look has its own fill colour, which lets one
 * sampled pixel tell which look is drawn. Tests move the pointer first and then read the state,
 * because the state follows from those calls.
 */
#include "StageImage.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

namespace display {
namespace {

using test::StageImage;

std::shared_ptr<Shape> look(std::uint32_t color, double w = 20, double h = 10) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(color);
    s->graphics().drawRect(0, 0, w, h);
    return s;
}

struct ButtonOnStage : ::testing::Test {
    Stage stage{60, 40};
    // Up is red, over green and down blue; the fourth shape is the hit area, which decides where
    // the pointer counts.
    std::shared_ptr<SimpleButton> button =
        std::make_shared<SimpleButton>(look(0xFF0000), look(0x00FF00), look(0x0000FF), look(0, 20, 10));
    void SetUp() override {
        button->setX(10);
        button->setY(10);
        stage.addChild(button);
    }
    // Renders a new frame on every call, so the colour belongs to the state at that moment. Pixel
    // (15, 15) lies 5 units inside the button both ways, clear of its edges.
    std::uint32_t shown() {
        StageImage img(stage);
        return img.rgb(15, 15);
    }
};

TEST_F(ButtonOnStage, LooksFollowThePointer) {
    int clicks = 0;
    button->addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicks; });
    EXPECT_EQ(button->currentState(), SimpleButton::State::Up);
    EXPECT_EQ(shown(), 0xFF0000u);
    stage.mouseMove(15, 15);
    EXPECT_EQ(button->currentState(), SimpleButton::State::Over);
    EXPECT_EQ(shown(), 0x00FF00u);
    EXPECT_TRUE(stage.wantsHandCursor());
    stage.mouseDown(15, 15);
    EXPECT_EQ(button->currentState(), SimpleButton::State::Down);
    EXPECT_EQ(shown(), 0x0000FFu);
    stage.mouseMove(50, 35); // dragged off while held
    EXPECT_EQ(button->currentState(), SimpleButton::State::Up);
    stage.mouseMove(15, 15); // and back
    EXPECT_EQ(button->currentState(), SimpleButton::State::Down);
    // Press and release both land on the button, so leaving it in between still gives one click.
    stage.mouseUp(15, 15);
    EXPECT_EQ(button->currentState(), SimpleButton::State::Over);
    EXPECT_EQ(clicks, 1);
    stage.mouseLeave();
    EXPECT_EQ(button->currentState(), SimpleButton::State::Up);

    // A press that began elsewhere is not a press of the button.
    stage.mouseDown(50, 35);
    stage.mouseMove(15, 15);
    EXPECT_EQ(button->currentState(), SimpleButton::State::Over);
    stage.mouseUp(15, 15);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonOnStage, TheHitAreaDecidesWhereThePointerCounts) {
    // A hit area smaller than the looks: only its part is the button.
    button->setHitTestState(look(0, 5, 5));
    // The hit area now ends at x 15, so x 25 misses it though the 20 wide look reaches x 30.
    stage.mouseMove(25, 15);
    EXPECT_EQ(button->currentState(), SimpleButton::State::Up);
    EXPECT_EQ(stage.objectUnderPoint(25, 15), nullptr);
    stage.mouseMove(12, 12);
    EXPECT_EQ(button->currentState(), SimpleButton::State::Over);
    button->setHitTestState(nullptr); // no hit area: no pointer
    stage.mouseMove(13, 13);
    EXPECT_EQ(stage.objectUnderPoint(13, 13), nullptr);
    EXPECT_EQ(button->currentState(), SimpleButton::State::Up);
}

TEST_F(ButtonOnStage, TheOverLookCanBeReplacedAndTheButtonDisabled) {
    auto saved = button->overState();
    button->setOverState(look(0xFFFF00));
    stage.mouseMove(15, 15);
    EXPECT_EQ(shown(), 0xFFFF00u);
    // The pointer stays put here, so the restored look has to show in the next frame without
    // another mouse call.
    button->setOverState(saved);
    EXPECT_EQ(shown(), 0x00FF00u);

    button->setEnabled(false);
    stage.mouseMove(16, 16);
    EXPECT_EQ(button->currentState(), SimpleButton::State::Up);
    EXPECT_FALSE(stage.wantsHandCursor());
    EXPECT_EQ(stage.objectUnderPoint(16, 16), nullptr);
    button->setEnabled(true);
    // Only the cursor is switched off: the button still goes to its over state.
    button->setUseHandCursor(false);
    stage.mouseMove(15, 15);
    EXPECT_EQ(button->currentState(), SimpleButton::State::Over);
    EXPECT_FALSE(stage.wantsHandCursor());
    // Its bounds are those of the look shown.
    EXPECT_EQ(button->getBounds(&stage), (Rectangle{10, 10, 20, 10}));
}

} // namespace
} // namespace display
