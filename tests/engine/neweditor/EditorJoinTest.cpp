#include "engine/neweditor/EditorFixture.h"
#include "engine/neweditor/objects/DoubleObject.h"
#include "engine/neweditor/objects/JointObject.h"
#include "engine/neweditor/objects/RopeObject.h"
#include "engine/neweditor/objects/SingleJointObject.h"
#include "engine/neweditor/objects/StaticBlockObject.h"
#include "platform/display/Stage.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"

#include <gtest/gtest.h>

namespace {

class EditorJoinTest : public EditorFixture {
  public:
    void clickAt(double x, double y) {
        stage->mouseMove(x, y);
        stage->mouseDown(x, y);
        stage->mouseUp(x, y);
    }
    template <class T> std::vector<std::shared_ptr<T>> itemsOf() {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& o : editor().objects)
            if (auto t = std::dynamic_pointer_cast<T>(o)) out.push_back(t);
        return out;
    }
    // A wheel (radius 38) at (200, 200) with a 120 x 30 plank lying over its middle.
    void SetUp() override {
        EditorFixture::SetUp();
        wheel = add("WheelSprite", "GAME_BLOCK", 200, 200, "WHEEL");
        plank = add("WoodRectSprite", "GAME_BLOCK", 200, 200, "WOOD1");
    }
    std::shared_ptr<EditorObject> wheel, plank;
};

// In a joint mode a click joins the item clicked to the topmost other item whose picture holds the
// point, anchored where it was clicked; the marker follows the first item. A point inside the other
// item's box but off its picture, or the other half of the item's own pair, makes no joint. The
// mode ends either way.
TEST_F(EditorJoinTest, PivotsAndWeldsJoinWhatLiesUnderTheClick) {
    place("revolute");
    EXPECT_EQ(editor().jointMode, Editor::REVOLUTE);
    clickAt(230, 200);
    EXPECT_EQ(editor().jointMode, Editor::NONE);
    ASSERT_EQ(itemsOf<JointObject>().size(), 1u);
    std::shared_ptr<JointObject> joint = itemsOf<JointObject>()[0];
    EXPECT_EQ(joint->toXML().toString(), "<JOINT type=\"RJOINT\" object1=\"" + std::to_string(plank->id) +
                                             "\" object2=\"" + std::to_string(wheel->id) + "\" x=\"230\" y=\"200\"/>");
    plank->setPos(300, 200, 90);
    frame();
    EXPECT_NEAR(joint->posSprite->x(), 300, 1e-9);
    EXPECT_NEAR(joint->posSprite->y(), 230, 1e-9);
    wheel->setPos(100, 100, 0); // the second item's moves leave the anchor alone
    frame();
    EXPECT_EQ(attributes(joint->toXML())["y"], "230");
    plank->setPos(200, 200, 0);
    wheel->setPos(200, 200, 0);

    place("weild");
    clickAt(237.5, 214.5); // on the plank, in the wheel's box, outside its rim
    EXPECT_EQ(itemsOf<JointObject>().size(), 1u);
    EXPECT_EQ(editor().jointMode, Editor::NONE);

    auto arc = std::dynamic_pointer_cast<DoubleObject>(place("light"));
    arc->setObjectPos(330, 100, 330, 100, 0, 0);
    place("weild");
    const display::Point post = centreOf(*arc->object2->objectSprite);
    clickAt(post.x, post.y);
    EXPECT_EQ(editor().jointMode, Editor::NONE) << "the click reached a post";
    EXPECT_EQ(itemsOf<JointObject>().size(), 1u) << "no joint between the two posts of one arc";

    // A weld from a post to the plank names the arc.
    arc->setObjectPos(200, 195, 330, 100, 0, 0);
    editor().setSelectedObject(arc->object1);
    editor().reloadSelectedObject(); // the post on top of the plank
    place("weild");
    const display::Point onPost = centreOf(*arc->object1->objectSprite);
    clickAt(onPost.x, onPost.y);
    ASSERT_EQ(itemsOf<JointObject>().size(), 2u);
    EXPECT_EQ(attributes(itemsOf<JointObject>()[1]->toXML())["object1"], std::to_string(arc->id));

    // Removing either item removes the joint and its marker.
    editor().setSelectedObject(wheel);
    key(display::Keyboard::DELETE_KEY);
    EXPECT_TRUE(joint->isDestroyed);
    EXPECT_EQ(joint->posSprite->stage(), nullptr);
    EXPECT_TRUE(plank->jointArray.size() == 1u);
}

