/*
 * Checks which widgets claim the keyboard after a click, as reported by focusInField. Every row of
 * a table builds a widget on its own stage, presses it at one spot, sends keys, and then presses
 * the bare stage to release them. Text entries claim the keys, and the other widgets leave them to
 * the stage's listener.
 */
#include "platform/ui/Focus.h"

#include "platform/display/Keyboard.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/TextField.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/NumericStepper.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextArea.h"
#include "platform/ui/TextInput.h"

#include "WidgetStage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace ui;
namespace K = display::Keyboard;

namespace {

// One row: the widget, the spot pressed and whether the keys should then belong to a field. The
// spot matters, since a stepper claims keys at its entry but not at its arrows.
struct Press {
    const char* what;
    // A factory rather than a widget, so that nothing is built until the row has its stage.
    std::function<std::shared_ptr<display::DisplayObject>()> make;
    double x, y; // where the press lands, in the widget
    bool inField;
};

} // namespace

// A screen listening for keys at the stage asks focusInField before acting on one.
TEST(Focus, KeysBelongToAFieldOnlyWhileOneHasTheFocus) {
    const Press presses[] = {
        {"stepper entry", [] { return std::make_shared<NumericStepper>(); }, 20, 12, true},
        {"stepper arrow", [] { return std::make_shared<NumericStepper>(); }, 60, 5, false},
        {"text input", [] { return std::make_shared<TextInput>(); }, 20, 12, true},
        {"text input's frame", [] { return std::make_shared<TextInput>(); }, 1, 12, true},
        {"text area", [] { return std::make_shared<TextArea>(); }, 50, 50, true},
        {"text area's scroll bar", [] { return std::make_shared<TextArea>(); }, 291, 50, false},
        {"read-only text area",
         [] {
             auto a = std::make_shared<TextArea>();
             // A field that cannot be edited still takes the focus and claims the keys.
             a->setEditable(false);
             a->setText("copy me");
             return a;
         },
         50, 10, true},
        {"button", [] { return std::make_shared<Button>("Test"); }, 50, 13, false},
        {"check box", [] { return std::make_shared<CheckBox>("Drag"); }, 9, 11, false},
        {"slider", [] { return std::make_shared<Slider>(); }, 60, 11, false},
        {"label", [] { return std::make_shared<Label>("Angle"); }, 10, 10, false},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.what);
        test::WidgetStage w;
        // The stage's own listener, as a screen's key handler would be.
        int keysActedOn = 0;
        // Registered at the stage, and asks at the time of each key, not once after the click.
        w.stage.addEventListener(display::KeyboardEvent::KEY_DOWN, [&](display::Event&) {
            if (!focusInField(w.stage)) ++keysActedOn;
        });
        auto widget = w.add(p.make());
        w.click(*widget, p.x, p.y);
        EXPECT_EQ(focusInField(w.stage), p.inField);
        w.key(K::DELETE_KEY);
        w.key(K::LEFT);
        w.key(K::E);
        w.key(K::A, false, true);
        // Four keys were sent, so the listener acts on all of them or on none.
        EXPECT_EQ(keysActedOn, p.inField ? 0 : 4);
        // A press on the bare stage gives the keys back.
        w.stage.mouseDown(690, 510);
        w.stage.mouseUp(690, 510);
        EXPECT_FALSE(focusInField(w.stage));
    }
}
