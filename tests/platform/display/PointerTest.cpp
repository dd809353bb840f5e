#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace display;

namespace {

std::shared_ptr<Sprite> box(const std::string& name, double x, double y, double w, double h) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginFill(0x336699);
    shape->graphics().drawRect(0, 0, w, h);
    s->addChild(shape);
    s->setX(x);
    s->setY(y);
    return s;
}

std::string nameOf(EventDispatcher* d) {
    auto* o = dynamic_cast<DisplayObject*>(d);
    if (dynamic_cast<Stage*>(d)) return "stage";
    return o ? o->name() : "?";
}

// Records "type target@currentTarget" for every pointer event at the listed objects.
struct Log {
    std::vector<std::string> lines;
    void listen(EventDispatcher& d) {
        for (const char* type :
             {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT,
              MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK}) {
            d.addEventListener(type, [this](Event& e) {
                lines.push_back(e.type() + " " + nameOf(e.target()) + "@" + nameOf(e.currentTarget()));
            });
        }
    }
    std::vector<std::string> take() { return std::exchange(lines, {}); }
};

// stage > outer (own drawing 0..200 x 0..100) > inner (0..50 x 0..50 within outer); other at 300.
struct Scene {
    Stage stage;
    std::shared_ptr<Sprite> outer = box("outer", 0, 0, 200, 100);
    std::shared_ptr<Sprite> inner = box("inner", 10, 10, 50, 50);
    std::shared_ptr<Sprite> other = box("other", 300, 0, 50, 50);
    Log log;
    Scene() {
        stage.addChild(outer);
        outer->addChild(inner);
        stage.addChild(other);
        for (EventDispatcher* d :
             std::initializer_list<EventDispatcher*>{&stage, outer.get(), inner.get(), other.get()})
            log.listen(*d);
    }
};

} // namespace

TEST(Pointer, HitTestFollowsTheDrawnShape) {
    Stage stage;
    auto disc = std::make_shared<Sprite>();
    disc->graphics().beginFill(0xFF0000);
    disc->graphics().drawCircle(50, 50, 20);
    // Even-odd: a square inside the same fill is a hole.
    disc->graphics().drawRect(45, 45, 10, 10);
    stage.addChild(disc);
    EXPECT_TRUE(disc->hitTestPoint(35, 50, true));
    EXPECT_FALSE(disc->hitTestPoint(33, 33, true)); // in the box, off the disc
    EXPECT_TRUE(disc->hitTestPoint(33, 33, false));
    EXPECT_FALSE(disc->hitTestPoint(50, 50, true)); // in the hole
    EXPECT_EQ(stage.objectUnderPoint(35, 50), disc.get());
    EXPECT_EQ(stage.objectUnderPoint(33, 33), nullptr);

    auto line = std::make_shared<Sprite>();
    line->graphics().lineStyle(6, 0);
    line->graphics().moveTo(100, 100);
    line->graphics().lineTo(200, 100);
    stage.addChild(line);
    EXPECT_EQ(stage.objectUnderPoint(150, 102), line.get());
    EXPECT_EQ(stage.objectUnderPoint(150, 105), nullptr);
}

TEST(Pointer, OverOutAndRollEventsFollowTheTree) {
    Scene s;
    s.stage.mouseMove(20, 20); // onto inner, from nothing
    EXPECT_EQ(s.log.take(), (std::vector<std::string>{"rollOver outer@outer", "rollOver inner@inner",
                                                      "mouseOver inner@inner", "mouseOver inner@outer",
                                                      "mouseOver inner@stage"}));
    s.stage.mouseMove(25, 25); // still inner
    EXPECT_TRUE(s.log.take().empty());

    s.stage.mouseMove(150, 50); // onto outer's own drawing: inner rolls out, outer stays rolled over
    EXPECT_EQ(s.log.take(), (std::vector<std::string>{"mouseOut inner@inner", "mouseOut inner@outer",
                                                      "mouseOut inner@stage", "rollOut inner@inner",
                                                      "mouseOver outer@outer", "mouseOver outer@stage"}));

    s.stage.mouseMove(20, 20);
    s.log.take();
    s.stage.mouseMove(310, 10); // from inner to other: both ancestors roll out, innermost first
    EXPECT_EQ(s.log.take(), (std::vector<std::string>{"mouseOut inner@inner", "mouseOut inner@outer",
                                                      "mouseOut inner@stage", "rollOut inner@inner",
                                                      "rollOut outer@outer", "rollOver other@other",
                                                      "mouseOver other@other", "mouseOver other@stage"}));

    s.stage.mouseLeave();
    EXPECT_EQ(s.log.take(), (std::vector<std::string>{"mouseOut other@other", "mouseOut other@stage",
                                                      "rollOut other@other"}));
}

