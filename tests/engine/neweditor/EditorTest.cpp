#include "engine/neweditor/Editor.h"

#include "engine/neweditor/EditorFixture.h"
#include "engine/neweditor/objects/GameStaticBlockObject.h"
#include "engine/neweditor/objects/StaticBlockObject.h"
#include "platform/ui/Button.h"
#include "platform/display/Stage.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Focus.h"
#include "platform/ui/TextArea.h"

#include <gtest/gtest.h>

namespace {

using Key = std::pair<int, bool>; // key code, Ctrl held
namespace K = display::Keyboard;

using EditorTest = EditorFixture;

// The palette places a block in the middle of the editing area, unselected; a press and drag
// selects it and moves it, cut to whole pixels; the handle turns it about its registration point;
// the element written names its block code before its art.
TEST_F(EditorTest, PlaceDragTurnAndWriteABlock) {
    std::shared_ptr<EditorObject> block = place("wood1");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->x(), 350);
    EXPECT_EQ(block->y(), 262.5);
    EXPECT_EQ(editor().selectedObject, nullptr);

    drag(onStage(*block), {250.7, 200.4});
    EXPECT_EQ(editor().selectedObject, block);
    EXPECT_FALSE(block->isMoving);
    EXPECT_EQ(block->x(), 250);
    EXPECT_EQ(block->y(), 200); // 262.5 - 62.1, cut toward zero
    EXPECT_EQ(panel().xStepper->value(), 250);
    EXPECT_EQ(panel().idField->text(), std::to_string(block->id));

    // The handle sits at the art's bottom-right corner; pulled a quarter turn round the origin.
    ASSERT_TRUE(block->rotateIndicator->visible());
    const display::Point handle = onStage(*block, block->rotateIndicator->x(), block->rotateIndicator->y());
    const display::Point origin = onStage(*block);
    const display::Point quarter{origin.x - (handle.y - origin.y), origin.y + (handle.x - origin.x)};
    drag(handle, quarter);
    EXPECT_EQ(block->rotation(), 90);
    EXPECT_EQ(block->x(), 250); // it turned about its origin
    EXPECT_EQ(panel().angleStepper->value(), 90);

    const xml::Element e = block->toXML();
    EXPECT_EQ(e.name(), "GAME_BLOCK");
    EXPECT_EQ(names(e), (std::vector<std::string>{"angle", "x", "y", "id", "type", "sprite"}));
    EXPECT_EQ(attributes(e), (std::map<std::string, std::string>{{"angle", "90"},
                                                                 {"x", "250"},
                                                                 {"y", "200"},
                                                                 {"id", std::to_string(block->id)},
                                                                 {"type", "WOOD1"},
                                                                 {"sprite", "WoodRectSprite"}}));
}

// The Shift snap goes toward zero to a multiple of 15 degrees, on a release and while turning.
TEST_F(EditorTest, ShiftSnapsTowardZero) {
    const std::pair<double, double> cases[] = {{44, 30}, {-44, -30}, {179, 165}, {15, 15}, {14.9, 0}, {-179.5, -165}};
    for (auto [r, snapped] : cases)
        EXPECT_EQ(EditorObject::snapRotation(r), snapped) << r;

    std::shared_ptr<EditorObject> block = place("metal2");
    block->setPos(350, 262.5, 44);
    shift(true);
    drag(onStage(*block), {300, 250});
    EXPECT_EQ(block->rotation(), 30);
    shift(false);
    block->setPos(300, 250, -44);
    drag(onStage(*block), {310, 250});
    EXPECT_EQ(block->rotation(), -44); // no Shift: whole degrees only
}

