/*
 * Checks the items of the level editor by placing them from the palette, setting them up through
 * the panel, mouse and keys or directly, and comparing the XML they write. The first test goes the
 * whole way: it hands the written level to the game's reader and finds the built objects again by
 * the ids the items were given. The others cover default values, the limit on monsters, copying,
 * and pairs whose two halves act as one item. The fixture's place() returns the last entry of the
 * editor's list, so the order in which items are added matters here. Two classes are called
 * LightingObject; the editor's own is written with its namespace.
 */
#include "engine/ButtonObject.h"
#include "engine/DeviceScene.h"
#include "engine/Monster.h"
#include "engine/PortalObject.h"
#include "engine/blocks/MovableBlock.h"
#include "engine/field/PropellerObject.h"
#include "engine/light/LightingObject.h"
#include "engine/neweditor/EditorFixture.h"
#include "engine/neweditor/objects/BarrelEditorObject.h"
#include "engine/neweditor/objects/ButtonEditorObject.h"
#include "engine/neweditor/objects/DoubleObject.h"
#include "engine/neweditor/objects/LightingObject.h"
#include "engine/neweditor/objects/MovePlatformObject.h"
#include "engine/neweditor/objects/StaticBlockObject.h"
#include "engine/neweditor/objects/WaterEditorObject.h"
#include "platform/display/Stage.h"
#include "platform/physics/Body.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Slider.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using EditorItemsTest = EditorFixture;

// Goes through getId() because the second half of a pair answers with the pair's id, so passing a
// half finds the object built for the whole pair.
GameObject* objectOf(const ReaderScene& scene, const EditorObject& item) {
    return scene.byId(std::to_string(item.getId()));
}

