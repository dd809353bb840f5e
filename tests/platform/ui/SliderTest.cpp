#include "platform/ui/Slider.h"

#include "WidgetStage.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace ui;
using ui::test::EventCount;

namespace {

// The default slider is 120 x 22: the thumb's centre runs from x = 10 to x = 110.
struct Drag {
    const char* what;
    double min, max, snap, start;
    std::vector<double> pointerX; // press at the first, drag through the rest, release
    double value;
    int changes;
};

} // namespace

TEST(Slider, PressAndDragGiveValuesInRangeOnTheSnap) {
    const Drag drags[] = {
        {"press on the groove", 0, 100, 0, 0, {60}, 50, 1},
        {"press on the thumb's own place", 0, 100, 0, 50, {60}, 50, 0},
        {"grab off the thumb's centre keeps the offset", 0, 100, 0, 50, {65, 75, 85}, 70, 2},
        {"past the ends", 0, 100, 0, 50, {118, 200, -40}, 0, 2},
        {"snapped", 0, 100, 10, 0, {63, 64, 66, 77}, 70, 3},
        {"other range", 20, 40, 5, 20, {60}, 30, 1},
        {"from a value set outside the range", 0, 100, 0, 150, {110}, 100, 1},
    };
    for (const Drag& d : drags) {
        SCOPED_TRACE(d.what);
        test::WidgetStage w;
        auto slider = w.add(std::make_shared<Slider>());
        slider->setMinimum(d.min);
        slider->setMaximum(d.max);
        slider->setSnapInterval(d.snap);
        slider->setValue(d.start);
        EventCount changes(*slider, display::Event::CHANGE);
        w.press(*slider, d.pointerX.front(), 11);
        for (std::size_t i = 1; i < d.pointerX.size(); ++i)
            w.move(*slider, d.pointerX[i], 40); // the drag goes on off the slider
        w.release(*slider, d.pointerX.back(), 40);
        EXPECT_EQ(slider->value(), d.value);
        EXPECT_EQ(changes.n, d.changes);
        w.move(*slider, 30, 11); // released: moving no longer drags
        EXPECT_EQ(slider->value(), d.value);
    }
}

TEST(Slider, CodeValuesAreKeptAndDisabledSliderIgnoresThePointer) {
    test::WidgetStage w;
    auto slider = w.add(std::make_shared<Slider>());
    EventCount changes(*slider, display::Event::CHANGE);
    slider->setValue(130);
    slider->setMaximum(50);
    EXPECT_EQ(slider->value(), 130);
    slider->setEnabled(false);
    w.press(*slider, 30, 11);
    w.move(*slider, 80, 11);
    w.release(*slider, 80, 11);
    EXPECT_EQ(slider->value(), 130);
    EXPECT_EQ(changes.n, 0);
    // The thumb of a value beyond the maximum rests at the end of the groove.
    const display::Rectangle thumb = slider->getChildAt(0)->getBounds(slider.get());
    EXPECT_NEAR(thumb.x + thumb.width / 2, 110, 2);
}