// The keys act on the selected item while the stage has the keyboard focus, and never while a
// field has it: there they edit the field.
TEST_F(EditorTest, KeysTypedIntoAFieldNeverReachTheLevel) {
    const Key keys[] = {{K::DELETE_KEY, false}, {K::LEFT, false}, {K::RIGHT, false}, {K::UP, false},
                        {K::DOWN, false},       {K::A, false},    {K::D, false},     {K::W, false},
                        {K::S, false},          {K::A, true},     {K::C, true},      {K::C, false},
                        {K::E, false},          {K::ESCAPE, false}, {K::PAGE_UP, false}, {K::F, false}};
    std::shared_ptr<EditorObject> other = place("wood2");
    std::shared_ptr<EditorObject> block = place("wood1");
    drag(onStage(*block), {200, 150});
    ASSERT_EQ(editor().selectedObject, block);
    for (ui::TextInput* field : {&panel().xStepper->entry(), panel().platformIdLabel.get(), panel().idField.get()}) {
        for (auto [code, ctrl] : keys) {
            click(field->field());
            ASSERT_TRUE(ui::focusInField(*stage));
            key(code, ctrl);
            EXPECT_EQ(editor().selectedObject, block) << code;
            EXPECT_EQ(editor().objects.size(), 2u) << code;
            EXPECT_EQ(editor().objects.back(), block) << code;
            // Up and Down in the x stepper's entry step that stepper, and the item takes its value.
            const bool stepsX = field == &panel().xStepper->entry() && (code == K::UP || code == K::DOWN);
            EXPECT_EQ(block->x(), stepsX ? panel().xStepper->value() : 200) << code;
            EXPECT_EQ(block->y(), 150) << code;
            block->setPos(200, 150, 0);
            panel().setStepperValues(*block);
        }
    }
    // A press on the item gives the keys back to the level.
    drag(onStage(*block), {200, 150});
    EXPECT_FALSE(ui::focusInField(*stage));
    key(K::RIGHT);
    key(K::S);
    EXPECT_EQ(block->x(), 201);
    EXPECT_EQ(block->y(), 151);
    EXPECT_EQ(panel().xStepper->value(), 201);
    key(K::C);
    ASSERT_EQ(editor().objects.size(), 3u);
    EXPECT_EQ(editor().selectedObject, block); // the copy is not selected
    key(K::PAGE_UP);
    EXPECT_EQ(editor().objects.back(), block);
    key(K::DELETE_KEY);
    EXPECT_EQ(editor().objects.size(), 2u);
    EXPECT_EQ(editor().selectedObject, nullptr);
    EXPECT_EQ(other->isDestroyed, false);
}

// Copies lie over the item with a new id and keep a block's code; removal takes the item off the
// display and out of the list, and a removed selection leaves no control bound to it.
TEST_F(EditorTest, CopyAndRemove) {
    std::shared_ptr<EditorObject> block = place("metal5");
    block->setPos(120, 80, 45);
    editor().setSelectedObject(block);
    editor().copySelectedObject();
    ASSERT_EQ(editor().objects.size(), 2u);
    auto copy = std::dynamic_pointer_cast<GameStaticBlockObject>(editor().objects.back());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->id, block->id);
    EXPECT_EQ(copy->blockType, "METAL_BLOCK5");
    EXPECT_EQ(copy->x(), 120);
    EXPECT_EQ(copy->rotation(), 45);
    EXPECT_GT(editor().objectLayer->getChildIndex(copy->sprite.get()),
              editor().objectLayer->getChildIndex(block->sprite.get()));

    // A motor-joined item owns the motor controls while selected; removing it closes them.
    block->isMotorJoined = true;
    block->rotationSpeed = 37; // beyond the stepper's range: shown as it is
    editor().setSelectedObject(copy);
    editor().setSelectedObject(block);
    EXPECT_EQ(panel().rotationObject, block.get());
    EXPECT_TRUE(panel().rotationStepped->enabled());
    EXPECT_EQ(panel().rotationStepped->value(), 37);
    panel().setRemoveMode();
    EXPECT_TRUE(block->isDestroyed);
    EXPECT_EQ(editor().selectedObject, nullptr);
    EXPECT_EQ(panel().rotationObject, nullptr);
    EXPECT_FALSE(panel().rotationStepped->enabled());
    EXPECT_EQ(block->sprite, nullptr);
    EXPECT_EQ(editor().objects, (std::vector<std::shared_ptr<EditorObject>>{copy}));
    EXPECT_EQ(block->rotationSpeed, 37); // taken back through the stepper unchanged

    // Removing an item that is not selected leaves the selection alone.
    std::shared_ptr<EditorObject> third = place("wheel");
    editor().setSelectedObject(third);
    editor().removeObject(copy);
    EXPECT_EQ(editor().selectedObject, third);
    // The panel's buttons do nothing without a selection.
    editor().clearSelection();
    for (auto action : {&EditorPanel::setRemoveMode, &EditorPanel::copyObject, &EditorPanel::reloadObject,
                        &EditorPanel::flipObject, &EditorPanel::removeJoints, &EditorPanel::breakShape})
        (panel().*action)(nullptr);
    EXPECT_EQ(editor().objects.size(), 1u);
}

