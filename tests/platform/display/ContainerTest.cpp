/*
 * Checks how a container keeps its children, mostly by reading their names off in order after each
 * change. Order is tested on a bare Sprite and stage events on a live Stage, since those events
 * come from joining or leaving one. Refused changes are followed by a look at the old tree, which
 * must still stand. The last test destroys the Stage first, to see what its former children still
 * point to.
 */
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace display;

namespace {

std::shared_ptr<Sprite> named(const std::string& n) {
    auto s = std::make_shared<Sprite>();
    s->setName(n);
    return s;
}

// Index 0 comes first, so the last letter is the child on top. One-letter names keep the result
// readable as a list.
std::string order(const DisplayObjectContainer& c) {
    std::string out;
    for (const auto& child : c.children())
        out += child->name();
    return out;
}

} // namespace

TEST(Container, ChildOrderOperations) {
    Sprite c;
    auto a = named("a"), b = named("b"), d = named("d");
    c.addChild(a);
    c.addChild(b);
    c.addChildAt(d, 0);
    EXPECT_EQ(order(c), "dab");
    c.addChild(d); // already there: to the top
    EXPECT_EQ(order(c), "abd");
    c.swapChildren(a.get(), d.get());
    EXPECT_EQ(order(c), "dba");
    // Moves rather than swaps: "dba" becomes "adb", with d and b each sliding up one place.
    c.setChildIndex(a.get(), 0);
    EXPECT_EQ(order(c), "adb");
    c.bringToFront(a.get());
    EXPECT_EQ(order(c), "dba");
    c.swapChildrenAt(0, 2);
    EXPECT_EQ(order(c), "abd");
    EXPECT_EQ(c.getChildByName("b"), b);
    EXPECT_EQ(c.getChildByName("zz"), nullptr);
    // With three children, index 3 is one past the end. Reading there gives null, whereas
    // removeChildAt throws on an impossible index.
    EXPECT_EQ(c.getChildAt(3), nullptr);
    EXPECT_EQ(c.getChildIndex(d.get()), 2);
    EXPECT_EQ(c.removeChildAt(1), b);
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(order(c), "ad");
}

TEST(Container, ImpossibleChangesThrowAndChangeNothing) {
    Stage stage;
    auto outer = named("outer"), inner = named("inner");
    outer->addChild(inner);
    stage.addChild(outer);
    EXPECT_THROW(inner->addChild(outer), std::invalid_argument); // a cycle
    EXPECT_THROW(outer->addChild(outer), std::invalid_argument);
    EXPECT_THROW(outer->addChild(nullptr), std::invalid_argument);
    EXPECT_THROW(outer->addChild(std::make_shared<Stage>()), std::invalid_argument);
    EXPECT_THROW(outer->addChildAt(named("x"), 5), std::out_of_range);
    EXPECT_THROW(outer->removeChildAt(-1), std::out_of_range);
    EXPECT_THROW(stage.removeChild(inner.get()), std::invalid_argument); // a grandchild, not a child
    // With a single child the only valid index is 0, so even the index just past it is refused.
    EXPECT_THROW(outer->setChildIndex(inner.get(), 1), std::out_of_range);
    EXPECT_EQ(order(*outer), "inner");
    EXPECT_EQ(inner->parent(), outer.get());
    EXPECT_TRUE(stage.contains(inner.get()));
}

TEST(Container, StageEventsForTheWholeSubtree) {
    Stage stage;
    auto holder = named("holder"), leaf = named("leaf"), elsewhere = named("elsewhere");
    holder->addChild(leaf);
    stage.addChild(elsewhere);
    std::vector<std::string> log;
    for (DisplayObject* o : {holder.get(), leaf.get()}) {
        o->addEventListener(Event::ADDED_TO_STAGE, [&log, o](Event&) {
            log.push_back("added " + o->name());
            EXPECT_NE(o->stage(), nullptr);
        });
        o->addEventListener(Event::REMOVED_FROM_STAGE, [&log, o](Event&) {
            log.push_back("removed " + o->name());
            EXPECT_NE(o->stage(), nullptr); // still on the stage while told
        });
    }
    stage.addChild(holder);
    EXPECT_EQ(leaf->stage(), &stage);
    // The move counts as leaving and joining again, so both objects log a removal and then an
    // addition although the stage stays the same.
    elsewhere->addChild(holder); // a move between two containers on the stage
    stage.removeChild(elsewhere.get());
    EXPECT_EQ(leaf->stage(), nullptr);
    EXPECT_EQ(log,
              (std::vector<std::string>{"added holder", "added leaf", "removed holder", "removed leaf",
                                        "added holder", "added leaf", "removed holder", "removed leaf"}));
}

TEST(Container, ChildOutlivingItsContainerIsLeftDetached) {
    auto stage = std::make_unique<Stage>();
    auto child = named("child");
    auto grandchild = named("grandchild");
    child->addChild(grandchild);
    stage->addChild(child);
    // Cuts just the link to the dead container; the child keeps its own subtree.
    stage.reset();
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(grandchild->stage(), nullptr);
    EXPECT_EQ(grandchild->parent(), child.get());
}
