/*
 * Checks how display objects are turned into bitmaps: single captures, one bitmap per timeline
 * frame, fixed regions and plain alpha fills. Each capture yields a bitmap and an offset, the
 * position of its pixel (0, 0) in the art's coordinates, so most checks pair a size with an
 * offset. Timeline tests paint the frame number into the blue channel and read it back with
 * markAt. Captures can move a clip's frame or take an object off its parent, so the tests check
 * that state too.
 */
#include "utils/BDUtils.h"
#include "game/loader/ArtFixtures.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using arttest::clip;
using arttest::instance;
using arttest::marked;

// A shape filling each rectangle {x, y, w, h, alpha} in opaque red (alpha 0 draws nothing but
// still counts for the bounds).
std::shared_ptr<display::Shape> shape(std::initializer_list<std::array<double, 5>> rects) {
    // The rectangles are separate fills, so each keeps its own alpha.
    auto s = std::make_shared<display::Shape>();
    for (const auto& r : rects) {
        s->graphics().beginFill(0xFF0000, r[4]);
        s->graphics().drawRect(r[0], r[1], r[2], r[3]);
        s->graphics().endFill();
    }
    return s;
}

std::uint32_t alphaAt(const raster::Bitmap& b, int x, int y) {
    return b.getPixel32(x, y) >> 24;
}

// The frame marker (arttest::mark) at a pixel, or -1.
int markAt(const raster::Bitmap& b, int x, int y) {
    const std::uint32_t p = b.getPixel32(x, y);
    // The mask asks for full alpha, full red and no green, and leaves the blue byte as the number:
    // 0xFFFF0003 gives 3. A half-covered edge pixel gives -1, so sample well inside the marker.
    return (p & 0xFFFFFF00u) == 0xFFFF0000u ? int(p & 0xFF) : -1;
}

TEST(BDUtilsCapture, CoversTheBoundsWithPaddingAndKeepsAFractionalLastColumn) {
    struct Case {
        const char* what;
        std::array<double, 5> rect;
        int pad;
        int width, height;
        raster::IntPoint offset;
        std::uint32_t cornerAlpha; // of pixel (0, 0)
    };
    // The region is padded and then rounded outwards. In the last case x runs from -20.3 - 3 =
    // -23.3, down to -24, to 19.9 + 3 = 22.9, up to 23, which makes 47 columns.
    const Case cases[] = {
        {"whole pixels", {0, 0, 10, 10, 1}, 0, 10, 10, {0, 0}, 255},
        {"fractional start", {0.5, 0, 10, 10, 1}, 0, 11, 10, {0, 0}, 128},
        {"negative, padded", {-20.3, -7, 40.2, 14, 1}, 3, 47, 20, {-24, -10}, 0},
    };
    for (const Case& c : cases) {
        // A start value that no case expects shows that the capture really writes the offset.
        raster::IntPoint offset{99, 99};
        auto b = BDUtils::getBitmapdataBySprite(shape({c.rect}), &offset, false, c.pad);
        EXPECT_EQ(b->width(), c.width) << c.what;
        EXPECT_EQ(b->height(), c.height) << c.what;
        EXPECT_EQ(offset, c.offset) << c.what;
        // The art's last column, wholly or partly covered, is in the bitmap.
        const double right = c.rect[0] + c.rect[2];
        // From art coordinates to a bitmap column: in the padded case the right edge 19.9 lies in
        // art column 19, and 19 + 24 = 43.
        const int lastColumn = int(std::ceil(right)) - 1 - offset.x;
        EXPECT_GT(alphaAt(*b, lastColumn, c.height / 2), 0u) << c.what;
        EXPECT_NEAR(double(alphaAt(*b, 0, 0)), double(c.cornerAlpha), 1) << c.what;
    }
}

TEST(BDUtilsCapture, TrimKeepsOnlyVisiblePixelsAndAnEmptyPictureIsOneTransparentPixel) {
    // The invisible square alone sets the 20 x 20 bounds; the small rectangle is what trimming
    // should leave.
    auto s = shape({{0, 0, 20, 20, 0}, {5, 6, 3, 2, 1}});
    raster::IntPoint offset;
    auto whole = BDUtils::getBitmapdataBySprite(s, &offset, false, 0);
    EXPECT_EQ(whole->width(), 20);
    EXPECT_EQ(offset, (raster::IntPoint{0, 0}));
    // The padding of 4 is trimmed away again, and the offset moves with the cut: the padded corner
    // -4 plus 9 empty columns gives 5.
    auto trimmed = BDUtils::getBitmapdataBySprite(s, &offset, true, 4);
    EXPECT_EQ(trimmed->width(), 3);
    EXPECT_EQ(trimmed->height(), 2);
    EXPECT_EQ(offset, (raster::IntPoint{5, 6}));
    EXPECT_EQ(trimmed->getPixel32(2, 1), 0xFFFF0000u);

    auto nothing = BDUtils::getBitmapdataBySprite(std::make_shared<display::Sprite>(), &offset, true, 2);
    EXPECT_EQ(nothing->width(), 1);
    EXPECT_EQ(nothing->height(), 1);
    EXPECT_EQ(alphaAt(*nothing, 0, 0), 0u);
    EXPECT_EQ(offset, (raster::IntPoint{-2, -2})) << "the corner of the padded bounds";
}