// Esc ends what is under way and nothing else: a loaded item's fractional place and angle stay,
// a drag that Esc ends is settled like a release.
TEST_F(EditorTest, EscapeSettlesOnlyADragUnderWay) {
    std::shared_ptr<EditorObject> loaded = place("wood1");
    loaded->setPos(289.05, 101.55, 12.5);
    std::shared_ptr<EditorObject> dragged = place("wood2");
    editor().setSelectedObject(loaded);
    const display::Point start = onStage(*dragged);
    stage->mouseMove(start.x, start.y);
    stage->mouseDown(start.x, start.y);
    stage->mouseMove(start.x - 40.6, start.y - 10.3);
    dragged->sprite->setRotation(33.7);
    shift(true);
    key(K::ESCAPE);
    EXPECT_EQ(editor().selectedObject, nullptr);
    EXPECT_EQ(loaded->x(), 289.05);
    EXPECT_EQ(loaded->y(), 101.55);
    EXPECT_EQ(loaded->rotation(), 12.5);
    EXPECT_FALSE(dragged->isMoving);
    EXPECT_EQ(dragged->x(), std::trunc(start.x - 40.6));
    EXPECT_EQ(dragged->rotation(), 30);
    stage->mouseMove(10, 10); // the drag is over: the item no longer follows
    EXPECT_EQ(dragged->x(), std::trunc(start.x - 40.6));
    stage->mouseUp(10, 10);
    shift(false);
}

// A value a control cannot hold stays in the item until the user edits that very control; an
// edit of one control gives the item that value alone.
TEST_F(EditorTest, AnEditWritesBackOnlyThatControl) {
    std::shared_ptr<EditorObject> box = add("BoxSprite2", "BOX2", 120.25, 80.5);
    box->density = 250;  // above density_val's range
    box->friction = 0.333; // off friction_val's step
    box->sprite->setRotation(12.5);
    editor().setSelectedObject(box);
    EXPECT_EQ(panel().densityStepper->value(), 250);
    EXPECT_TRUE(panel().densityStepper->enabled());

    typeInto(*panel().scaleStepper, "2");
    EXPECT_EQ(box->sizeScale, 2);
    EXPECT_EQ(box->objectSprite->scaleX(), 2);
    EXPECT_EQ(box->density, 250);
    EXPECT_EQ(box->friction, 0.333);
    EXPECT_EQ(box->x(), 120.25);
    EXPECT_EQ(box->rotation(), 12.5);

    typeInto(*panel().yStepper, "90");
    EXPECT_EQ(box->y(), 90);
    EXPECT_EQ(box->x(), 120.25);
    EXPECT_EQ(box->density, 250);

    typeInto(*panel().densityStepper, "250");
    EXPECT_EQ(box->density, 100); // that control's own edit holds it to its range

    // A box has no physics settings: its density stepper is off, and a value edited for another
    // kind changes nothing in it.
    std::shared_ptr<EditorObject> plain = add("BoxSprite1", "BOX");
    editor().setSelectedObject(plain);
    EXPECT_FALSE(panel().densityStepper->enabled());
    plain->takePanelValue("density_val", 5);
    EXPECT_EQ(plain->density, 1);
}

// The three-star time stays below the one-star time, whichever of the two the user edits, and
// both are written on the LEVEL element.
TEST_F(EditorTest, ThreeStarsStayBelowOneStar) {
    typeInto(*panel().triStarStepper, "60");
    EXPECT_EQ(panel().triStarStepper->value(), 44);
    typeInto(*panel().oneStarStepper, "20");
    EXPECT_EQ(panel().oneStarStepper->value(), 45);
    typeInto(*panel().oneStarStepper, "50");
    typeInto(*panel().triStarStepper, "49");
    EXPECT_EQ(panel().triStarStepper->value(), 49);
    typeInto(*panel().oneStarStepper, "10");
    EXPECT_EQ(panel().oneStarStepper->value(), 50);

    const xml::Element level = editor().getLevelXML();
    EXPECT_EQ(level.toString(), "<LEVEL star3=\"49\" star1=\"50\"/>");
    panel().setStarTimes(12.5, 30);
    typeInto(*panel().triStarStepper, "40");
    EXPECT_EQ(panel().triStarStepper->value(), 29);
}

