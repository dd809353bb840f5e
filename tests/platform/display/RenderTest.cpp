#include "StageImage.h"

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

using namespace display;
using display::test::channel;
using display::test::StageImage;

namespace {

std::shared_ptr<Shape> square(std::uint32_t color, double x, double y, double size) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(color);
    s->graphics().drawRect(0, 0, size, size);
    s->setX(x);
    s->setY(y);
    return s;
}

} // namespace

TEST(Render, ClearsToTheBackgroundAndPlacesShapes) {
    Stage stage(80, 60);
    stage.setBackgroundColor(0x102030);
    auto holder = std::make_shared<Sprite>();
    holder->setX(40);
    holder->setScaleX(-1); // mirrored: its square lies to the left of x 40
    holder->addChild(square(0xFF0000, 0, 10, 20));
    stage.addChild(holder);
    StageImage img(stage);
    EXPECT_EQ(img.pixel(0, 0), 0xFF102030u);
    EXPECT_EQ(img.rgb(30, 20), 0xFF0000u);
    EXPECT_EQ(img.rgb(50, 20), 0x102030u);
    EXPECT_EQ(img.rgb(30, 5), 0x102030u);
}

TEST(Render, AlphaMultipliesDownTheTree) {
    Stage stage(40, 40);
    auto holder = std::make_shared<Sprite>();
    holder->setAlpha(0.5);
    auto s = square(0x0000FF, 0, 0, 40);
    s->setAlpha(0.5);
    holder->addChild(s);
    stage.addChild(holder);
    StageImage img(stage);
    // A quarter of blue over white.
    EXPECT_NEAR(channel(img.pixel(20, 20), 16), 191, 1);
    EXPECT_NEAR(channel(img.pixel(20, 20), 0), 255, 1);

    holder->setVisible(false);
    StageImage hidden(stage);
    EXPECT_EQ(hidden.rgb(20, 20), 0xFFFFFFu);
}

// An object that cannot be placed (scaled to nothing, or a NaN reaching a matrix) draws nothing
// and must not stop what comes after it from drawing.
TEST(Render, DegeneratePlacementsDoNotBreakTheFrame) {
    Stage stage(40, 40);
    auto flat = square(0x00FF00, 0, 0, 40);
    flat->setScaleY(0);
    stage.addChild(flat);
    auto bad = std::make_shared<Shape>();
    Matrix nanBox(1, 0, 0, 1, 0, 0);
    nanBox.tx = std::numeric_limits<double>::quiet_NaN();
    bad->graphics().beginGradientFill(GradientType::Linear, {0, 0xFFFFFF}, {1, 1}, {0, 255}, nanBox);
    bad->graphics().drawRect(0, 0, 40, 40);
    Matrix flatBox;
    flatBox.createGradientBox(0, 0);
    bad->graphics().beginGradientFill(GradientType::Radial, {0x123456, 0x00FFFF}, {1, 1}, {0, 255}, flatBox);
    bad->graphics().drawRect(0, 0, 1, 1);
    stage.addChild(bad);
    stage.addChild(square(0xFF0000, 10, 10, 10));
    StageImage img(stage);
    EXPECT_EQ(img.status(), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(img.rgb(15, 15), 0xFF0000u);
    EXPECT_EQ(img.rgb(0, 0), 0x00FFFFu); // a degenerate gradient paints its last colour
}

TEST(Render, HairlineStaysOnePixelWhateverTheScale) {
    Stage stage(60, 60);
    auto line = std::make_shared<Shape>();
    line->graphics().lineStyle(0, 0x000000);
    line->graphics().moveTo(0, 10.5);
    line->graphics().lineTo(10, 10.5);
    line->setScaleX(5);
    line->setScaleY(5); // y 52.5: the centre of pixel row 52
    stage.addChild(line);
    StageImage img(stage);
    EXPECT_EQ(img.rgb(25, 52), 0x000000u);
    EXPECT_EQ(img.rgb(25, 51), 0xFFFFFFu);
    EXPECT_EQ(img.rgb(25, 53), 0xFFFFFFu);
}

namespace {

// Draws its children into an offscreen group and composites it: the group must land where the
// children would have been drawn directly.
struct GroupedSprite : Sprite {
    bool rendersOffscreen() const override { return true; }
};

} // namespace

TEST(Render, OffscreenGroupLandsWhereItWasDrawn) {
    Stage stage(60, 60);
    auto before = square(0x00FF00, 40, 40, 5); // leaves the context under another matrix
    before->setScaleX(3);
    stage.addChild(before);
    auto grouped = std::make_shared<GroupedSprite>();
    grouped->setX(20);
    grouped->setY(10);
    grouped->setRotation(90);
    grouped->setAlpha(0.5);
    grouped->addChild(square(0x000000, 0, 0, 10));
    stage.addChild(grouped);
    StageImage img(stage);
    // Turned a quarter clockwise about (20, 10): the square covers x 10..20, y 10..20.
    EXPECT_NEAR(channel(img.pixel(15, 15), 8), 128, 1);
    EXPECT_EQ(img.rgb(25, 15), 0xFFFFFFu);
    // The same through a caller that scales the stage up twice.
    StageImage big(stage, 2);
    EXPECT_NEAR(channel(big.pixel(30, 30), 8), 128, 1);
    EXPECT_EQ(big.rgb(50, 30), 0xFFFFFFu);
    EXPECT_EQ(big.rgb(100, 85), 0x00FF00u);
}

TEST(Render, SameTreeGivesSameBytes) {
    auto build = [](Stage& stage) {
        auto t = std::make_shared<TextField>();
        t->setDefaultFormat(TextFormat{.font = "Comfortaa", .size = 17, .color = 0x223344, .bold = true});
        t->setWordWrap(true);
        t->setFieldSize(150, 60);
        t->setText("Grüße, привет, 123 — wrapped text");
        t->setRotation(7);
        t->setScaleX(1.3);
        stage.addChild(t);
        auto s = std::make_shared<Shape>();
        Matrix m;
        m.createGradientBox(100, 50, 0.3);
        s->graphics().lineStyle(2.5, 0x112233, 0.8);
        s->graphics().beginGradientFill(GradientType::Linear, {0xFF0000, 0x00FF00, 0x0000FF}, {1, 0.5, 1},
                                        {0, 128, 255}, m);
        s->graphics().drawRoundRect(5, 75, 100, 50, 18);
        stage.addChild(s);
    };
    // Two stages built alike and drawn the same number of times agree byte for byte, and a still
    // scene keeps its pixels once its drawings are cached (from the second frame on).
    Stage a(200, 130), b(200, 130);
    build(a);
    build(b);
    StageImage a1(a), b1(b);
    EXPECT_EQ(a1.bytes(), b1.bytes());
    StageImage a2(a), first(a), again(a), other(b), otherAgain(b);
    EXPECT_EQ(first.bytes(), again.bytes());
    EXPECT_EQ(first.bytes(), otherAgain.bytes());
    // The text did draw something dark (above the rounded rectangle).
    int dark = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x)
            dark += channel(first.pixel(x, y), 16) < 128;
    EXPECT_GT(dark, 50);
}