// The motor pins the item clicked, selects it with the motor controls bound to it, and is written
// with its settings; a second motor on the same item is refused; removing the joints ends it.
TEST_F(EditorJoinTest, OneMotorPerItem) {
    place("motor_joint");
    clickAt(200, 230);
    EXPECT_TRUE(wheel->isMotorJoined);
    EXPECT_EQ(editor().selectedObject, wheel);
    EXPECT_TRUE(panel().rotationCheckBox->enabled());
    click(*panel().rotationCheckBox);
    EXPECT_TRUE(wheel->enableRotation);
    ASSERT_EQ(itemsOf<SingleJointObject>().size(), 1u);
    EXPECT_EQ(itemsOf<SingleJointObject>()[0]->toXML().toString(),
              "<JOINT type=\"MOTOR\" object1=\"" + std::to_string(wheel->id) +
                  "\" x=\"200\" y=\"230\" motor=\"true\" speed=\"0\"/>");
    EXPECT_EQ(names(wheel->toXML()), (std::vector<std::string>{"angle", "x", "y", "id", "type", "sprite"}))
        << "a block carries its motor in the JOINT alone";

    place("motor_joint");
    clickAt(190, 225);
    EXPECT_EQ(itemsOf<SingleJointObject>().size(), 1u);
    EXPECT_EQ(editor().jointMode, Editor::NONE);

    click(*panel().removeJoinsButton);
    EXPECT_FALSE(wheel->isMotorJoined);
    EXPECT_TRUE(itemsOf<SingleJointObject>().empty());
    EXPECT_FALSE(panel().rotationCheckBox->enabled());
}