// The writer of the item base: attributes in the editor's order, the flags' settings only for
// the kinds that have them.
TEST_F(EditorTest, TheBaseElementOfEachKind) {
    struct Case {
        const char* art;
        const char* element;
        bool motor;
        std::vector<std::string> names;
        std::map<std::string, std::string> values;
    };
    const Case cases[] = {
        {"BoxSprite1", "BOX", false, {"angle", "x", "y", "id", "sprite"}, {{"sprite", "BoxSprite1"}}},
        {"BoxSprite2",
         "BOX2",
         false,
         {"angle", "x", "y", "id", "sprite", "friction", "density", "scale"},
         {{"friction", "0.4"}, {"density", "0.53"}, {"scale", "1"}}},
        {"MetalBoxLarge",
         "BOX_METAL",
         true,
         {"angle", "x", "y", "id", "sprite", "motor", "speed", "friction", "density", "scale"},
         {{"motor", "false"}, {"speed", "0"}, {"friction", "0.2"}, {"density", "7.85"}}},
        {"BoxSprite1", "BOX", true, {"angle", "x", "y", "id", "sprite", "motor", "speed"}, {}},
        {"CandleSprite", "CANDLE", false, {"angle", "x", "y", "id", "sprite", "scaleX"}, {{"scaleX", "1"}}},
    };
    for (const Case& c : cases) {
        std::shared_ptr<EditorObject> item = add(c.art, c.element, 10.5, -3);
        item->isMotorJoined = c.motor;
        const xml::Element e = item->toXML();
        EXPECT_EQ(names(e), c.names) << c.element;
        std::map<std::string, std::string> values = attributes(e);
        EXPECT_EQ(values["x"], "10.5");
        EXPECT_EQ(values["y"], "-3");
        for (const auto& [name, value] : c.values)
            EXPECT_EQ(values[name], value) << c.element << " " << name;
    }
    std::shared_ptr<EditorObject> candle = add("CandleSprite", "CANDLE");
    editor().setSelectedObject(candle);
    key(K::F);
    EXPECT_EQ(attributes(candle->toXML())["scaleX"], "-1");
    panel().flipObject();
    EXPECT_EQ(attributes(candle->toXML())["scaleX"], "1");
    std::shared_ptr<EditorObject> box = add("BoxSprite1", "BOX");
    editor().setSelectedObject(box);
    key(K::F);
    EXPECT_EQ(box->objectSprite->scaleX(), 1);
}

// Ids grow for the whole run: through a new editor, and past an id given to an item.
TEST_F(EditorTest, IdsGrowForTheWholeRun) {
    std::shared_ptr<EditorObject> first = place("wood1");
    first->setId(40);
    EXPECT_EQ(place("wood1")->id, 41);
    first->setId(3);
    EXPECT_EQ(place("wood1")->id, 42);
    // Half of a pair: named by the pair's id.
    std::shared_ptr<EditorObject> half = place("wood2");
    half->parentObject = first.get();
    EXPECT_EQ(half->getId(), 3);
    EXPECT_EQ(editor().getObjectById(half->id), nullptr);
    half->parentObject = nullptr;

    menus->show(menus->editor);
    click(*editor().openMenu->getChildByName("newL"));
    EXPECT_TRUE(editor().objects.empty());
    EXPECT_EQ(place("wood1")->id, 44);
}

// The code view shows the level as indented text, the items in list order; the text can be
// selected, not edited.
TEST_F(EditorTest, TheCodeViewShowsTheLevel) {
    EXPECT_FALSE(editor().codeMenu->visible());
    EXPECT_EQ(editor().getLevelXML().toString(), "<LEVEL star3=\"15\" star1=\"45\"/>");
    std::shared_ptr<EditorObject> a = place("wheel");
    std::shared_ptr<EditorObject> b = place("plastic2");
    editor().setSelectedObject(a);
    editor().reloadSelectedObject();
    click(*editor().sprite->getChildByName("codebutton"));
    EXPECT_TRUE(editor().codeMenu->visible());
    const std::string text = editor().codeField->text();
    EXPECT_EQ(text, "<LEVEL star3=\"15\" star1=\"45\">\n"
                    "  <GAME_BLOCK angle=\"0\" x=\"350\" y=\"262.5\" id=\"" + std::to_string(b->id) +
                        "\" type=\"PLASTIC_BLOCK2\" sprite=\"Plastic90Sprite\"/>\n"
                        "  <GAME_BLOCK angle=\"0\" x=\"350\" y=\"262.5\" id=\"" + std::to_string(a->id) +
                        "\" type=\"WHEEL\" sprite=\"WheelSprite\"/>\n"
                        "</LEVEL>");
    EXPECT_FALSE(editor().codeField->editable());
    click(*editor().codeMenu->getChildByName("backbutton"));
    EXPECT_FALSE(editor().codeMenu->visible());
    EXPECT_EQ(editor().codeField->text(), "");
}

} // namespace

