#include "platform/ui/ScrollPane.h"

#include "platform/display/MouseEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollBar.h"

#include "WidgetStage.h"
#include "platform/display/StageImage.h"

#include <gtest/gtest.h>

using namespace ui;
using ui::test::EventCount;

namespace {

constexpr std::uint32_t CONTENT = 0x3366CC;

// A 200 x 150 pane at (20, 20) over content 180 wide and 500 tall, with a button 400 px down it.
struct Pane : test::WidgetStage {
    std::shared_ptr<ScrollPane> pane = add(std::make_shared<ScrollPane>());
    std::shared_ptr<display::Sprite> content = std::make_shared<display::Sprite>();
    std::shared_ptr<Button> button = std::make_shared<Button>("Deep");

    Pane() {
        stage.setBackgroundColor(0xFFFFFF);
        pane->setSize(200, 150);
        content->graphics().beginFill(CONTENT);
        content->graphics().drawRect(0, 0, 180, 500);
        content->graphics().endFill();
        button->setX(10);
        button->setY(400);
        content->addChild(button);
        pane->setSource(content);
    }
};

} // namespace

TEST(ScrollPane, ShowsAndHitsOnlyWhatIsInView) {
    Pane p;
    EXPECT_EQ(p.pane->maxVerticalScrollPosition(), 350);
    EXPECT_TRUE(p.pane->verticalScrollBar().visible());
    EXPECT_EQ(p.pane->viewWidth(), 186);
    // The pane's bounds are its own box: the content below it is cut off.
    const display::Rectangle b = p.pane->getBounds(&p.stage);
    EXPECT_EQ(b.height, 150);
    EXPECT_EQ(b.width, 200);
    {
        display::test::StageImage image(p.stage);
        EXPECT_EQ(image.rgb(60, 100), CONTENT);
        EXPECT_EQ(image.rgb(60, 200), 0xFFFFFFu); // content 180 px down, under the pane
    }

    EventCount clicks(*p.button, display::MouseEvent::CLICK);
    p.click(*p.pane, 40, 410); // where the button lies, outside the view
    EXPECT_EQ(clicks.n, 0);
    p.pane->setVerticalScrollPosition(300);
    p.click(*p.pane, 40, 110);
    EXPECT_EQ(clicks.n, 1);
    EXPECT_EQ(p.pane->verticalScrollBar().scrollPosition(), 300);
}

TEST(ScrollPane, WheelAndBarScrollWithinTheContent) {
    Pane p;
    EventCount wheelsOutside(p.stage, display::MouseEvent::MOUSE_WHEEL);
    p.wheel(*p.pane, 50, 50, -1);
    EXPECT_EQ(p.pane->verticalScrollPosition(), ScrollPane::WHEEL_STEP);
    p.wheel(*p.pane, 50, 50, -100);
    EXPECT_EQ(p.pane->verticalScrollPosition(), 350);
    p.wheel(*p.pane, 50, 50, 1);
    EXPECT_EQ(p.pane->verticalScrollPosition(), 350 - ScrollPane::WHEEL_STEP);
    EXPECT_EQ(wheelsOutside.n, 0);

    // The thumb dragged to the top of the groove.
    p.pane->setVerticalScrollPosition(350);
    p.press(*p.pane, 193, 140);
    p.move(*p.pane, 193, -400);
    p.release(*p.pane, 193, -400);
    EXPECT_EQ(p.pane->verticalScrollPosition(), 0);
    EXPECT_EQ(p.content->y(), 0);
}

TEST(ScrollPane, UpdateMeasuresContentThatChanged) {
    Pane p;
    p.pane->setVerticalScrollPosition(350);
    // Content that grew counts after update, wherever it is scrolled to.
    auto more = std::make_shared<display::Sprite>();
    more->graphics().beginFill(CONTENT);
    more->graphics().drawRect(0, 790, 10, 10);
    more->graphics().endFill();
    p.content->addChild(more);
    EXPECT_EQ(p.pane->maxVerticalScrollPosition(), 350);
    p.pane->update();
    EXPECT_EQ(p.pane->maxVerticalScrollPosition(), 650);
    EXPECT_EQ(p.pane->verticalScrollPosition(), 350);

    // Content that fits needs no bar; the old content leaves the pane.
    auto small = std::make_shared<display::Sprite>();
    small->graphics().beginFill(CONTENT);
    small->graphics().drawRect(0, 0, 50, 50);
    small->graphics().endFill();
    p.pane->setSource(small);
    EXPECT_EQ(p.content->parent(), nullptr);
    EXPECT_EQ(p.pane->maxVerticalScrollPosition(), 0);
    EXPECT_EQ(p.pane->verticalScrollPosition(), 0);
    EXPECT_FALSE(p.pane->verticalScrollBar().visible());
    EXPECT_EQ(p.pane->viewWidth(), 200);
    // Nothing to scroll: the wheel goes on to whatever holds the pane.
    EventCount wheelsOutside(p.stage, display::MouseEvent::MOUSE_WHEEL);
    p.wheel(*p.pane, 20, 20, -1);
    EXPECT_EQ(wheelsOutside.n, 1);
}
