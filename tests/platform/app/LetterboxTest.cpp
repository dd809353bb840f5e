#include "platform/app/FramePacer.h"
#include "platform/app/Letterbox.h"

#include <gtest/gtest.h>

TEST(Letterbox, FitsAndMapsBack) {
    struct Case {
        int w, h;
        double scale, ox, oy;
    } cases[] = {
        {700, 525, 1, 0, 0},       // same size
        {1400, 525, 1, 350, 0},    // wide window: bars left and right
        {700, 1050, 1, 0, 262.5},  // tall window: bars above and below
        {1050, 1050, 1.5, 0, 131.25},
        {350, 262, 262.0 / 525, (350 - 700 * 262.0 / 525) / 2, 0},
    };
    for (const auto& c : cases) {
        auto box = app::Letterbox::fit(700, 525, c.w, c.h);
        EXPECT_NEAR(box.scale, c.scale, 1e-12) << c.w << "x" << c.h;
        EXPECT_NEAR(box.offsetX, c.ox, 1e-9) << c.w << "x" << c.h;
        EXPECT_NEAR(box.offsetY, c.oy, 1e-9) << c.w << "x" << c.h;
        // The stage's far corner maps back to (700, 525) from window coordinates.
        EXPECT_NEAR(box.toStageX(c.ox + 700 * c.scale), 700, 1e-9);
        EXPECT_NEAR(box.toStageY(c.oy + 525 * c.scale), 525, 1e-9);
    }
    auto degenerate = app::Letterbox::fit(700, 525, 0, 0);
    EXPECT_DOUBLE_EQ(degenerate.scale, 1);
}

TEST(FramePacer, KeepsAFixedGridAndRestartsWhenFarBehind) {
    app::FramePacer pacer(1000.0 / 30, 0);
    EXPECT_EQ(pacer.waitMs(0), 0);
    pacer.frameStarted(0);
    EXPECT_NEAR(pacer.waitMs(10), 1000.0 / 30 - 10, 1e-9);
    // A frame that started late does not shift the grid.
    pacer.frameStarted(40);
    EXPECT_NEAR(pacer.waitMs(40), 2000.0 / 30 - 40, 1e-9);
    // Far behind: the next frame is one period after now, not a burst of catch-up frames.
    pacer.frameStarted(1000);
    EXPECT_NEAR(pacer.waitMs(1000), 1000.0 / 30, 1e-9);
}