namespace {

// A terrain block from the palette, scaled by its handle and turned, writes its box, its flag and
// material, and one FIXTURE; broken, each shape becomes a block of its own where it was.
TEST_F(EditorTest, TerrainBlocksScaleWriteAndBreak) {
    auto block = std::dynamic_pointer_cast<StaticBlockObject>(place("block"));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->objectSprite->alpha(), 0);
    // Out from under the panel; its scale handle at the top-right corner pulled to 100 px right
    // and 20 px down of the middle.
    block->setPos(200, 200, 0);
    frame();
    const display::Point corner = onStage(*block, block->scaleIndicator->x(), block->scaleIndicator->y());
    stage->mouseMove(corner.x, corner.y);
    stage->mouseDown(corner.x, corner.y);
    stage->mouseMove(300, 220);
    frame();
    stage->mouseUp(300, 220);
    EXPECT_FALSE(block->isScaling);
    block->setPos(350, 262.5, 30);
    frame();
    const xml::Element e = block->toXML();
    EXPECT_EQ(names(e), (std::vector<std::string>{"angle", "x", "y", "id", "sprite", "width", "drag", "height", "type"}));
    std::map<std::string, std::string> a = attributes(e);
    EXPECT_EQ(a["angle"], "30");
    EXPECT_EQ(a["width"], "200");
    EXPECT_EQ(a["height"], "40");
    EXPECT_EQ(a["drag"], "false");
    EXPECT_EQ(a["type"], "STONE");
    ASSERT_EQ(e.children().size(), 1u);
    EXPECT_EQ(e.children()[0].toString(), "<FIXTURE width=\"200\" height=\"40\" x=\"0\" y=\"0\" angle=\"0\"/>");
    // The mask node follows the block, so the ground shows where the block is.
    EXPECT_EQ(block->maskSprite->x(), 350);
    EXPECT_EQ(block->maskSprite->rotation(), 30);

    // The drag box sets the flag; a copy keeps it.
    editor().setSelectedObject(block);
    EXPECT_TRUE(panel().breakButton->enabled());
    click(*panel().dragBox);
    EXPECT_TRUE(block->dragable);
    auto copy = std::dynamic_pointer_cast<StaticBlockObject>(block->copyObject());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->dragable);
    EXPECT_EQ(copy->toXML().children(), e.children());

    // A block of two shapes, built from its element, breaks into two.
    xml::Element two("DBLOCK");
    two.setNumber("angle", 90).setNumber("x", 200).setNumber("y", 200).setText("type", "STONE");
    two.append(xml::Element("FIXTURE").setNumber("width", 100).setNumber("height", 20));
    two.append(xml::Element("FIXTURE").setNumber("width", 40).setNumber("height", 40).setNumber("x", 50));
    auto compound = StaticBlockObject::fromElement(two);
    ASSERT_NE(compound, nullptr);
    EXPECT_FALSE(compound->scaleIndicator->visible());
    editor().setSelectedObject(compound);
    const std::size_t before = editor().objects.size();
    panel().breakShape();
    EXPECT_TRUE(compound->isDestroyed);
    EXPECT_EQ(editor().selectedObject, nullptr);
    ASSERT_EQ(editor().objects.size(), before + 1);
    const auto& pieces = editor().objects;
    for (std::size_t i = 0; i < 2; ++i) {
        const EditorObject& piece = *pieces[pieces.size() - 2 + i];
        EXPECT_NEAR(piece.x(), 200, 1e-9);
        EXPECT_NEAR(piece.y(), i == 0 ? 200 : 250, 1e-9);
        EXPECT_EQ(piece.rotation(), 90);
    }
}

} // namespace
