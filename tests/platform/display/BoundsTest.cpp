/*
 * Checks the rectangles that display objects report, with and without strokes, in their own frame
 * and in those of a parent and the stage. Shapes are built through their graphics commands, placed
 * by position, scale and rotation, and compared with rectangles worked out by hand. Nothing is
 * rendered.
 */
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

using namespace display;

namespace {

void expectRect(const Rectangle& got, const Rectangle& want, double tol = 1e-9) {
    EXPECT_NEAR(got.x, want.x, tol) << got;
    EXPECT_NEAR(got.y, want.y, tol) << got;
    EXPECT_NEAR(got.width, want.width, tol) << got;
    EXPECT_NEAR(got.height, want.height, tol) << got;
}

std::shared_ptr<Shape> strokedRect(double thickness) {
    auto s = std::make_shared<Shape>();
    s->graphics().lineStyle(thickness, 0x000000);
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(10, 20, 100, 50);
    s->graphics().endFill();
    return s;
}

} // namespace

TEST(Bounds, StrokesCountInBoundsButNotInRect) {
    auto s = strokedRect(4);
    expectRect(s->getRect(), {10, 20, 100, 50});
    // Half of the stroke lies on each side of the outline: 10 - 2 = 8 and 100 + 4 = 104.
    expectRect(s->getBounds(), {8, 18, 104, 54});
    // A hairline has no thickness to add.
    expectRect(strokedRect(0)->getBounds(), {10, 20, 100, 50});
}

TEST(Bounds, InTheFramesOfParentAndStage) {
    Stage stage;
    auto holder = std::make_shared<Sprite>();
    holder->setX(100);
    stage.addChild(holder);
    auto s = strokedRect(4);
    s->setX(5);
    s->setScaleX(2); // the stroke scales with the shape
    holder->addChild(s);
    // Only x is scaled and shifted: 5 + 2 * 8 = 21, and 2 * 104 = 208 wide. In the stage's frame
    // the holder's 100 is added, while the holder's bounds in its own frame leave it out.
    expectRect(s->getBounds(holder.get()), {21, 18, 208, 54});
    expectRect(s->getBounds(&stage), {121, 18, 208, 54});
    expectRect(holder->getBounds(), {21, 18, 208, 54});
    expectRect(holder->getRect(&stage), {125, 20, 200, 50});
    EXPECT_DOUBLE_EQ(s->width(), 208);
    EXPECT_DOUBLE_EQ(s->height(), 54);
    // Width includes the stroke, so halving 208 brings the scale from 2 to 1.
    s->setWidth(104);
    EXPECT_DOUBLE_EQ(s->scaleX(), 1);
}

TEST(Bounds, CurvesAndTurnedShapesAreMeasuredExactly) {
    Shape curve;
    curve.graphics().lineStyle(2);
    curve.graphics().moveTo(0, 0);
    curve.graphics().curveTo(50, 100, 100, 0); // peaks at y 50, not at the control point
    // Halfway along, the curve's height is 0.5 * 100 = 50, as both ends are at 0.
    expectRect(curve.getRect(), {0, 0, 100, 50});

    Sprite holder;
    auto disc = std::make_shared<Shape>();
    disc->graphics().beginFill(0);
    disc->graphics().drawCircle(0, 0, 10);
    disc->setRotation(45);
    holder.addChild(disc);
    // The turned disc still spans 20 x 20 (not the 28.3 of its turned box).
    expectRect(holder.getRect(), {-10, -10, 20, 20}, 0.01);
}

TEST(Bounds, OnlyWhatIsShownCounts) {
    Sprite holder;
    auto shown = strokedRect(0);
    auto hidden = std::make_shared<Shape>();
    hidden->graphics().beginFill(0);
    hidden->graphics().drawRect(500, 500, 10, 10);
    hidden->setVisible(false);
    holder.addChild(shown);
    holder.addChild(hidden);
    expectRect(holder.getBounds(), {10, 20, 100, 50});

    Sprite empty;
    empty.graphics().moveTo(40, 40); // a move alone draws nothing
    // The empty result sits at the origin, not at the point moved to.
    expectRect(empty.getBounds(), {0, 0, 0, 0});
}

TEST(Bounds, TextFieldIsItsBox) {
    Stage stage;
    auto t = std::make_shared<TextField>();
    t->setFieldSize(120, 30);
    t->setX(10);
    t->setRotation(90);
    stage.addChild(t);
    // The quarter turn sends (x, y) to (10 - y, x), so the 120 x 30 box spans x from -20 to 10 and
    // y from 0 to 120.
    expectRect(t->getBounds(&stage), {-20, 0, 30, 120});
}
