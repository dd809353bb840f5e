#include "StageImage.h"

#include "platform/display/Filter.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

namespace display {
namespace {

using test::channel;
using test::StageImage;

std::shared_ptr<Shape> square(std::uint32_t color, double x, double y, double size, double alpha = 1) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(color, alpha);
    s->graphics().drawRect(0, 0, size, size);
    s->setX(x);
    s->setY(y);
    return s;
}

ColorTransform tint(double rm, double ro, double gm = 1, double go = 0, double bm = 1, double bo = 0,
                    double am = 1, double ao = 0) {
    ColorTransform c;
    c.redMultiplier = rm;
    c.redOffset = ro;
    c.greenMultiplier = gm;
    c.greenOffset = go;
    c.blueMultiplier = bm;
    c.blueOffset = bo;
    c.alphaMultiplier = am;
    c.alphaOffset = ao;
    return c;
}

// The child's transform applies first, then each parent's, per channel, held to 0..255.
TEST(ColorTransforms, ConcatenateDownTheTree) {
    struct Case {
        ColorTransform parent, child;
        std::uint32_t color;
        std::uint32_t expected; // over black
    };
    const Case cases[] = {
        // (0x40 + 50) x 0.5 + 100 = 157 = 0x9D: the order shows.
        {tint(0.5, 100), tint(1, 50), 0x400000, 0x9D0000},
        // Green held at 255; blue pushed below 0 and held at 0.
        {tint(1, 0, 2, 0), tint(1, 0, 1, 100, 1, -300), 0x00A0FF, 0x00FF00},
        // Alpha halved twice over black: a quarter of white.
        {tint(1, 0, 1, 0, 1, 0, 0.5), tint(1, 0, 1, 0, 1, 0, 0.5), 0xFFFFFF, 0x404040},
        // Offsets only: the brightening of the hover highlight (x 0.75 + 63.75).
        {ColorTransform{}, tint(0.75, 63.75, 0.75, 63.75, 0.75, 63.75), 0x000000, 0x404040},
    };
    for (const Case& c : cases) {
        Stage stage(10, 10);
        stage.setBackgroundColor(0x000000);
        auto parent = std::make_shared<Sprite>();
        auto child = square(c.color, 0, 0, 10);
        parent->setColorTransform(c.parent);
        child->setColorTransform(c.child);
        parent->addChild(child);
        stage.addChild(parent);
        StageImage img(stage);
        for (int shift : {16, 8, 0})
            EXPECT_NEAR(channel(img.pixel(5, 5), shift), channel(c.expected, shift), 1)
                << std::hex << c.color << " gives " << img.pixel(5, 5) << ", not " << c.expected;
    }
}

TEST(ColorTransforms, NonFiniteValuesAreRefusedAndIdentityRestores) {
    auto s = square(0xFF0000, 0, 0, 4);
    s->setColorTransform(tint(0.5, 10));
    s->setColorTransform(tint(NAN, 0));
    EXPECT_EQ(s->colorTransform(), tint(0.5, 10));
    s->setColorTransform({});
    Stage stage(4, 4);
    stage.addChild(s);
    StageImage img(stage);
    EXPECT_EQ(img.rgb(2, 2), 0xFF0000u);
}

TEST(Masks, ShowOnlyWhereTheMaskDrawsAndAsMuchAsItDraws) {
    Stage stage(40, 20);
    stage.setBackgroundColor(0x000000);
    auto red = square(0xFF0000, 0, 0, 40);
    // The mask, a child of the masked object: opaque on the left quarter, half alpha on the second.
    auto mask = std::make_shared<Shape>();
    mask->graphics().beginFill(0, 1);
    mask->graphics().drawRect(0, 0, 10, 20);
    mask->graphics().beginFill(0, 0.5);
    mask->graphics().drawRect(10, 0, 10, 20);
    auto holder = std::make_shared<Sprite>();
    holder->addChild(red);
    holder->addChild(mask);
    holder->setMask(mask);
    stage.addChild(holder);
    StageImage img(stage);
    EXPECT_EQ(img.rgb(5, 10), 0xFF0000u);
    EXPECT_NEAR(channel(img.pixel(15, 10), 16), 128, 2);
    EXPECT_EQ(img.rgb(30, 10), 0x000000u); // the mask itself is not drawn either
    // What shows is what counts: bounds and hits are cut to the mask.
    EXPECT_EQ(holder->getBounds(), (Rectangle{0, 0, 20, 20}));
    EXPECT_TRUE(holder->hitTestPoint(5, 5, true));
    EXPECT_FALSE(holder->hitTestPoint(30, 5, true));
    EXPECT_EQ(mask->maskedObject(), holder.get());
    EXPECT_EQ(mask->getBounds(), (Rectangle{0, 0, 20, 20})); // asked itself, the mask has its bounds

    // A mask elsewhere in the tree, moved: it masks where it stands.
    auto other = square(0, 25, 0, 10);
    stage.addChild(other);
    holder->setMask(other);
    EXPECT_EQ(mask->maskedObject(), nullptr);
    StageImage moved(stage);
    EXPECT_EQ(moved.rgb(5, 10), 0x000000u);
    EXPECT_EQ(moved.rgb(30, 5), 0xFF0000u);
    EXPECT_EQ(moved.rgb(30, 15), 0x000000u);
    // Another object taking the mask takes it from the first.
    auto second = square(0x00FF00, 0, 0, 40);
    second->setMask(other);
    EXPECT_EQ(holder->mask(), nullptr);
    EXPECT_THROW(second->setMask(second), std::invalid_argument);
}

TEST(Masks, MaskedChildrenTakeThePointerOnlyWithinTheMask) {
    Stage stage(100, 100);
    auto button = std::make_shared<Sprite>();
    button->graphics().beginFill(0xFF0000);
    button->graphics().drawRect(0, 0, 100, 100);
    stage.addChild(button);
    auto m = square(0, 0, 0, 50);
    stage.addChild(m);
    button->setMask(m);
    EXPECT_EQ(stage.objectUnderPoint(20, 20), button.get());
    EXPECT_EQ(stage.objectUnderPoint(70, 70), nullptr);
}

TEST(Filters, GlowSpreadsAroundTheDrawingWithoutChangingItsBounds) {
    Stage stage(40, 40);
    stage.setBackgroundColor(0x000000);
    auto s = square(0xFFFFFF, 15, 15, 10);
    GlowFilter glow;
    glow.colour = 0x00FF00;
    glow.blurX = glow.blurY = 6;
    glow.strength = 2;
    s->setFilters({glow});
    stage.addChild(s);
    StageImage img(stage);
    EXPECT_EQ(img.rgb(20, 20), 0xFFFFFFu);         // the square itself
    EXPECT_GT(channel(img.pixel(13, 20), 8), 100); // glow just outside it
    EXPECT_EQ(channel(img.pixel(13, 20), 16), 0);  // of the glow's colour
    EXPECT_EQ(img.rgb(2, 2), 0x000000u);           // and not far away
    EXPECT_EQ(s->getBounds(&stage), (Rectangle{15, 15, 10, 10}));

    // An inner glow stays within the drawing; a blur spreads it; a colour matrix recolours it.
    glow.inner = true;
    s->setFilters({glow});
    StageImage inner(stage);
    EXPECT_EQ(inner.rgb(13, 20), 0x000000u);
    EXPECT_LT(channel(inner.pixel(15, 20), 16), 200); // green laid over the white edge
    BlurFilter blur;
    blur.blurX = blur.blurY = 5;
    s->setFilters({blur});
    StageImage blurred(stage);
    EXPECT_GT(channel(blurred.pixel(14, 20), 16), 20);
    EXPECT_LT(channel(blurred.pixel(15, 20), 16), 250);
    s->setFilters({adjustColor(-100, 0, 0, 0)});
    StageImage dark(stage);
    EXPECT_LT(channel(dark.pixel(20, 20), 16), 160);
    s->setFilters({});
    StageImage plain(stage);
    EXPECT_EQ(plain.rgb(13, 20), 0x000000u);
}

TEST(Filters, AGlowFollowsAMaskedShapeAndAMovingStage) {
    // The terrain's outline: a glow on a texture cut by its mask outlines what shows.
    Stage stage(60, 30);
    stage.setBackgroundColor(0x000000);
    auto texture = std::make_shared<Sprite>();
    texture->graphics().beginFill(0xFFFFFF);
    texture->graphics().drawRect(0, 0, 60, 60);
    auto cut = square(0, 20, 10, 10);
    texture->addChild(cut);
    texture->setMask(cut);
    GlowFilter glow;
    glow.colour = 0xFF0000;
    glow.blurX = glow.blurY = 4;
    glow.strength = 3;
    texture->setFilters({glow});
    stage.addChild(texture);
    StageImage img(stage);
    EXPECT_EQ(img.rgb(25, 15), 0xFFFFFFu);
    EXPECT_GT(channel(img.pixel(19, 15), 16), 100);
    EXPECT_EQ(channel(img.pixel(19, 15), 8), 0);
    EXPECT_EQ(img.rgb(5, 15), 0x000000u);
    // Drawn into a scaled caller, the glow lands with the picture.
    StageImage big(stage, 2);
    EXPECT_EQ(big.rgb(50, 30), 0xFFFFFFu);
    EXPECT_GT(channel(big.pixel(38, 30), 16), 60);
}

TEST(Filters, NestedFilteredObjectsEachKeepTheirOwn) {
    Stage stage(40, 40);
    stage.setBackgroundColor(0x000000);
    auto parent = std::make_shared<Sprite>();
    GlowFilter red;
    red.colour = 0xFF0000;
    red.blurX = red.blurY = 6;
    red.strength = 3;
    parent->setFilters({red});
    auto child = square(0xFFFFFF, 15, 15, 10);
    ColorMatrixFilter blue; // white becomes blue
    blue.matrix = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
    child->setFilters({blue});
    parent->addChild(child);
    stage.addChild(parent);
    StageImage img(stage);
    EXPECT_EQ(img.rgb(20, 20), 0x0000FFu);
    EXPECT_GT(channel(img.pixel(13, 20), 16), 100);
    EXPECT_EQ(channel(img.pixel(13, 20), 0), 0);
}

TEST(BlendModes, CombineWithWhatLiesBeneath) {
    struct Case {
        BlendMode mode;
        std::uint32_t expected;
    };
    // 0x808080 under 0x4080FF.
    for (Case c : {Case{BlendMode::Normal, 0x4080FF}, Case{BlendMode::Multiply, 0x204080},
                   Case{BlendMode::Screen, 0xA0C0FF}, Case{BlendMode::Add, 0xC0FFFF}}) {
        Stage stage(10, 10);
        stage.setBackgroundColor(0x808080);
        auto s = square(0x4080FF, 0, 0, 10);
        s->setBlendMode(c.mode);
        stage.addChild(s);
        StageImage img(stage);
        for (int shift : {16, 8, 0})
            EXPECT_NEAR(channel(img.pixel(5, 5), shift), channel(c.expected, shift), 2)
                << int(c.mode) << ": " << std::hex << img.pixel(5, 5);
    }
}

} // namespace
} // namespace display