TEST(Render, ScrolledFieldShowsItsLaterLines) {
    Stage stage(100, 40);
    auto t = std::make_shared<TextField>();
    t->setFieldSize(100, 24);
    t->setMultiline(true);
    std::string lines;
    for (int i = 0; i < 50; ++i)
        lines += std::string(i == 30 ? "\xE2\x96\x88\xE2\x96\x88\xE2\x96\x88\xE2\x96\x88" : "") + "\n";
    t->setText(lines); // one line of full blocks, the rest empty
    stage.addChild(t);
    auto inkAt = [&] {
        StageImage img(stage);
        int ink = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 100; ++x)
                ink += img.rgb(x, y) != 0xFFFFFF;
        return ink;
    };
    EXPECT_EQ(inkAt(), 0);
    t->setScrollV(31);
    EXPECT_GT(inkAt(), 20);
}

namespace {

int largestDifference(const StageImage& x, const StageImage& y, int w, int h) {
    int most = 0;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            for (int shift : {0, 8, 16, 24})
                most =
                    std::max(most, std::abs(channel(x.pixel(i, j), shift) - channel(y.pixel(i, j), shift)));
    return most;
}

} // namespace

// From the second frame on a still drawing is copied from its cache: the copy must match drawing it
// (up to rounding where a drawing's own lines cross its fills), and any change must show at once.
TEST(Render, CachedDrawingsMatchAndFollowChanges) {
    Stage stage(120, 80);
    auto s = std::make_shared<Shape>();
    Matrix box;
    box.createGradientBox(60, 40, 0.5);
    s->graphics().lineStyle(3, 0x203040, 0.7);
    s->graphics().beginGradientFill(GradientType::Radial, {0xFFEE88, 0x3366CC}, {1, 0.6}, {0, 255}, box);
    s->graphics().drawRoundRect(0, 0, 60, 40, 12);
    s->setX(20.3);
    s->setY(10.6);
    s->setRotation(12);
    stage.addChild(s);
    StageImage direct(stage), cached(stage), copied(stage);
    EXPECT_LE(largestDifference(direct, cached, 120, 80), 2);
    EXPECT_EQ(cached.bytes(), copied.bytes());

    // A whole-pixel move is copied to the new place.
    s->setX(s->x() + 30);
    StageImage moved(stage);
    for (int j = 0; j < 80; ++j)
        for (int i = 0; i + 30 < 120; ++i)
            ASSERT_EQ(moved.pixel(i + 30, j), copied.pixel(i, j)) << i << "," << j;

    // New content, alpha and placement all show in the very next frame.
    s->graphics().clear();
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(0, 0, 60, 40);
    StageImage redrawn(stage);
    EXPECT_EQ(redrawn.rgb(75, 30), 0xFF0000u);
    StageImage redrawnCached(stage);
    s->setAlpha(0.5);
    StageImage faded(stage);
    EXPECT_NEAR(channel(faded.pixel(75, 30), 8), 128, 1);
    s->setScaleX(0.5);
    StageImage narrow(stage);
    EXPECT_EQ(narrow.rgb(100, 30), 0xFFFFFFu);
}
