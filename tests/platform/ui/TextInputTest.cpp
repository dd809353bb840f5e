/*
 * Drives a single-line text widget with simulated clicks, keys and typed text, and checks what
 * each does to its text, its CHANGE events, the clipboard and the focus. Each test builds its own
 * stage, so focus and clipboard start fresh. Keys go to the stage rather than to a widget, so a
 * click has to give the widget the focus before typing can reach it. Counters are read between
 * steps to tell edits by the user from text set by code.
 */
#include "platform/ui/TextInput.h"

#include "platform/display/Keyboard.h"
#include "platform/display/TextField.h"
#include "platform/ui/TextArea.h"

#include "WidgetStage.h"

#include <gtest/gtest.h>

using namespace ui;
using ui::test::EventCount;
namespace K = display::Keyboard;

TEST(TextInput, EveryUserEditRaisesChangeAtTheWidgetAndCodeRaisesNone) {
    test::WidgetStage w;
    auto input = w.add(std::make_shared<TextInput>());
    EventCount changes(*input, display::Event::CHANGE);
    EventCount bubbled(w.stage, display::Event::CHANGE);
    display::EventDispatcher* target = nullptr;
    // Records who raised the event: listeners must see the widget itself, not the text field
    // inside it.
    input->addEventListener(display::Event::CHANGE, [&](display::Event& e) { target = e.target(); });

    input->setText("3, 4");
    EXPECT_EQ(changes.n, 0);
    w.click(*input, 100, 12); // after the text
    EXPECT_TRUE(input->hasFocus());
    w.type(", 7");
    w.key(K::BACKSPACE);
    w.key(K::LEFT); // caret moves are no edits
    w.key(K::A, false, true);
    w.key(K::C, false, true); // nor is a copy
    // "3, 4" plus ", 7" gives "3, 4, 7", and Backspace takes the 7. Text typed in one call counts
    // as one edit, so the two edits make two events.
    EXPECT_EQ(input->text(), "3, 4, ");
    EXPECT_EQ(changes.n, 2);
    EXPECT_EQ(target, input.get());
    EXPECT_EQ(bubbled.n, 0);
    input->setText("");
    EXPECT_EQ(changes.n, 2);

    // maxChars holds the typing only.
    input->setMaxChars(3);
    // The limit cuts the typed text rather than refusing it: of five characters offered at once,
    // the first three go in.
    w.type("12345");
    EXPECT_EQ(input->text(), "123");
    input->setText("longer from code");
    EXPECT_EQ(input->text(), "longer from code");
}

TEST(TextInput, ClipboardRoundTripGoesThroughTheSystemClipboard) {
    test::WidgetStage w;
    auto area = w.add(std::make_shared<TextArea>(), 20, 20);
    auto input = w.add(std::make_shared<TextInput>(), 20, 200);
    EventCount inputChanges(*input, display::Event::CHANGE);
    EventCount areaChanges(*area, display::Event::CHANGE);
    area->setText("<LEVEL star3=\"15\">\n  <BOX x=\"1\"/>\n</LEVEL>");

    // Copy from the area: Ctrl+A, Ctrl+C.
    w.click(*area, 50, 30);
    w.key(K::A, false, true);
    w.key(K::C, false, true);
    ASSERT_EQ(w.clipboard->writes.size(), 1u);
    EXPECT_EQ(w.clipboard->writes[0], area->text());
    EXPECT_EQ(areaChanges.n, 0);

    // Paste into the single-line input: the lines are joined, one edit.
    w.click(*input, 50, 12);
    // The test takes the difference, so only the read made by the paste itself is checked.
    const int readsBefore = w.clipboard->reads;
    w.key(K::V, false, true);
    EXPECT_EQ(w.clipboard->reads, readsBefore + 1);
    // Each line break becomes one space. The first is followed by the two spaces of indentation,
    // hence three spaces before <BOX and one before </LEVEL>.
    EXPECT_EQ(input->text(), "<LEVEL star3=\"15\">   <BOX x=\"1\"/> </LEVEL>");
    EXPECT_EQ(inputChanges.n, 1);

    // Cut a part of the input and paste it back into the area, over its selection.
    input->field().setSelection(0, 6);
    w.key(K::X, false, true);
    EXPECT_EQ(w.clipboard->writes.back(), "<LEVEL");
    EXPECT_EQ(inputChanges.n, 2);
    w.click(*area, 50, 30);
    w.key(K::A, false, true);
    w.key(K::V, false, true);
    // Pasting over a selection removes the old text and inserts the new, yet raises a single
    // CHANGE.
    EXPECT_EQ(area->text(), "<LEVEL");
    EXPECT_EQ(areaChanges.n, 1);
}

TEST(TextInput, NotEditableStillSelectsAndCopies) {
    test::WidgetStage w;
    auto input = w.add(std::make_shared<TextInput>());
    input->setEditable(false);
    input->setText("id 12");
    EventCount changes(*input, display::Event::CHANGE);
    w.click(*input, 20, 12);
    EXPECT_TRUE(input->hasFocus());
    // Focus and text entry are separate: the widget holds the focus for selecting and copying
    // while the stage asks for no text input.
    EXPECT_FALSE(w.stage.wantsTextInput());
    w.type("x");
    w.key(K::BACKSPACE);
    w.key(K::A, false, true);
    w.key(K::X, false, true);
    w.key(K::V, false, true);
    EXPECT_EQ(input->text(), "id 12");
    EXPECT_EQ(changes.n, 0);
    // The refused edits left the selection from Ctrl+A in place, so the copy takes the whole text.
    w.key(K::C, false, true);
    EXPECT_EQ(w.clipboard->writes.back(), "id 12");

    // Editable again, it takes typing.
    input->setEditable(true);
    // End drops the selection of the whole text; without it the typed 3 would replace "id 12"
    // instead of following it.
    w.key(K::END);
    w.type("3");
    EXPECT_EQ(input->text(), "id 123");
    EXPECT_EQ(changes.n, 1);
}

TEST(TextInput, DisabledInputCannotBeFocusedAndDropsTheFocus) {
    test::WidgetStage w;
    auto input = w.add(std::make_shared<TextInput>());
    w.click(*input, 20, 12);
    ASSERT_TRUE(input->hasFocus());
    input->setEnabled(false);
    EXPECT_FALSE(input->hasFocus());
    // Disabling clears the stage's focus as well, so the text typed below has no widget to go to.
    EXPECT_EQ(w.stage.focus(), nullptr);
    w.click(*input, 20, 12);
    EXPECT_EQ(w.stage.focus(), nullptr);
    w.type("x");
    EXPECT_EQ(input->text(), "");
}
