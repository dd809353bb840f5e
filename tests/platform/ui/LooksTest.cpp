/*
 * Checks that a change of state reaches the screen. For each row a widget is rendered, changed by
 * code or by the pointer, and rendered again, and one chosen pixel must differ. The test does not
 * fix any colours, so a new look passes as long as the state stays visible at that pixel.
 */
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextInput.h"

#include "platform/display/TextField.h"

#include "WidgetStage.h"
#include "platform/display/StageImage.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ui;

namespace {

// A widget at (20, 20) drawn before and after a change of its state, and one pixel of it looked at.
struct Look {
    // The pixel has to be one that the change repaints; a spot that looks the same in both states
    // would fail the row.
    const char* what;
    std::function<std::shared_ptr<Component>()> make;
    std::function<void(test::WidgetStage&, Component&)> change;
    double x, y; // in the widget
};

// Renders the stage anew on every call, so an image taken earlier is never reused. The point is
// given in the widget and converted to stage coordinates, then cut to whole pixels.
std::uint32_t pixelOf(test::WidgetStage& w, const Component& c, double x, double y) {
    display::test::StageImage image(w.stage);
    const display::Point p = c.localToGlobal({x, y});
    return image.rgb(static_cast<int>(p.x), static_cast<int>(p.y));
}

} // namespace

TEST(Looks, DrawingFollowsTheWidgetsState) {
    const Look looks[] = {
        {"check box ticked", [] { return std::make_shared<CheckBox>("x"); },
         [](test::WidgetStage&, Component& c) { static_cast<CheckBox&>(c).setSelected(true); }, 8, 12},
        {"check box clicked", [] { return std::make_shared<CheckBox>("x"); },
         [](test::WidgetStage& w, Component& c) { w.click(c, 9, 11); }, 8, 12},
        {"button disabled", [] { return std::make_shared<Button>(""); },
         [](test::WidgetStage&, Component& c) { c.setEnabled(false); }, 50, 18},
        {"button under the pointer", [] { return std::make_shared<Button>(""); },
         [](test::WidgetStage& w, Component& c) { w.move(c, 50, 13); }, 50, 18},
        {"slider to its maximum", [] { return std::make_shared<Slider>(); },
         [](test::WidgetStage&, Component& c) { static_cast<Slider&>(c).setValue(100); }, 40, 11},
        {"text input focused", [] { return std::make_shared<TextInput>(); },
         [](test::WidgetStage& w, Component& c) {
             // The pixel for this row is at y -2, just above the widget, where the focus shows
             // outside its box.
             w.stage.setFocus(static_cast<TextInput&>(c).field().shared());
         },
         60, -2},
        {"resized", [] { return std::make_shared<Button>(""); },
         [](test::WidgetStage&, Component& c) { c.setSize(160, 26); }, 130, 13},
    };
    for (const Look& l : looks) {
        SCOPED_TRACE(l.what);
        // A fresh stage for each row keeps the pointer and the focus of one from affecting the
        // next.
        test::WidgetStage w;
        auto widget = w.add(l.make());
        const std::uint32_t before = pixelOf(w, *widget, l.x, l.y);
        l.change(w, *widget);
        EXPECT_NE(pixelOf(w, *widget, l.x, l.y), before);
    }
}