// Every kind the palette places, given a setting through the panel as the user gives it, is written
// so that the game's reader builds that very object where the item stood.
TEST_F(EditorItemsTest, EveryKindReadsBackAsItsObject) {
    struct Case {
        const char* icon;
        // The setting made through the panel while the item is selected.
        std::function<void(EditorItemsTest&, EditorObject&)> edit;
        const char* attribute;
        // Null when the value is not known until the test runs, as with the id of the platform a
        // button moves.
        const char* written;
        std::function<bool(GameObject*)> isIt;
    };
    // The argument is a null pointer that carries nothing but its type, from which the returned
    // check takes the class to cast to. An object that was not found is null, and the cast then
    // fails as it should.
    auto is = [](auto* kind) {
        return [](GameObject* o) { return dynamic_cast<std::remove_pointer_t<decltype(kind)>*>(o) != nullptr; };
    };
    auto none = [](EditorItemsTest&, EditorObject&) {};
    auto exists = [](GameObject* o) { return o != nullptr; };
    // Filled in by the placing loop and read by the button's edit through a reference, so it must
    // be declared before the cases.
    std::shared_ptr<EditorObject> platformHalf;
    // The order counts: move_platform has to come before button_green, whose edit needs the
    // platform's id, and button_green must stay at index 3, where the checks at the end look for
    // it.
    const Case cases[] = {
        {"monster", [](EditorItemsTest& t, EditorObject&) { t.typeInto(*t.panel().liquidStepper, "12"); }, "amount",
         "12", is(static_cast<Monster*>(nullptr))},
        {"propeller",
         [](EditorItemsTest& t, EditorObject&) {
             t.panel().propellerSlider->setValue(55);
             // The test sends the change event itself after setting the value, and does not rely
             // on setValue() to do so.
             display::Event change(display::Event::CHANGE);
             t.panel().propellerSlider->dispatchEvent(change);
         },
         "distance", "55", is(static_cast<PropellerObject*>(nullptr))},
        {"move_platform", [](EditorItemsTest& t, EditorObject&) { t.typeInto(*t.panel().sectionsStepper, "5"); },
         "sections", "5", is(static_cast<MovableBlock*>(nullptr))},
        {"button_green",
         [&platformHalf](EditorItemsTest& t, EditorObject&) {
             t.click(t.panel().platformIdLabel->field());
             // Typed untidily on purpose: an id that belongs to nothing, stray spaces and a part
             // that is no number. If the platform's id is 12, the text is " 9999, 12 ,x" and the
             // attribute written must be plain "12".
             t.stage->textInput(" 9999, " + std::to_string(platformHalf->getId()) + " ,x");
         },
         "platforms", nullptr, is(static_cast<ButtonObject*>(nullptr))},
        {"light", [](EditorItemsTest& t, EditorObject&) { t.typeInto(*t.panel().delayStepper, "2"); }, "delay", "2",
         is(static_cast<LightingObject*>(nullptr))},
        {"portal2", none, "type", "1", is(static_cast<PortalObject*>(nullptr))},
        {"metal_box", [](EditorItemsTest& t, EditorObject&) { t.typeInto(*t.panel().densityStepper, "3.5"); },
         "density", "3.5", exists},
        {"pipe2", [](EditorItemsTest& t, EditorObject&) { t.key(display::Keyboard::F); }, "scaleX", "-1", exists},
        {"jump2", none, "sprite", "JumpBlockSprite", exists},
        {"magnet2", none, "sprite", "MagnetBlueBase", exists},
        {"spikes", none, "sprite", "SpikesSprite", exists},
        {"metal3", none, "type", "METAL_BLOCK3", exists},
        {"block", none, "type", "STONE", exists},
    };
    // Keeps pointers into the cases array, which lives to the end of the test, beside the items
    // made from it.
    std::vector<std::pair<const Case*, std::shared_ptr<EditorObject>>> placed;
    // The thirteen items stand 45 px apart, the last at x 600, so an object built in another's
    // place would fail the position check.
    double x = 60;
    for (const Case& c : cases) {
        std::shared_ptr<EditorObject> item = place(c.icon);
        ASSERT_NE(item, nullptr) << c.icon;
        // Pairs: each half where the user would put it, the first selected for the panel.
        std::shared_ptr<EditorObject> selected = item;
        // A pair is set by two positions, here one above the other. The panel edits it through a
        // half, so object1 is selected and not the pair itself.
        if (auto pair = std::dynamic_pointer_cast<DoubleObject>(item)) {
            pair->setObjectPos(x, 150, x, 300, 0, 0);
            selected = pair->object1;
            if (std::string(c.icon) == "move_platform") platformHalf = pair->object2;
        } else {
            item->setPos(x, 200, 0);
        }
        // The panel works on the selected item, so selecting has to come before the edit. The
        // selection is cleared again before the next item is placed.
        editor().setSelectedObject(selected);
        c.edit(*this, *selected);
        editor().clearSelection();
        placed.emplace_back(&c, item);
        x += 45;
    }

    // Written once after the loop, so the level holds the settings of all items and the button's
    // platform is in it.
    const xml::Element level = editor().getLevelXML();
    for (const auto& [c, item] : placed) {
        const xml::Element e = item->toXML();
        const std::string expected = c->written ? c->written : std::to_string(platformHalf->getId());
        // The lookup gives an empty string for a missing attribute, so a setting that was not
        // written fails the comparison and does not crash.
        EXPECT_EQ(attributes(e)[c->attribute], expected) << c->icon;
    }
    DeviceScene scene("");
    ReaderScene read(level);
    for (const auto& [c, item] : placed) {
        GameObject* o = objectOf(read, *item);
        ASSERT_TRUE(c->isIt(o)) << c->icon;
        // A pair has two positions and no single one to compare, and an object without a body has
        // none to read, so both are left out.
        const bool pair = std::dynamic_pointer_cast<DoubleObject>(item) != nullptr;
        if (o->body && !pair) {
            EXPECT_NEAR(o->body->position().x, item->x(), 1) << c->icon;
            EXPECT_NEAR(o->body->position().y, item->y(), 1) << c->icon;
        }
    }
    auto* button = dynamic_cast<ButtonObject*>(objectOf(read, *placed[3].second));
    ASSERT_NE(button, nullptr);
    // One platform is left of the three parts typed in: the unknown id and the letter are gone.
    ASSERT_EQ(button->platforms.size(), 1u);
    EXPECT_EQ(button->platforms[0], objectOf(read, *platformHalf));
}

