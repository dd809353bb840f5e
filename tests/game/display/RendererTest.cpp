/*
 * Exercises the renderer that keeps clips in numbered layers and draws them into one buffer. Most
 * cases use clips that write to a shared log when drawn or destroyed, so a single list of names
 * shows the order of layers, the place of the liquid pass and the moment a dead clip is removed.
 * Covering and clearing are checked on real pixels. A pass also prunes: clips found destroyed, or
 * whose owner is, leave their layer during rendering and not before.
 */
#include "game/display/render/Renderer.h"
#include "RenderFixtures.h"
#include "game/display/render/BitmapdataCustomClip.h"
#include "platform/display/Bitmap.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace rendertest;

namespace {

// A clip that notes, in a shared log, its name when drawn and when destroyed.
class LoggingClip : public CustomClip {
  public:
    // The log is held by reference, so each test declares it ahead of the clips and renderers that
    // write to it.
    LoggingClip(std::vector<std::string>& log, std::string name, ClipOwner* owner = nullptr)
        : CustomClip(owner), log_(log), name_(std::move(name)) {}
    void render(raster::Bitmap& buffer, double offX, double offY) override {
        // The name is logged before the base renders the children, so a parent stands ahead of
        // them in the list.
        log_.push_back(name_);
        CustomClip::render(buffer, offX, offY);
    }
    void destroy() override {
        // The flag is tested before the base call sets it, so repeated destroying leaves one
        // entry.
        if (!isDestroyed()) log_.push_back("~" + name_);
        CustomClip::destroy();
    }

  private:
    std::vector<std::string>& log_;
    std::string name_;
};

// A renderer whose liquid pass notes when it runs.
class LoggingRenderer : public Renderer {
  public:
    explicit LoggingRenderer(std::vector<std::string>& log)
        : Renderer({0, 0, 700, 525}, raster::BlendMode::Normal), log_(log) {}

  protected:
    // Replaces the real liquid pass, so the log shows only whether and when the renderer calls it.
    void renderWater() override { log_.push_back("water"); }

  private:
    std::vector<std::string>& log_;
};

TEST(Renderer, DrawsLayersUpwardsEachInInsertionOrderWithTheLiquidAfterLayerTwo) {
    std::vector<std::string> log;
    LoggingRenderer r(log);
    // The clips are added out of layer order on purpose: the log can come out sorted only if the
    // layer decides, with insertion order counting inside a layer, as for the two wood clips.
    r.addClipAt(std::make_shared<LoggingClip>(log, "wood"), Renderer::WOOD);
    r.addClipAt(std::make_shared<LoggingClip>(log, "back"), Renderer::BACK);
    r.addClipAt(std::make_shared<LoggingClip>(log, "monster"), Renderer::MONSTERS);
    r.addClipAt(std::make_shared<LoggingClip>(log, "wood2"), Renderer::WOOD);
    r.addClipAt(std::make_shared<LoggingClip>(log, "wind"), Renderer::WIND);
    ASSERT_EQ(r.layers().size(), 7u) << "layers up to 6 exist, 4 and 5 empty";
    EXPECT_TRUE(r.layers()[4].empty());
    EXPECT_TRUE(r.layers()[5].empty());
    r.render();
    EXPECT_EQ(log, (std::vector<std::string>{"back", "wind", "water", "wood", "wood2", "monster"}));
}

TEST(Renderer, TheLiquidPassNeedsTheLayerListToReachLayerTwo) {
    std::vector<std::string> log;
    LoggingRenderer r(log);
    r.addClipAt(std::make_shared<LoggingClip>(log, "deco"), Renderer::DECORATION);
    r.render();
    EXPECT_EQ(log, (std::vector<std::string>{"deco"}));
    // A single clip in a higher layer is enough to start the liquid pass, because the list is
    // filled up with empty layers below it. The pass depends on the length of the list, not on
    // what layer 2 holds.
    r.addClipAt(std::make_shared<LoggingClip>(log, "portal"),
                Renderer::PORTAL); // layers 2 and 3 now exist, empty
    log.clear();
    r.render();
    EXPECT_EQ(log, (std::vector<std::string>{"deco", "water", "portal"}));
}

TEST(Renderer, PrunesDestroyedClipsAndClipsOfDestroyedOwnersInPlace) {
    std::vector<std::string> log;
    Renderer r({0, 0, 700, 525}, raster::BlendMode::Normal);
    FakeOwner owner;
    auto a = std::make_shared<LoggingClip>(log, "a");
    auto owned = std::make_shared<LoggingClip>(log, "owned", &owner);
    auto b = std::make_shared<LoggingClip>(log, "b");
    auto c = std::make_shared<LoggingClip>(log, "c");
    for (auto& clip : {a, owned, b, c})
        r.addClipAt(clip, Renderer::OBJECTS);

    b->destroy();
    owner.destroyed = true; // the owner did not destroy its clip: the pass does
    // Drops the entry that destroying b has just written, so the list below holds only what the
    // pass does. There b goes silently, while the owned clip is destroyed by the pass and logged.
    log.clear();
    r.render();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "~owned", "c"}));
    EXPECT_TRUE(owned->isDestroyed());
    ASSERT_EQ(r.layers()[Renderer::OBJECTS].size(), 2u);
    // Removal keeps the order of the survivors, which is also their order of drawing.
    EXPECT_EQ(r.layers()[Renderer::OBJECTS][0], a);
    EXPECT_EQ(r.layers()[Renderer::OBJECTS][1], c);

    // Children of a clip are pruned the same way.
    auto parent = std::make_shared<LoggingClip>(log, "parent");
    FakeOwner childOwner;
    parent->addChild(std::make_shared<LoggingClip>(log, "child1", &childOwner));
    parent->addChild(std::make_shared<LoggingClip>(log, "child2"));
    r.addClipAt(parent, Renderer::EPLOSION);
    childOwner.destroyed = true;
    log.clear();
    r.render();
    // The parent draws first, then its children are gone through in order: the first is destroyed
    // because its owner is, and the second is still drawn, so removing one must not skip the next.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "parent", "~child1", "child2"}));
    EXPECT_EQ(parent->children().size(), 1u);
}