TEST(BDUtilsCapture, WrapCountsTheObjectsOwnTransformAndLeavesItWithoutAParent) {
    auto s = shape({{0, 0, 10, 10, 1}});
    s->setScaleX(0.5);
    s->setScaleY(0.5);
    s->setX(30); // a position counts too once wrapped
    auto parent = std::make_shared<display::Sprite>();
    parent->addChild(s);

    raster::IntPoint offset;
    // The unwrapped capture has to come first, because the wrapped one below takes the object off
    // its parent for good.
    auto plain = BDUtils::getBitmapdataBySprite(s, &offset, false, 0, false);
    EXPECT_EQ(plain->width(), 10) << "unwrapped: as if unscaled";
    EXPECT_EQ(offset, (raster::IntPoint{0, 0}));
    EXPECT_EQ(s->parent(), parent.get()) << "an unwrapped capture leaves the object where it is";

    auto wrapped = BDUtils::getBitmapdataBySprite(s, &offset, false, 0, true);
    EXPECT_EQ(wrapped->width(), 5);
    EXPECT_EQ(wrapped->height(), 5);
    EXPECT_EQ(offset, (raster::IntPoint{30, 0}));
    EXPECT_EQ(s->parent(), nullptr);
}

// The 2e7 wide shape is cut at MAX_EXTENT on both sides of zero, so the bitmap's width stays
// bounded however large the art claims to be.
TEST(BDUtilsCapture, AbsurdBoundsAreHeldToTheExtent) {
    auto s = shape({{-1e7, 0, 2e7, 10, 1}});
    raster::IntPoint offset;
    auto b = BDUtils::getBitmapdataBySprite(s, &offset, false, 0);
    EXPECT_EQ(b->width(), int(2 * BDUtils::MAX_EXTENT));
    EXPECT_EQ(offset.x, -int(BDUtils::MAX_EXTENT));
}

// A three-level tree with timelines of different lengths: Root has 1 frame, its child Five has 5,
// and the clip "inner" in that has 3. Inner's marker is read near x = 1 and Five's near x = 11, so
// one bitmap shows both frame numbers.
class BDUtilsClips : public ::testing::Test {
  protected:
    BDUtilsClips() {
        library.add(marked("Three", 3, 0, 0, 4, 4));
        library.add(clip("Five", 5, {arttest::rect(10, 0, 4, 4), instance("Three", "inner")}));
        library.add(clip("Root", 1, {instance("Five", "child")}));
        library.add(marked("One", 1, -2, -2, 4, 4));
    }
    art::Library library;
};

TEST_F(BDUtilsClips, ChildFramesWithNestedSteppingLoopTheNestedClipAtItsOwnLength) {
    for (bool nested : {true, false}) {
        // A new tree for each pass, since a capture leaves the child on its last frame.
        auto root = library.createClip("Root");
        auto child = std::dynamic_pointer_cast<display::MovieClip>(root->getChildAt(0));
        // One entry is already in the list, so the first captured offset is offsets[1].
        std::vector<raster::IntPoint> offsets{{7, 7}};
        auto frames = BDUtils::getBitmapdataByFramesParent(root, *child, offsets, false, 0, nested);
        ASSERT_EQ(frames.size(), 5u);
        ASSERT_EQ(offsets.size(), 6u) << "appended to what the list held";
        std::vector<int> innerFrames, childFrames;
        for (auto& f : frames) {
            innerFrames.push_back(markAt(*f, 1, 1));
            childFrames.push_back(markAt(*f, 11, 1));
        }
        EXPECT_EQ(childFrames, (std::vector<int>{1, 2, 3, 4, 5}));
        // With nested stepping the 3-frame clip starts over after its third frame while the child
        // goes on to 5; without it the inner clip stays on frame 1.
        EXPECT_EQ(innerFrames,
                  nested ? (std::vector<int>{1, 2, 3, 1, 2}) : (std::vector<int>{1, 1, 1, 1, 1}));
        EXPECT_EQ(offsets[1], (raster::IntPoint{0, 0}));
        EXPECT_EQ(child->currentFrame(), 5);
        EXPECT_EQ(root->currentFrame(), 1);
    }
}

