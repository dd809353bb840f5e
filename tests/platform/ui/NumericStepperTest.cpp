/*
 * Tests the numeric stepper through its arrows, its text entry and its setters. Two rules run
 * through the cases: values set by code are kept as given, even out of range, and raise nothing,
 * while edits by the user are held to range and step and raise CHANGE when the value moves. Typed
 * text stays pending until Enter, a lost focus or a step takes it, and setting the value or
 * disabling the stepper drops it. Time passes only through frames, which the held arrow depends
 * on.
 */
#include "platform/ui/NumericStepper.h"

#include "platform/display/Keyboard.h"
#include "platform/display/TextField.h"
#include "platform/ui/Focus.h"
#include "platform/ui/TextInput.h"

#include "WidgetStage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace ui;
using ui::test::EventCount;
namespace K = display::Keyboard;

namespace {

// A stepper at (20, 20) of the default size: the entry on the left, the arrows at the right edge.
struct Stepper : test::WidgetStage {
    std::shared_ptr<NumericStepper> stepper = add(std::make_shared<NumericStepper>());
    // Declared after the stepper because it is built from it, and members are initialised in order
    // of declaration.
    EventCount changes{*stepper, display::Event::CHANGE};

    // The counter is already listening here, so the expected counts in the tests also show that
    // these setters raise nothing. The start value may lie outside the range.
    Stepper(double min, double max, double step, double value) {
        stepper->setMinimum(min);
        stepper->setMaximum(max);
        stepper->setStepSize(step);
        stepper->setValue(value);
    }
    // The arrows share a column at the right: y 5 hits the upper one and y 18 the lower.
    void upArrow() { click(*stepper, 60, 5); }
    void downArrow() { click(*stepper, 60, 18); }
    void pressEntry() { click(*stepper, 20, 12); }
    // The user selects the entry's text and types over it.
    void typeOver(const std::string& text) {
        pressEntry();
        key(K::A, false, true);
        type(text);
    }
    // Lands far below the stepper, which takes the focus from the entry.
    void pressElsewhere() { click(*stepper, 20, 200); }
    std::string text() const { return stepper->entry().text(); }
};

// One row: the settings and start value, what the user does, then the value, the number of CHANGE
// events and the entry's text expected afterwards.
struct Edit {
    const char* what;
    double min, max, step, start;
    std::function<void(Stepper&)> act;
    double value;
    int changes;
    const char* text;
};

} // namespace