TEST(Renderer, HigherLayersCoverLowerOnesAndLaterClipsCoverEarlierOnes) {
    Renderer r({0, 0, 700, 525}, raster::BlendMode::Normal);
    auto low = std::make_shared<BitmapdataCustomClip>(solidSet(1, 10, 10, {}, 0xFF100000u));
    auto high = std::make_shared<BitmapdataCustomClip>(solidSet(1, 10, 10, {}, 0xFF200000u));
    auto later = std::make_shared<BitmapdataCustomClip>(solidSet(1, 10, 10, {}, 0xFF300000u));
    high->setPos(5, 0);
    later->setPos(5, 5);
    // The higher layer is filled before the lower one, so a renderer going by insertion alone
    // would fail here.
    r.addClipAt(high, Renderer::OBJECTS);
    r.addClipAt(low, Renderer::BACK);
    r.addClipAt(later, Renderer::OBJECTS);
    r.render();
    const raster::Bitmap& b = *r.buffer();
    EXPECT_EQ(frameAt(b, 2, 2, 0xFF100000u), 0);
    // At (7, 2) the low and the high square overlap; at (7, 7) all three do, and the one added
    // last to the upper layer wins.
    EXPECT_EQ(frameAt(b, 7, 2, 0xFF200000u), 0);
    EXPECT_EQ(frameAt(b, 7, 7, 0xFF300000u), 0);
    EXPECT_EQ(b.getPixel32(20, 20), 0u) << "the rest is cleared to transparent black";

    // A pass clears what the previous one drew.
    low->destroy();
    r.render();
    // Only the low square covered this pixel, so it must be clear once that clip is gone.
    EXPECT_EQ(r.buffer()->getPixel32(2, 2), 0u);
}

TEST(Renderer, ClearAllAndDestroy) {
    std::vector<std::string> log;
    LoggingRenderer r(log);
    r.addClipAt(std::make_shared<LoggingClip>(log, "a"), 0);
    r.addClipAt(std::make_shared<LoggingClip>(log, "b"), 3);
    r.clearAll();
    // Clearing destroys the clips at once, layer by layer from the bottom, but leaves the lists
    // alone until a pass prunes them.
    EXPECT_EQ(log, (std::vector<std::string>{"~a", "~b"}));
    EXPECT_EQ(r.layers()[3].size(), 1u) << "clips leave their layers at the next pass";
    r.render();
    EXPECT_TRUE(r.layers()[3].empty());

    r.addClipAt(std::make_shared<LoggingClip>(log, "c"), 1);
    r.destroy();
    EXPECT_EQ(r.buffer(), nullptr);
    // Whatever destroying the renderer logged is dropped, so an entry found below could come only
    // from the render call.
    log.clear();
    r.render(); // a destroyed renderer draws nothing and does not crash
    EXPECT_TRUE(log.empty());
}

TEST(Renderer, RefusesBadInput) {
    Renderer r({0, 0, 700, 525}, raster::BlendMode::Normal);
    EXPECT_THROW(r.addClipAt(nullptr, 0), std::invalid_argument);
    EXPECT_THROW(r.addClipAt(std::make_shared<CustomClip>(nullptr), -1), std::invalid_argument);
    // Both ends of the layer range are tried, one below 0 and one above the highest layer.
    EXPECT_THROW(r.addClipAt(std::make_shared<CustomClip>(nullptr), Renderer::MAX_LAYER + 1),
                 std::invalid_argument);
    // A screen without width and one far too high are refused at construction, before a buffer of
    // that size is used.
    EXPECT_THROW(Renderer({0, 0, 0, 525}, raster::BlendMode::Normal), std::invalid_argument);
    EXPECT_THROW(Renderer({0, 0, 700, 1e9}, raster::BlendMode::Normal), std::invalid_argument);
    EXPECT_EQ(r.buffer()->width(), 700);
    EXPECT_EQ(Renderer({0, 0, 10, 10}, raster::BlendMode::Multiply).blendMode(), raster::BlendMode::Multiply);
    EXPECT_EQ(r.numChildren(), 1);
    // The renderer's one child is the bitmap it shows. The cast gives both pointers the same type
    // for the comparison.
    EXPECT_EQ(r.getChildAt(0).get(), static_cast<display::DisplayObject*>(r.bitmap().get()));
}

} // namespace