// New items write the values they are made with; the professor's angle is his hand's, held to its
// range when set, his body upright; a liquid rectangle is sized by its handle.
TEST_F(EditorItemsTest, SettingsOfTheSinglePieces) {
    struct Case {
        const char* icon;
        // The complete list in writing order, so an attribute added, lost or moved fails the test.
        // The values below cover just the ones worth pinning.
        std::vector<std::string> names;
        std::map<std::string, std::string> values;
    };
    const Case cases[] = {
        {"monster", {"angle", "x", "y", "id", "sprite", "amount"}, {{"amount", "30"}, {"sprite", "MonsterSprite1"}}},
        {"propeller", {"angle", "x", "y", "id", "sprite", "distance"}, {{"distance", "30"}}},
        {"button_red", {"angle", "x", "y", "id", "sprite", "platforms"}, {{"platforms", ""}}},
        {"water_block", {"angle", "x", "y", "id", "sprite", "scaleX", "scaleY"}, {{"scaleX", "1"}, {"scaleY", "1"}}},
    };
    for (const Case& c : cases) {
        std::shared_ptr<EditorObject> item = place(c.icon);
        ASSERT_NE(item, nullptr) << c.icon;
        const xml::Element e = item->toXML();
        EXPECT_EQ(names(e), c.names) << c.icon;
        for (const auto& [name, value] : c.values)
            EXPECT_EQ(attributes(e)[name], value) << c.icon << " " << name;
    }

    // The liquid rectangle's handle pulled 60 px right of and 30 px above its middle.
    auto water = std::dynamic_pointer_cast<WaterEditorObject>(place("water_block"));
    water->setPos(200, 200, 0);
    // The handle's place is given in the item's own coordinates and has to be turned into stage
    // coordinates before the mouse can press on it.
    const display::Point corner = onStage(*water, water->scaleIndicator->x(), water->scaleIndicator->y());
    stage->mouseMove(corner.x, corner.y);
    stage->mouseDown(corner.x, corner.y);
    stage->mouseMove(260, 170);
    // The frame passes while the button is still down, so the handle can follow the pointer before
    // the release ends the pull.
    frame();
    stage->mouseUp(260, 170);
    EXPECT_FALSE(water->isScaling);
    // The pointer ends 60 px right of and 30 px above the middle at (200, 200). At 60 px to a
    // scale of 1 this gives 60 / 60 = 1 and -30 / 60 = -0.5; the sign is kept, not cut to a
    // positive size.
    EXPECT_EQ(attributes(water->toXML())["scaleX"], "1");
    EXPECT_EQ(attributes(water->toXML())["scaleY"], "-0.5");
}

// Six monsters fill a level: a seventh is refused with a notice, by the palette and by a copy.
// Copies keep the kind's settings.
TEST_F(EditorItemsTest, LimitsAndCopies) {
    std::shared_ptr<EditorObject> monster;
    for (int i = 0; i < 6; ++i)
        monster = place("monster");
    ASSERT_NE(monster, nullptr);
    display::DisplayObject& notice = *editor().sprite->getChildByName("monster_limit");
    EXPECT_FALSE(notice.visible());
    // Taken with the level full, and compared after both refusals. The layer must have as many
    // children as the list has items, or a refused copy has left its picture behind.
    const std::size_t count = editor().objects.size();
    EXPECT_EQ(place("monster"), nullptr);
    EXPECT_TRUE(notice.visible());
    editor().setSelectedObject(monster);
    key(display::Keyboard::C);
    EXPECT_EQ(editor().objects.size(), count);
    EXPECT_EQ(editor().objectLayer->numChildren(), static_cast<int>(count)) << "no art of a refused item stays";
    for (int i = 0; i < 90; ++i)
        frame();
    EXPECT_FALSE(notice.visible());
    // The monster selected for copying is still the selected item, so this is the one that goes.
    editor().removeSelectedObject();
    ASSERT_NE(place("monster"), nullptr) << "a place freed is taken again";

    // The monster just placed is the last in the list. It brings the count back to six, which the
    // refused copy further down depends on.
    auto barrel = std::dynamic_pointer_cast<BarrelEditorObject>(editor().objects.back());
    barrel->amount = 44;
    auto water = std::dynamic_pointer_cast<WaterEditorObject>(place("water_block"));
    // New water writes 1 and 1, so these values would show a copy that was made afresh without its
    // settings.
    water->setScale(2, -0.5);
    auto pipe = place("pipe");
    pipe->flip();
    auto box = place("metal_box");
    box->density = 3;
    box->sizeScale = 1.5;
    auto block = std::dynamic_pointer_cast<StaticBlockObject>(place("block"));
    block->dragable = true;
    auto arc = std::dynamic_pointer_cast<neweditor::LightingObject>(place("light"));
    arc->setTimeParams(2, 3, 4);
    arc->setObjectPos(100, 100, 200, 150, 10, 20);
    for (const auto& [from, attributesKept] :
         std::vector<std::pair<std::shared_ptr<EditorObject>, std::vector<std::string>>>{
             {water, {"scaleX", "scaleY"}},
             {pipe, {"scaleX"}},
             {box, {"density", "scale"}},
             {block, {"drag", "width"}}}) {
        std::shared_ptr<EditorObject> copy = from->copyObject();
        ASSERT_NE(copy, nullptr);
        // A copy needs its own id, since the reader and the joints tell items apart by it.
        EXPECT_NE(copy->id, from->id);
        for (const std::string& name : attributesKept)
            EXPECT_EQ(attributes(copy->toXML())[name], attributes(from->toXML())[name]) << from->textId << " " << name;
    }
    // The monster at its limit again: the copy is refused.
    EXPECT_EQ(barrel->copyObject(), nullptr);
    // A half of an arc copies the arc, times and both posts in place; a platform's half copies nothing.
    auto arcCopy = std::dynamic_pointer_cast<neweditor::LightingObject>(arc->object2->copyObject());
    ASSERT_NE(arcCopy, nullptr);
    xml::Element a = arc->toXML(), b = arcCopy->toXML();
    EXPECT_NE(attributes(b)["id"], attributes(a)["id"]);
    // The ids are meant to differ. With both blanked, comparing the whole text covers the times,
    // both positions and both angles at once.
    a.setText("id", "");
    b.setText("id", "");
    EXPECT_EQ(a.toString(), b.toString());
    auto platform = std::dynamic_pointer_cast<DoubleObject>(place("move_platform"));
    EXPECT_EQ(platform->object1->copyObject(), nullptr);
}