TEST(Pointer, EventsBubbleWithTargetAndLocalPoint) {
    Scene s;
    std::vector<std::string> seen;
    s.inner->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event& e) {
        auto* m = e.as<MouseEvent>();
        ASSERT_NE(m, nullptr);
        EXPECT_DOUBLE_EQ(m->localX, 10); // in inner's frame
        EXPECT_DOUBLE_EQ(m->stageY, 25);
    });
    s.outer->addEventListener(MouseEvent::CLICK, [&](Event& e) { e.stopPropagation(); });
    s.stage.mouseMove(20, 25);
    s.log.take();
    s.stage.mouseDown(20, 25);
    s.stage.mouseUp(20, 25);
    EXPECT_EQ(s.log.take(),
              (std::vector<std::string>{"mouseDown inner@inner", "mouseDown inner@outer",
                                        "mouseDown inner@stage", "mouseUp inner@inner", "mouseUp inner@outer",
                                        "mouseUp inner@stage", "click inner@inner", "click inner@outer"}));
}

TEST(Pointer, ClickNeedsPressAndReleaseOnTheSameObject) {
    Scene s;
    s.stage.mouseDown(20, 20);
    s.stage.mouseUp(310, 10);
    for (const auto& line : s.log.take())
        EXPECT_EQ(line.find("click"), std::string::npos) << line;
    s.stage.mouseUp(310, 10); // a release without a press
    for (const auto& line : s.log.take())
        EXPECT_EQ(line.find("click"), std::string::npos) << line;

    // An object that goes away while pressed makes no click, not even on the stage.
    s.stage.mouseDown(310, 10);
    s.other->removeFromParent();
    s.other.reset();
    s.stage.mouseUp(310, 10);
    for (const auto& line : s.log.take())
        EXPECT_EQ(line.find("click"), std::string::npos) << line;
    s.stage.mouseDown(600, 400); // on the stage itself
    s.stage.mouseUp(600, 400);
    EXPECT_EQ(s.log.take().back(), "click stage@stage");
}

TEST(Pointer, MouseFlagsDecideTheTarget) {
    Scene s;
    EXPECT_EQ(s.stage.objectUnderPoint(20, 20), s.inner.get());

    s.outer->setMouseChildren(false); // the whole subtree answers as outer
    EXPECT_EQ(s.stage.objectUnderPoint(20, 20), s.outer.get());
    s.outer->setMouseChildren(true);

    // A disabled object lets the pointer through: to outer's drawing below it...
    s.inner->setMouseEnabled(false);
    EXPECT_EQ(s.stage.objectUnderPoint(20, 20), s.outer.get());
    // ...and, with outer disabled too, to a sibling lying beneath both.
    auto below = box("below", 0, 0, 100, 100);
    s.stage.addChildAt(below, 0);
    s.outer->setMouseEnabled(false);
    EXPECT_EQ(s.stage.objectUnderPoint(20, 20), below.get());
    // A plain drawing laid over everything takes the pointer for the stage, unless it is disabled:
    // then it lets the pointer through as well.
    auto cover = std::make_shared<Shape>();
    cover->graphics().beginFill(0x000000);
    cover->graphics().drawRect(0, 0, 400, 200);
    s.stage.addChild(cover);
    EXPECT_NE(s.stage.objectUnderPoint(20, 20), below.get());
    cover->setMouseEnabled(false);
    EXPECT_EQ(s.stage.objectUnderPoint(20, 20), below.get());

    // Invisible objects take nothing.
    below->setVisible(false);
    EXPECT_EQ(s.stage.objectUnderPoint(20, 20), nullptr);
}

TEST(Pointer, HandCursorOverButtonModeSprites) {
    Scene s;
    s.outer->setButtonMode(true);
    s.stage.mouseMove(20, 20); // over inner, inside outer
    EXPECT_TRUE(s.stage.wantsHandCursor());
    s.stage.mouseMove(310, 10);
    EXPECT_FALSE(s.stage.wantsHandCursor());
    s.stage.mouseMove(150, 50);
    s.outer->setUseHandCursor(false);
    EXPECT_FALSE(s.stage.wantsHandCursor());
    s.outer->setUseHandCursor(true);
    s.stage.mouseLeave();
    EXPECT_FALSE(s.stage.wantsHandCursor());
}

TEST(Pointer, DragKeepsTheGrabOffsetWithinBounds) {
    Scene s;
    s.stage.mouseMove(310, 20);
    s.other->startDrag(false, Rectangle{250, 0, 100, 40});
    s.stage.mouseMove(330, 25);
    EXPECT_DOUBLE_EQ(s.other->x(), 320);
    EXPECT_DOUBLE_EQ(s.other->y(), 5);
    s.stage.mouseMove(600, 200); // held inside the bounds
    EXPECT_DOUBLE_EQ(s.other->x(), 350);
    EXPECT_DOUBLE_EQ(s.other->y(), 40);
    s.other->stopDrag();
    s.stage.mouseMove(0, 0);
    EXPECT_DOUBLE_EQ(s.other->x(), 350);
}