TEST(NumericStepper, UserEditsAreHeldToRangeAndStep) {
    // Builds the action for the common case of typing a text and pressing Enter; the text is
    // copied into the returned function.
    auto typeEnter = [](std::string t) {
        return [t](Stepper& s) {
            s.typeOver(t);
            s.key(K::ENTER);
        };
    };
    // From off the step an arrow goes to the next step in its direction, so 2.5 becomes 3 or 2.
    // From outside the range it goes to the nearest limit: 250 becomes 100 even for the down
    // arrow, not 99. The decimal row needs rounding, since 0.2 + 0.1 in doubles is not equal to
    // 0.3.
    const Edit edits[] = {
        {"up arrow", 0, 10, 1, 5, [](Stepper& s) { s.upArrow(); }, 6, 1, "6"},
        {"down arrow", 0, 10, 1, 5, [](Stepper& s) { s.downArrow(); }, 4, 1, "4"},
        {"up arrow at the maximum", 0, 10, 1, 10, [](Stepper& s) { s.upArrow(); }, 10, 0, "10"},
        {"down arrow at the minimum", 0, 10, 1, 0, [](Stepper& s) { s.downArrow(); }, 0, 0, "0"},
        {"up from a value above the range", 0, 100, 1, 250, [](Stepper& s) { s.upArrow(); }, 100, 1, "100"},
        {"down from a value above the range", 0, 100, 1, 250, [](Stepper& s) { s.downArrow(); }, 100, 1,
         "100"},
        {"up from a value below the range", 0, 100, 1, -7, [](Stepper& s) { s.upArrow(); }, 0, 1, "0"},
        {"up from off the step", 0, 10, 1, 2.5, [](Stepper& s) { s.upArrow(); }, 3, 1, "3"},
        {"down from off the step", 0, 10, 1, 2.5, [](Stepper& s) { s.downArrow(); }, 2, 1, "2"},
        {"decimal step", 0, 1, 0.1, 0.2, [](Stepper& s) { s.upArrow(); }, 0.3, 1, "0.3"},
        {"Up key in the entry", 0, 10, 1, 5,
         [](Stepper& s) {
             s.pressEntry();
             s.key(K::UP);
         },
         6, 1, "6"},
        {"Down key in the entry", 0, 10, 1, 5,
         [](Stepper& s) {
             s.pressEntry();
             s.key(K::DOWN);
         },
         4, 1, "4"},
        {"Up key steps from the number typed", 0, 100, 1, 5,
         [](Stepper& s) {
             // The key steps straight from the pending 40 to 41, with one change and not a
             // separate one for 40.
             s.typeOver("40");
             s.key(K::UP);
         },
         41, 1, "41"},
        {"number typed, Enter", 0, 10, 1, 5, typeEnter("7"), 7, 1, "7"},
        {"number off the step", 0, 10, 1, 5, typeEnter("7.4"), 7, 1, "7"},
        {"number above the range", 0, 100, 1, 5, typeEnter("500"), 100, 1, "100"},
        {"negative number with spaces", -10, 10, 1, 5, typeEnter(" -3 "), -3, 1, "-3"},
        {"exponent form", 0, 100, 1, 5, typeEnter("1e1"), 10, 1, "10"},
        {"the same number again", 0, 10, 1, 5, typeEnter("5"), 5, 0, "5"},
        {"text that is no number", 0, 10, 1, 5, typeEnter("abc"), 5, 0, "5"},
        {"number with trailing text", 0, 10, 1, 5, typeEnter("4px"), 5, 0, "5"},
        {"infinity", 0, 10, 1, 5, typeEnter("inf"), 5, 0, "5"},
        {"entry emptied", 0, 10, 1, 5,
         [](Stepper& s) {
             s.typeOver("");
             // Typing an empty text removes nothing, so Backspace is what deletes the selection.
             // Enter on the empty entry then brings back the old number.
             s.key(K::BACKSPACE);
             s.key(K::ENTER);
         },
         5, 0, "5"},
        {"number typed, focus taken away", 0, 10, 1, 5,
         [](Stepper& s) {
             s.typeOver("8");
             s.pressElsewhere();
         },
         8, 1, "8"},
        {"number typed, then an arrow", 0, 10, 1, 5,
         [](Stepper& s) {
             s.typeOver("8");
             // Pressing the arrow takes the typed 8 first and then steps to 9, hence two changes.
             s.upArrow();
         },
         9, 2, "9"},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        Stepper s(e.min, e.max, e.step, e.start);
        e.act(s);
        EXPECT_EQ(s.stepper->value(), e.value);
        EXPECT_EQ(s.changes.n, e.changes);
        EXPECT_EQ(s.text(), e.text);
    }
}

TEST(NumericStepper, ValuesFromCodeAreKeptUntilTheUserEditsThatStepper) {
    Stepper s(0, 100, 5, 0);
    auto other = s.add(std::make_shared<NumericStepper>(), 20, 60);
    other->setMaximum(10);
    // The second stepper holds a value far from its own limits, to show that edits to the first do
    // not reach it.
    other->setValue(-42.125);
    EventCount otherChanges(*other, display::Event::CHANGE);

    s.stepper->setValue(250.5);
    EXPECT_EQ(s.stepper->value(), 250.5);
    EXPECT_EQ(s.text(), "250.5");
    // Range and step changes leave the value alone.
    s.stepper->setMaximum(50);
    s.stepper->setStepSize(2);
    s.stepper->setMinimum(10);
    EXPECT_EQ(s.stepper->value(), 250.5);
    // Numbers that are not finite are ignored, and the old value stays.
    s.stepper->setValue(std::numeric_limits<double>::quiet_NaN());
    s.stepper->setValue(std::numeric_limits<double>::infinity());
    EXPECT_EQ(s.stepper->value(), 250.5);

    // Visiting the entry without typing is no edit: Enter, Up-less keys, the focus leaving.
    s.pressEntry();
    s.key(K::ENTER);
    s.key(K::LEFT);
    s.key(K::HOME);
    s.pressElsewhere();
    EXPECT_EQ(s.stepper->value(), 250.5);
    EXPECT_EQ(s.changes.n, 0);

    // Typing that code overwrites before it is taken is dropped.
    s.typeOver("30");
    // The value set by code replaces the pending 30, so losing the focus afterwards has nothing to
    // take.
    s.stepper->setValue(12.75);
    s.pressElsewhere();
    EXPECT_EQ(s.stepper->value(), 12.75);
    EXPECT_EQ(s.changes.n, 0);

    // The user's edit of this stepper is held to its range; the other stepper keeps its value.
    s.upArrow();
    // With range 10 to 50 and step 2, the next step above 12.75 is 14.
    EXPECT_EQ(s.stepper->value(), 14);
    EXPECT_EQ(s.changes.n, 1);
    EXPECT_EQ(other->value(), -42.125);
    EXPECT_EQ(other->entry().text(), "-42.125");
    EXPECT_EQ(otherChanges.n, 0);
}

