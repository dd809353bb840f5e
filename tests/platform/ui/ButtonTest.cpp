#include "platform/ui/Button.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"

#include "WidgetStage.h"

#include <gtest/gtest.h>

using namespace ui;
using ui::test::EventCount;

TEST(Button, ClicksUnlessDisabledAndThenLetsThePointerThrough) {
    test::WidgetStage w;
    // The panel the button lies on.
    auto under = w.add(std::make_shared<display::Sprite>(), 0, 0);
    under->graphics().beginFill(0x808080);
    under->graphics().drawRect(0, 0, 300, 300);
    under->graphics().endFill();
    EventCount underClicks(*under, display::MouseEvent::CLICK);
    auto button = std::make_shared<Button>("Copy");
    button->setX(20);
    button->setY(20);
    under->addChild(button);
    EventCount clicks(*button, display::MouseEvent::CLICK);

    w.click(*button, 50, 13);
    EXPECT_EQ(clicks.n, 1);
    // The click bubbles on from the button to the panel.
    EXPECT_EQ(underClicks.n, 1);

    w.press(*button, 50, 13);
    w.release(*button, 50, 100); // released off the button
    EXPECT_EQ(clicks.n, 1);

    // Disabled, it lets the click through to the panel beneath.
    button->setEnabled(false);
    w.click(*button, 50, 13);
    EXPECT_EQ(clicks.n, 1);
    EXPECT_EQ(underClicks.n, 2);

    // Resized, it takes clicks over its new size.
    button->setEnabled(true);
    button->setSize(200, 40);
    w.click(*button, 180, 30);
    EXPECT_EQ(clicks.n, 2);
}
