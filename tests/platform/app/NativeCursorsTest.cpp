/*
 * Checks cursor registration, the choice of an animation picture by time, and selection by name.
 * RecordingCursors stands in for a real display and keeps what was registered and selected, so the
 * tests can read both back.
 */
#include "platform/app/NativeCursors.h"
#include "platform/app/RecordingCursors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Each picture is filled with its own colour, opaque black plus its index. A width and height of 0
// give the empty picture used below.
std::vector<raster::Bitmap> pictures(int count, int w = 32, int h = 32) {
    std::vector<raster::Bitmap> out;
    for (int i = 0; i < count; ++i)
        out.emplace_back(w, h, true, 0xFF000000u + i);
    return out;
}

TEST(NativeCursorsTest, RegistrationsThatCannotBeShownAreRefused) {
    struct Case {
        const char* what;
        std::string name;
        std::vector<raster::Bitmap> pictures;
        double rate;
        int hx, hy;
        bool ok;
    };
    std::vector<Case> cases;
    cases.push_back({"sound", "grab", pictures(3), 30, 5, 15, true});
    cases.push_back({"no name", "", pictures(1), 30, 5, 15, false});
    cases.push_back({"no pictures", "grab", {}, 30, 5, 15, false});
    cases.push_back({"rate 0", "grab", pictures(1), 0, 5, 15, false});
    cases.push_back({"rate NaN", "grab", pictures(1), std::nan(""), 5, 15, false});
    // The hot spot (5, 15) fits the default 32 by 32 pictures but lies below an 8 by 8 one.
    cases.push_back({"hot spot off the picture", "grab", pictures(1, 8, 8), 30, 5, 15, false});
    cases.push_back({"empty picture", "grab", pictures(1, 0, 0), 30, 0, 0, false});
    std::vector<raster::Bitmap> mixed = pictures(1);
    mixed.emplace_back(16, 16, true, 0);
    cases.push_back({"sizes differ", "grab", std::move(mixed), 30, 5, 15, false});
    // The loop variable is not const because the pictures are moved into the registration.
    for (Case& c : cases) {
        app::RecordingCursors cursors;
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(cursors.registerCursor(c.name, std::move(c.pictures), c.rate, c.hx, c.hy), c.ok) << c.what;
        const std::string report = ::testing::internal::GetCapturedStderr();
        // A refusal must say something on standard error, and an accepted cursor must say nothing.
        EXPECT_EQ(report.empty(), c.ok) << c.what;
        EXPECT_EQ(cursors.registered().size(), c.ok ? 1u : 0u) << c.what;
    }
}

TEST(NativeCursorsTest, PicturesFollowTheRateAndLoop) {
    // At 30 pictures a second each frame of a 30 Hz loop shows the next picture.
    for (int frame = 0; frame < 25; ++frame)
        EXPECT_EQ(app::NativeCursors::pictureIndex(frame * 1000.0 / 30, 30, 11), frame % 11) << frame;
    // The index is the number of whole picture periods passed, modulo the count: 500 ms at 30 a
    // second is 15, which a single picture wraps to 0. Negative times give 0, and 1000 ms at 2 a
    // second gives picture 2.
    EXPECT_EQ(app::NativeCursors::pictureIndex(500, 30, 1), 0);
    EXPECT_EQ(app::NativeCursors::pictureIndex(-20, 30, 4), 0);
    EXPECT_EQ(app::NativeCursors::pictureIndex(1000, 2, 4), 2);
}

TEST(NativeCursorsTest, SelectionsOfKnownNamesOnly) {
    app::RecordingCursors cursors;
    ASSERT_TRUE(cursors.registerCursor("static", pictures(1), 30, 5, 15));
    EXPECT_FALSE(cursors.select("grab"));
    EXPECT_EQ(cursors.selected(), "");
    EXPECT_TRUE(cursors.select("static"));
    cursors.selectAuto();
    EXPECT_EQ(cursors.selected(), "");
    // The refused "grab" left no entry, while selectAuto() added one.
    EXPECT_EQ(cursors.selections(), (std::vector<std::string>{"static", ""}));
    // A second registration under the name replaces the first.
    ASSERT_TRUE(cursors.registerCursor("static", pictures(4), 30, 5, 15));
    EXPECT_EQ(cursors.find("static")->pictures.size(), 4u);
}

} // namespace