TEST(NumericStepper, TypingRaisesNothingUntilTheNumberIsTaken) {
    Stepper s(0, 100, 1, 5);
    EventCount bubbled(s.stage, display::Event::CHANGE);
    display::EventDispatcher* target = nullptr;
    // Remembers who raised the event: it has to be the stepper itself, not the entry inside it.
    s.stepper->addEventListener(display::Event::CHANGE, [&](display::Event& e) { target = e.target(); });

    // The entry goes through 1, 12, 1 and 19, while the value stays 5 until Enter.
    s.typeOver("1");
    s.type("2");
    s.key(K::BACKSPACE);
    s.type("9");
    EXPECT_EQ(s.text(), "19");
    EXPECT_EQ(s.stepper->value(), 5);
    EXPECT_EQ(s.changes.n, 0);
    s.key(K::ENTER);
    EXPECT_EQ(s.stepper->value(), 19);
    EXPECT_EQ(s.changes.n, 1);
    EXPECT_EQ(target, s.stepper.get());
    // Neither the entry's keystrokes nor the stepper's change bubble to the stage.
    EXPECT_EQ(bubbled.n, 0);
}

TEST(NumericStepper, HeldArrowRepeatsWhileThePointerStaysOnIt) {
    Stepper s(0, 1000, 1, 0);
    s.press(*s.stepper, 60, 5);
    EXPECT_EQ(s.stepper->value(), 1); // at once on the press
    // Waits out the whole delay without a second step; the repeats begin with the next frame.
    s.frames(NumericStepper::REPEAT_DELAY_FRAMES);
    EXPECT_EQ(s.stepper->value(), 1); // half a second before it repeats
    s.frames(5);
    EXPECT_EQ(s.stepper->value(), 6); // then once a frame
    // The button stays down, so leaving the arrow only pauses the repeat, and coming back does not
    // start the delay again.
    s.move(*s.stepper, 20, 100);
    s.frames(5);
    EXPECT_EQ(s.stepper->value(), 6); // paused off the arrow
    s.move(*s.stepper, 60, 5);
    s.frames(2);
    EXPECT_EQ(s.stepper->value(), 8); // and on again at once back on it
    s.release(*s.stepper, 60, 5);
    s.frames(30);
    EXPECT_EQ(s.stepper->value(), 8);
    // One change for each step: 1 on the press, 5 and then 2 from repeats.
    EXPECT_EQ(s.changes.n, 8);

    // A held arrow stops at the end of the range, raising nothing more.
    Stepper end(0, 3, 1, 0);
    end.press(*end.stepper, 60, 5);
    // The press and two repeats reach 3; the remaining eight frames change nothing.
    end.frames(NumericStepper::REPEAT_DELAY_FRAMES + 10);
    EXPECT_EQ(end.stepper->value(), 3);
    EXPECT_EQ(end.changes.n, 3);
}

TEST(NumericStepper, EntryTakesTheFocusAndTheArrowsGiveItBack) {
    Stepper s(0, 100, 1, 5);
    EXPECT_FALSE(focusInField(s.stage));
    s.pressEntry();
    // The focus is on the text field inside the entry, not on the stepper or the entry.
    EXPECT_EQ(s.stage.focus().get(), &s.stepper->entry().field());
    EXPECT_TRUE(focusInField(s.stage));
    EXPECT_TRUE(s.stage.wantsTextInput());
    s.upArrow();
    EXPECT_EQ(s.stage.focus(), nullptr);
    EXPECT_FALSE(focusInField(s.stage));
}

TEST(NumericStepper, DisabledStepperIgnoresTheUser) {
    Stepper s(0, 100, 1, 5);
    s.typeOver("9");
    // The 9 is still pending when the stepper is disabled, so the entry returns to the value 5.
    s.stepper->setEnabled(false);
    // The typing is dropped and the focus leaves the entry.
    EXPECT_EQ(s.text(), "5");
    EXPECT_EQ(s.stage.focus(), nullptr);
    s.upArrow();
    s.downArrow();
    s.pressEntry();
    EXPECT_EQ(s.stage.focus(), nullptr);
    // Gives the field the focus from code, which a press can no longer do, to show that the keys
    // are ignored even then.
    s.stage.setFocus(s.stepper->entry().field().shared());
    s.key(K::UP);
    s.type("1");
    s.key(K::ENTER);
    EXPECT_EQ(s.stepper->value(), 5);
    EXPECT_EQ(s.changes.n, 0);

    s.stepper->setEnabled(true);
    // Steps from 5 to 6 with one change, so none of the ignored input was stored up.
    s.upArrow();
    EXPECT_EQ(s.stepper->value(), 6);
    EXPECT_EQ(s.changes.n, 1);
}