TEST_F(BDUtilsClips, FramesCapturesEveryTopLevelFrameWrapped) {
    auto five = library.createClip("Five");
    five->setScaleX(2);
    std::vector<raster::IntPoint> offsets;
    auto frames = BDUtils::getBitmapdataByFrames(five, offsets, true);
    ASSERT_EQ(frames.size(), 5u);
    ASSERT_EQ(offsets.size(), 5u);
    // The art spans x = 0 to 14, and 14 * 2 = 28.
    EXPECT_EQ(frames[0]->width(), 28) << "the scale set on the clip is part of every frame";
    // The marker starting at x = 10 now starts at 20, so column 21 is inside it; index 3 holds
    // frame 4.
    EXPECT_EQ(markAt(*frames[3], 21, 1), 4);
    EXPECT_EQ(five->currentFrame(), 5);
    EXPECT_EQ(five->parent(), nullptr);

    // Emptied so that the comparison below sees this clip's offset alone.
    offsets.clear();
    auto one = BDUtils::getBitmapdataByFrames(library.createClip("One"), offsets, true);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(offsets, (std::vector<raster::IntPoint>{{-2, -2}}));
}

TEST_F(BDUtilsClips, DeepNextFrameAndDeepStop) {
    auto root = library.createClip("Root");
    auto child = std::dynamic_pointer_cast<display::MovieClip>(root->getChildAt(0));
    auto inner = child->getChildByName<display::MovieClip>("inner");
    ASSERT_TRUE(inner);
    BDUtils::deepNextFrame(*root);
    EXPECT_EQ(root->currentFrame(), 1) << "the clip it is given keeps its frame";
    EXPECT_EQ(child->currentFrame(), 2);
    EXPECT_EQ(inner->currentFrame(), 2);
    // Two more steps take the inner clip from 2 to 3 and then round to 1, while the child goes
    // from 2 to 4.
    BDUtils::deepNextFrame(*root);
    BDUtils::deepNextFrame(*root);
    EXPECT_EQ(inner->currentFrame(), 1) << "a nested clip at its last frame goes back to 1";
    EXPECT_EQ(child->currentFrame(), 4);

    // All three are set playing so that deepStop has something to stop. Unlike deepNextFrame, it
    // also acts on the clip it is given.
    root->play();
    child->play();
    inner->play();
    BDUtils::deepStop(*root);
    EXPECT_FALSE(root->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    EXPECT_FALSE(inner->isPlaying());
}

TEST(BDUtilsRegion, SnapshotsExactlyTheRegionWithTheObjectsOwnPlacement) {
    auto s = shape({{0, 0, 10, 10, 1}});
    s->setX(5);
    raster::IntPoint offset;
    // The left edge 2.5 goes down to 2 and the right edge 21.7 up to 22, giving 20 columns. The
    // square placed at x = 5 therefore begins in column 5 - 2 = 3.
    auto b = BDUtils::getRegionBySprite(s, &offset, {2.5, 0, 19.2, 20});
    EXPECT_EQ(b->width(), 20);
    EXPECT_EQ(b->height(), 20);
    EXPECT_EQ(offset, (raster::IntPoint{2, 0}));
    EXPECT_EQ(alphaAt(*b, 3, 5), 255u);
    EXPECT_EQ(alphaAt(*b, 2, 5), 0u);
    EXPECT_EQ(s->parent(), nullptr);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // An empty, NaN or oversized region is refused with an exception, whereas oversized bounds in
    // an ordinary capture are cut down.
    for (display::Rectangle bad : {display::Rectangle{0, 0, 0, 10}, display::Rectangle{nan, 0, 10, 10},
                                   display::Rectangle{0, 0, 1e6, 10}})
        EXPECT_THROW(BDUtils::getRegionBySprite(s, nullptr, bad), std::invalid_argument);
}

TEST(BDUtilsAlpha, FillsWhiteWithTheAlphaHeldToRange) {
    // The alpha byte is cut off, not rounded: 0.784 * 255 = 199.92 gives 199, and 0.5 gives 127,
    // or 0x7F. NaN counts as 0, and the colour stays white even at alpha 0.
    const std::pair<double, std::uint32_t> cases[] = {
        {0.784, 199}, {1.2, 255}, {-0.1, 0}, {1, 255}, {0, 0}, {std::numeric_limits<double>::quiet_NaN(), 0}};
    auto b = BDUtils::generateAlphaBitmapdata(0.5, 7, 3);
    EXPECT_EQ(b->getPixel32(6, 2), 0x7FFFFFFFu);
    for (auto [alpha, expected] : cases) {
        BDUtils::fillAlphaBitmapdata(*b, alpha);
        EXPECT_EQ(b->getPixel32(3, 1), (expected << 24) | 0xFFFFFFu) << alpha;
    }
}

} // namespace
