/*
 * Drives a check box with simulated clicks and with setters, counting the events it raises. A
 * user's click toggles the state and raises CHANGE, while setSelected changes the state silently
 * and a disabled box does not react to clicks.
 */
#include "platform/ui/CheckBox.h"

#include "platform/display/MouseEvent.h"

#include "WidgetStage.h"

#include <gtest/gtest.h>

using namespace ui;
using ui::test::EventCount;

TEST(CheckBox, ClickOnBoxOrCaptionTogglesAndRaisesChange) {
    test::WidgetStage w;
    auto box = w.add(std::make_shared<CheckBox>("Motor on"));
    EventCount changes(*box, display::Event::CHANGE);
    std::vector<bool> seenByClick;
    // Records the state during the click itself, so the toggle must happen before this listener
    // runs.
    box->addEventListener(display::MouseEvent::CLICK,
                          [&](display::Event&) { seenByClick.push_back(box->selected()); });

    w.click(*box, 9, 11); // the box
    EXPECT_TRUE(box->selected());
    w.click(*box, 60, 11); // the caption
    EXPECT_FALSE(box->selected());
    EXPECT_EQ(changes.n, 2);
    // Click listeners of the check box see the state the click gave it.
    EXPECT_EQ(seenByClick, (std::vector<bool>{true, false}));

    // A press that leaves before the release is no click.
    w.press(*box, 9, 11);
    // The release lands well below the box, at y 200.
    w.release(*box, 9, 200);
    EXPECT_FALSE(box->selected());
    EXPECT_EQ(changes.n, 2);
}

TEST(CheckBox, CodeAndDisabledBoxRaiseNothing) {
    test::WidgetStage w;
    auto box = w.add(std::make_shared<CheckBox>("Drag"));
    EventCount changes(*box, display::Event::CHANGE);
    EventCount clicks(*box, display::MouseEvent::CLICK);
    box->setSelected(true);
    box->setSelected(true);
    box->setSelected(false);
    EXPECT_EQ(changes.n, 0);

    box->setEnabled(false);
    w.click(*box, 9, 11);
    EXPECT_FALSE(box->selected());
    EXPECT_EQ(changes.n, 0);
    EXPECT_EQ(clicks.n, 0);
    // Exactly one change follows, so the click made while disabled was not kept for later.
    box->setEnabled(true);
    w.click(*box, 9, 11);
    EXPECT_TRUE(box->selected());
    EXPECT_EQ(changes.n, 1);
}