// A rope runs from its first click through the nodes clicked on the background to its last click,
// of the kind chosen last; its ends follow their items. A rope from an item to itself starts at its
// first click; its end on the other half of the start's pair is refused. Choosing a joint entry
// abandons a rope begun, marks and all.
TEST_F(EditorJoinTest, RopesThroughNodes) {
    // The thin rope picture takes a click anywhere in its square.
    const display::DisplayObject& icon = *panel().sprite->getChildByName("rope");
    const display::Rectangle square = icon.getBounds(stage.get());
    EXPECT_TRUE(icon.hitTestPoint(square.x + 1, square.y + 1, true));
    EXPECT_GE(square.width, PanelObject::HIT_SIZE - 1e-9);

    place("rope");
    EXPECT_TRUE(editor().ropeMode);
    clickAt(100, 100); // no start yet: nothing
    EXPECT_TRUE(editor().ropeIndicators.empty());
    clickAt(200, 230);
    EXPECT_EQ(editor().selectedObject, nullptr) << "rope mode neither selects nor drags";
    clickAt(100, 100);
    clickAt(100, 400);
    place("metal_rope");
    clickAt(230, 200);
    EXPECT_FALSE(editor().ropeMode);
    ASSERT_EQ(itemsOf<RopeObject>().size(), 1u);
    std::shared_ptr<RopeObject> rope = itemsOf<RopeObject>()[0];
    EXPECT_EQ(editor().objects.back(), rope);
    plank->setPos(210, 200, 0);
    frame();
    const std::string id1 = std::to_string(wheel->id), id2 = std::to_string(plank->id);
    EXPECT_EQ(rope->toXML().toString(), "<ROPE object1=\"" + id1 + "\" object2=\"" + id2 +
                                            "\" type=\"METAL\">\n"
                                            "  <NODE x=\"200\" y=\"230\"/>\n"
                                            "  <NODE x=\"100\" y=\"100\"/>\n"
                                            "  <NODE x=\"100\" y=\"400\"/>\n"
                                            "  <NODE x=\"240\" y=\"200\"/>\n"
                                            "</ROPE>");

    place("metal_chain");
    clickAt(210, 228);
    clickAt(185, 225);
    ASSERT_EQ(itemsOf<RopeObject>().size(), 2u);
    std::shared_ptr<RopeObject> loop = itemsOf<RopeObject>()[1];
    const xml::Element e = loop->toXML();
    ASSERT_EQ(e.children().size(), 2u);
    EXPECT_EQ(e.children()[0].toString(), "<NODE x=\"210\" y=\"228\"/>");
    EXPECT_EQ(e.children()[1].toString(), "<NODE x=\"185\" y=\"225\"/>");
    EXPECT_EQ(std::count(wheel->ropeArray.begin(), wheel->ropeArray.end(), loop), 2);

    auto arc = std::dynamic_pointer_cast<DoubleObject>(place("light"));
    arc->setObjectPos(330, 100, 330, 300, 0, 0);
    place("rope");
    const display::Point a = centreOf(*arc->object1->objectSprite), b = centreOf(*arc->object2->objectSprite);
    clickAt(a.x, a.y);
    clickAt(b.x, b.y);
    EXPECT_TRUE(editor().ropeMode) << "the rope is still begun";

    EXPECT_EQ(itemsOf<RopeObject>().size(), 2u);
    const int layerChildren = editor().objectLayer->numChildren();
    place("weild");
    EXPECT_FALSE(editor().ropeMode);
    EXPECT_EQ(editor().jointMode, Editor::WEILD);
    EXPECT_EQ(editor().objectLayer->numChildren(), layerChildren - 1) << "the abandoned start mark goes";

    // Removing an end item removes the ropes and their drawings.
    editor().setSelectedObject(wheel);
    editor().removeSelectedObject();
    EXPECT_TRUE(rope->isDestroyed);
    EXPECT_TRUE(loop->isDestroyed);
    EXPECT_TRUE(plank->ropeArray.empty());
}

// Uniting takes the terrain block under the click into the block clicked, shapes kept where they
// stand; the other block goes.
TEST_F(EditorJoinTest, UnitingTerrain) {
    xml::Element a("DBLOCK"), b("DBLOCK");
    a.setNumber("x", 100).setNumber("y", 100).setText("type", "STONE");
    a.append(xml::Element("FIXTURE").setNumber("width", 100).setNumber("height", 20));
    b.setNumber("x", 150).setNumber("y", 130).setNumber("angle", 90).setText("type", "STONE");
    b.append(xml::Element("FIXTURE").setNumber("width", 60).setNumber("height", 20));
    auto first = StaticBlockObject::fromElement(a);
    auto second = StaticBlockObject::fromElement(b);
    editor().setSelectedObject(first);
    editor().reloadSelectedObject(); // the first block on top takes the click
    editor().clearSelection();
    place("unite");
    clickAt(143, 102); // clear of the first block's rotate handle at its corner
    EXPECT_EQ(editor().jointMode, Editor::NONE);
    EXPECT_TRUE(second->isDestroyed);
    const xml::Element e = first->toXML();
    ASSERT_EQ(e.children().size(), 2u);
    EXPECT_EQ(e.children()[1].toString(), "<FIXTURE width=\"60\" height=\"20\" x=\"50\" y=\"30\" angle=\"90\"/>");
    EXPECT_EQ(attributes(e)["width"], "110");
    EXPECT_EQ(attributes(e)["height"], "70");
    EXPECT_FALSE(first->scaleIndicator->visible());
}

} // namespace