// A pair takes its id before its halves, which stand before it in the list and are named by its id;
// the halves of a platform keep one rotation; removing either half takes the pair away.
TEST_F(EditorItemsTest, PairsAndTheirHalves) {
    // Read before placing, as making the pair moves the counter on. If it stands at 7, the pair
    // gets 7 and its first half 8, while the second half answers with 7.
    const int next = EditorObject::freeId;
    auto portal = std::dynamic_pointer_cast<DoubleObject>(place("portal"));
    ASSERT_NE(portal, nullptr);
    EXPECT_EQ(portal->id, next);
    EXPECT_EQ(portal->object1->id, next + 1);
    EXPECT_EQ(portal->object2->getId(), next);
    ASSERT_EQ(editor().objects.size(), 3u);
    // The pair comes last, after its halves, and that is why place() hands back the pair and not a
    // half.
    EXPECT_EQ(editor().objects[2], portal);
    EXPECT_EQ(attributes(portal->toXML())["type"], "0");

    auto platform = std::dynamic_pointer_cast<MovePlatformObject>(place("move_platform"));
    // The second half is selected, yet the id shown is the platform's, the angle typed in reaches
    // the first half, and the sections end up in the platform's element.
    editor().setSelectedObject(platform->object2);
    EXPECT_EQ(panel().idField->text(), std::to_string(platform->id));
    typeInto(*panel().angleStepper, "30");
    EXPECT_EQ(platform->object1->rotation(), 30);
    typeInto(*panel().sectionsStepper, "2");
    EXPECT_EQ(attributes(platform->toXML())["sections"], "2");
    EXPECT_EQ(attributes(platform->toXML())["angle1"], "30");

    // An arc of a new editor is on for good: times 0; a delay edited on a half is the arc's alone.
    auto arc = std::dynamic_pointer_cast<neweditor::LightingObject>(place("light"));
    EXPECT_EQ(editor().objectLayer->numChildren(), static_cast<int>(editor().objects.size()))
        << "the palette's clip for the arc does not stay behind";
    editor().setSelectedObject(arc->object1);
    typeInto(*panel().delayStepper, "2");
    const auto written = attributes(arc->toXML());
    // The map is const, so it is read with at(), which throws if the attribute was not written.
    EXPECT_EQ(written.at("active"), "0");
    EXPECT_EQ(written.at("passive"), "0");
    EXPECT_EQ(written.at("delay"), "2");

    // Removal starts from the second half and must reach the pair and the other half. The platform
    // has to stay, which the last count checks.
    editor().setSelectedObject(portal->object2);
    editor().removeSelectedObject();
    EXPECT_TRUE(portal->isDestroyed);
    EXPECT_TRUE(portal->object1->isDestroyed);
    EXPECT_EQ(editor().getLevelXML().childrenNamed("PORTAL").size(), 0u);
    EXPECT_EQ(editor().getLevelXML().childrenNamed("MOVE_PLATFORM").size(), 1u);
}

} // namespace
