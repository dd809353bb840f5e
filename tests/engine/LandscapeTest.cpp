#include "engine/Landscape.h"
#include "engine/WorldScene.h"
#include "engine/JointTypes.h"
#include "platform/physics/Joint.h"
#include "platform/xml/Element.h"

#include <gtest/gtest.h>

namespace {

TEST(Landscape, TheGroundIsAStaticBodyWithoutShapesThatIdsFallBackTo) {
    WorldScene scene;
    auto a = scene.box(100, 100);
    a->ids = {"7"};
    auto b = scene.box(200, 100);
    // b carries "7" as its second id, so the lookup below has two candidates and creation order
    // decides.
    b->ids = {"8", "7"};
    auto gone = scene.box(300, 100);
    gone->ids = {"9"};
    // Slot 2 is the third box. The test's own pointer still keeps that object alive, so the lookup
    // must go by the list and not by the object's life.
    scene.objects().empty(2);
    Landscape ground(scene.screen().sprite, scene.objects(), *scene.level, LevelRun::level());

    ASSERT_TRUE(ground.body);
    EXPECT_EQ(ground.body->type(), physics::BodyType::Static);
    EXPECT_TRUE(ground.body->shapes().empty());
    EXPECT_TRUE(ground.body->isInWorld());
    // The body points back at this very object, so a joint that reaches the body can find the
    // landscape.
    EXPECT_EQ(GameObject::objectOf(*ground.body), &ground);
    EXPECT_EQ(ground.ids, std::vector<std::string>{""});

    EXPECT_EQ(ground.getObjectById("7"), a.get()) << "the first in creation order";
    EXPECT_EQ(ground.getObjectById("8"), b.get());
    EXPECT_EQ(ground.getObjectById("9"), &ground) << "an emptied slot is no object";
    EXPECT_EQ(ground.getObjectById("07"), &ground) << "ids are texts";
    // The ground's one id is the empty text, so this result is the same whether the id matches or
    // the fallback applies.
    EXPECT_EQ(ground.getObjectById(""), &ground);

    // A joint the ground makes holds its partner until the ground goes.
    auto record = ground.addJoint({100, 90}, JointTypes::REVOLUTE, a->body);
    ASSERT_TRUE(record);
    // The partner gets the maker's record, so both hold one joint and the ground's destroy has a
    // record to clear on the other side.
    a->addJoint({100, 90}, JointTypes::REVOLUTE, ground.body, &*record);
    ground.destroy();
    EXPECT_FALSE(record->joint->isInWorld());
    EXPECT_TRUE(a->joints().empty());
    EXPECT_EQ(ground.getObjectById("7"), &ground) << "a destroyed reader has let go of the list";
}

} // namespace

#include "engine/BodyTypes.h"
#include "engine/FakeKinds.h"
#include "engine/blocks/GameBlock.h"
#include "engine/landscape/LevelBuild.h"
#include "engine/landscape/LevelKinds.h"
#include "engine/landscape/ReaderScene.h"
#include "engine/level/LevelXmlError.h"
#include "game/display/render/BitmapDrawClip.h"
#include "game/display/render/BitmapdataCustomClip.h"
#include "game/display/render/Renderer.h"
#include "game/display/RenderFixtures.h"
#include "game/loader/GameDataStore.h"
#include "utils/rasterization/RasterizatedClip.h"

#include <algorithm>
#include <set>

namespace {

using A = LevelVocabulary::Attribute;

// A stand-in kind for the tests: a dynamic box at the element's place, its look noted in `looks`.
struct Thing : DynamicGameObject {
    // GameObject's world is static, so a scene must exist before a Thing is made. The body is tied
    // to its owner before it enters the world, so whoever meets it there can find the Thing.
    Thing(std::string id, double x, double y, int look) : DynamicGameObject(std::move(id)), look(look) {
        body = WorldScene::boxBody(x, y);
        setObjectOf(*body, this);
        world->addBody(body);
    }
    int look;
};

// Gives a kind that a test then adjusts before registering it. `amount` has to stay the last
// attribute, because the looks test changes its fallback through attributes.back().
LevelKind thingKind(LevelPass pass, std::string_view element) {
    return {.pass = pass,
            .vocabulary = {.element = element,
                           .attributes = {{.name = "x", .min = -5000, .max = 5000},
                                          {.name = "y", .min = -5000, .max = 5000},
                                          {.name = "angle"},
                                          {.name = "id", .type = LevelVocabulary::Type::Text},
                                          {.name = "amount", .fallback = 15, .min = 0, .max = 1000}}},
            .build = [](LevelBuild& b, const xml::Element& e) -> std::shared_ptr<GameObject> {
                return std::make_shared<Thing>(b.text(e, "id"), b.number(e, "x"), b.number(e, "y"), b.look());
            }};
}

// Passes over emptied slots and destroyed objects, and names an object by its first id: a block
// with the ids 5 and 6 appears as "5". An object without ids gives an empty text.
std::vector<std::string> idsInCreationOrder(GameObjectList& list) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (GameObject* o = list[i]; o && !o->isDestroyed()) out.push_back(o->ids.empty() ? "" : o->ids.front());
    return out;
}

TEST(LandscapeReading, KindsAreBuiltInTheFixedOrderWhateverTheDocumentOrder) {
    // The entry comes before the scene because the scene reads its level while it is being
    // constructed.
    const LevelKinds::Entry candle(thingKind(LevelPass::CANDLE, "CANDLE"));
    ReaderScene scene(levelXml(R"(<LEVEL>
        <FIXEDRECT id="fr" x="100" y="100" width="50" height="10"/>
        <BOX2 id="b2" x="300" y="100" density="1" friction="0.5"/>
        <DBLOCK id="t" x="350" y="500"><FIXTURE width="700" height="40"/></DBLOCK>
        <CANDLE id="c1" x="10" y="10"/>
        <BOX_METAL id="bm" x="200" y="100" sprite="MetalBox"/>
        <GAME_BLOCK id="g2" x="400" y="100" type="METAL_BLOCK2"/>
        <CANDLE id="c2" x="20" y="10"/>
        <GAME_BLOCK id="g1" x="500" y="100" type="WHEEL"/>
    </LEVEL>)"));
    // Order between kinds is fixed, but within one kind the document decides: g2 is written before
    // g1 and is built before it.
    EXPECT_EQ(idsInCreationOrder(scene.objects()),
              (std::vector<std::string>{"g2", "g1", "bm", "c1", "c2", "t", "b2", "fr"}));
    EXPECT_TRUE(scene.landscape->messages().empty());
}

TEST(LandscapeReading, AKindNotBuiltYetIsSkippedWithOneMessageAndJointsToItWait) {
    // Kinds described but not built: stand-ins without a build hide the real ones.
    LevelKind monster = thingKind(LevelPass::BARREL, "BARREL"), candle = thingKind(LevelPass::CANDLE, "CANDLE");
    // Without a build function the kind is still known to the reader, which is what separates "not
    // built yet" from an unknown id in the joints below.
    monster.build = candle.build = nullptr;
    const LevelKinds::Entry unbuiltMonster(monster), unbuiltCandle(candle);
    ReaderScene scene(levelXml(R"(<LEVEL>
        <BARREL id="m1" x="10" y="10"/><BARREL id="m2" x="20" y="10"/><CANDLE id="c" x="30" y="10"/>
        <GAME_BLOCK id="g" x="400" y="100" type="METAL_BLOCK2"/>
        <JOINT type="WJOINT" object1="g" object2="m1" x="400" y="100"/>
        <JOINT type="RJOINT" object1="g" object2="nothing" x="400" y="100"/>
    </LEVEL>)"));
    const std::vector<std::string>& messages = scene.landscape->messages();
    // rfind with position 0 can match only at the start, so this asks whether the message begins
    // with the text and leaves its ending free.
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& m) { return m.rfind("BARREL: 2 elements skipped", 0) == 0; }),
              1);
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& m) { return m.rfind("CANDLE: 1 element skipped", 0) == 0; }),
              1);
    // Two joints are written, but just the one to m1 is held back: m1 stands in the document with
    // a kind that has no build.
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& m) { return m.rfind("JOINT: 1 joint skipped", 0) == 0; }),
              1);
    // The pivot to an id that names nothing ends at the ground, as ever.
    auto* g = scene.as<GameBlock>("g");
    ASSERT_TRUE(g);
    // The joint to m1 was skipped, so the single joint here is the one to "nothing".
    ASSERT_EQ(g->joints().size(), 1u);
    EXPECT_EQ(g->joints()[0].body2, scene.landscape->body);
}

TEST(LandscapeReading, LooksAreDrawnWithoutRepeatRememberedPerLevelAndTheTotalsCounted) {
    LevelKind monster = thingKind(LevelPass::BARREL, "BARREL");
    monster.looks = 6;
    monster.remembered = LevelLooks::Monsters;
    monster.monster = true;
    LevelKind source = thingKind(LevelPass::WATER, "WATER");
    // The last attribute is `amount`; its fallback goes from 15 to 100 so that a source without
    // the attribute stands out in the total.
    source.vocabulary.attributes.back().fallback = 100;
    source.looks = 4;
    source.remembered = LevelLooks::Professors;
    source.liquid = "amount";
    const LevelKinds::Entry monsters(monster), professors(source);
    std::string text = "<LEVEL>";
    // Seven monsters for six looks, and below five sources for four looks, so each kind runs out
    // by one.
    for (int i = 0; i < 7; ++i)
        text += joined({"<BARREL id='m", std::to_string(i), "' x='", std::to_string(50 * i), "' y='0'/>"});
    for (int i = 0; i < 5; ++i)
        text += joined({"<WATER id='w", std::to_string(i), "' x='", std::to_string(50 * i), "' y='100'",
                        i == 0 ? "" : joined({" amount='", std::to_string(10 * i), "'"}), "/>"});
    text.append("</LEVEL>");
    const xml::Element level = levelXml(text);

    // An object that was skipped is not found as a Thing and adds nothing, so the length of the
    // result tells how many were built.
    auto looksOf = [](ReaderScene& scene, const char* prefix, int n) {
        std::vector<int> looks;
        for (int i = 0; i < n; ++i)
            if (auto* t = scene.as<Thing>(joined({prefix, std::to_string(i)}))) looks.push_back(t->look);
        return looks;
    };
    std::vector<int> first, firstProfessors;
    {
        ReaderScene scene(level, 3);
        first = looksOf(scene, "m", 7);
        firstProfessors = looksOf(scene, "w", 5);
        EXPECT_EQ(first.size(), 6u) << "six looks, so the seventh monster is skipped";
        // A set drops repeats, so six entries mean that six different looks were drawn.
        EXPECT_EQ(std::set<int>(first.begin(), first.end()).size(), 6u);
        EXPECT_EQ(scene.level->monstersToFeed, 6);
        EXPECT_EQ(scene.level->monsters.size(), 6u);
        EXPECT_EQ(firstProfessors.size(), 4u);
        // w0 has no amount and counts 100; w1 to w3 add 10, 20 and 30, which makes 160. w4 would
        // add 40, but no look is left for it.
        EXPECT_EQ(scene.level->totalWater, 100 + 10 + 20 + 30) << "the fifth professor adds nothing";
        EXPECT_EQ(Level::levelMonsters[3], first);
    }
    {
        // The first scene has ended with its block, so the looks can come back only from the
        // static table, under the same level index 3.
        ReaderScene again(level, 3);
        EXPECT_EQ(looksOf(again, "m", 7), first) << "a replay shows the same looks in the same places";
        EXPECT_EQ(looksOf(again, "w", 5), firstProfessors);
        EXPECT_EQ(again.level->monstersToFeed, 6);
    }
}

TEST(LandscapeReading, AnEditorTestLevelDrawsFreshLooksAndLeavesTheRememberedOnes) {
    LevelKind monster = thingKind(LevelPass::BARREL, "BARREL");
    monster.looks = 6;
    monster.remembered = LevelLooks::Monsters;
    const LevelKinds::Entry monsters(monster);
    // Hands true to Level as its third argument, which is how this test asks for a test level.
    struct TestLevel : Level {
        TestLevel(int index, const xml::Element& e) : Level(index, e, true) {}
    };
    const xml::Element level = levelXml("<LEVEL><BARREL id='a' x='0' y='0'/><BARREL id='b' x='50' y='0'/></LEVEL>");
    WorldScene scene(0);
    // The table is static and may hold looks from other tests, so it is emptied before slot 0 gets
    // its known value.
    Level::levelMonsters.assign(35, {});
    // Remembered looks that repeat: a reader that reused them would give both monsters look 5.
    Level::levelMonsters[0] = {5, 5};
    // The old level is destroyed and released first. The assignment alone would construct the new
    // level while the old one was still there.
    scene.level->destroy();
    scene.level.reset();
    scene.level = std::make_unique<TestLevel>(0, level);
    // An id that is not found yields the landscape, which is no Thing, so the cast gives null and
    // the assertion below stops the test.
    auto* a = dynamic_cast<Thing*>(scene.level->landscape->getObjectById("a"));
    auto* b = dynamic_cast<Thing*>(scene.level->landscape->getObjectById("b"));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->look, b->look);
    EXPECT_EQ(Level::levelMonsters[0], (std::vector<int>{5, 5})) << "the test level neither reuses nor stores looks";
}


TEST(LandscapeTerrain, PiecesAreStaticBoxesSixPixelsLargerThanTheirCutOfTheGlowingPicture) {
    ReaderScene scene(levelXml(R"(<LEVEL>
        <DBLOCK id="t" x="300" y="300" angle="90" type="STONE">
            <FIXTURE width="100" height="40" x="0" y="0" angle="0"/>
            <FIXTURE width="20" height="20" x="80" y="0" angle="45"/>
        </DBLOCK>
    </LEVEL>)"));
    GameObject* piece = scene.byId("t");
    // A missing id would return the landscape and not null, so this check comes before the body is
    // examined.
    ASSERT_NE(piece, scene.landscape);
    ASSERT_EQ(piece->body->type(), physics::BodyType::Static);
    EXPECT_TRUE(piece->body->hasType(BodyTypes::LEGS_PLATFORM));
    ASSERT_EQ(piece->body->shapes().size(), 2u);
    // Six pixels are added to each side length: 100 x 40 becomes 106 x 46, and 20 x 20 becomes 26
    // x 26. Turning a shape leaves its area alone, so the angles do not matter here.
    EXPECT_NEAR(piece->body->shapes()[0]->area(), 106 * 46, 1e-6);
    EXPECT_NEAR(piece->body->shapes()[1]->area(), 26 * 26, 1e-6);
    // Turned by 90 degrees, the 100 x 40 piece stands upright: 40 wide, 100 high, plus the glow.
    ASSERT_TRUE(scene.landscape->terrainClip);
    const auto& layers = scene.screen().waterRenderer->layers();
    ASSERT_GT(layers.size(), std::size_t(Renderer::WOOD));
    EXPECT_NE(std::find(layers[Renderer::WOOD].begin(), layers[Renderer::WOOD].end(), scene.landscape->terrainClip),
              layers[Renderer::WOOD].end());
    const raster::Bitmap& picture = scene.landscape->terrainClip->frameSet()->getFrame(0);
    // Where the picture's top left corner lies on the stage; subtracting it turns a stage position
    // into a pixel of the picture.
    const int left = scene.landscape->terrainX, top = scene.landscape->terrainY;
    // The upright cut covers x from 280 to 320 and y from 250 to 350. The second fixture, 80 px
    // along the turned axis, lies lower down near y 380 and affects neither of these two edges.
    EXPECT_LT(left, 280) << "the outline reaches beyond the cut";
    EXPECT_GT(left, 270);
    EXPECT_LT(top, 250);
    EXPECT_GT(top, 240);
    // Inside the cut the texture shows, just outside it the dark outline of the glow.
    const std::uint32_t inside = picture.getPixel32(300 - left, 300 - top);
    // 300 - 21 is 279, one pixel to the left of the cut's edge at 280.
    const std::uint32_t outline = picture.getPixel32(300 - 21 - left, 300 - top);
    // The top byte of a pixel is its alpha and the next one its red: the texture is fully opaque,
    // the outline more than half opaque and dark.
    EXPECT_EQ(inside >> 24, 0xFFu);
    EXPECT_GT(outline >> 24, 0x80u);
    EXPECT_LT((outline >> 16) & 0xFF, 0x60u);
}

TEST(LandscapeTerrain, EdgingStandsOnWholePixelsHalvesRoundedUpwards) {
    // Reads a level with a single edging piece and gives the left edge of the resulting picture.
    // EXPECT is used because ASSERT cannot leave a function that returns a value.
    auto leftOf = [](const char* x) {
        ReaderScene scene(levelXml(joined({"<LEVEL><MASK_DECO id='1' sprite='MaskBlock1' x='", x, "' y='100'/></LEVEL>"})));
        EXPECT_TRUE(scene.landscape->terrainClip) << "a level without terrain still shows its edging";
        return scene.landscape->terrainX;
    };
    // The other places are compared with this one, so the test need not know how far the picture
    // reaches to the left of the piece.
    const int at10 = leftOf("10");
    EXPECT_EQ(leftOf("10.5"), at10 + 1);
    EXPECT_EQ(leftOf("10.49"), at10);
    // -2.5 goes up to -2, which is 12 less than 10. Rounding halves away from zero would give -3
    // and fail here, while -2.51 does go to -3.
    EXPECT_EQ(leftOf("-2.5"), at10 - 12);
    EXPECT_EQ(leftOf("-2.51"), at10 - 13);
}

TEST(LandscapeDecorations, TheNumberAfterDecoSpritePicksItsSetOnTheDecorationLayer) {
    // The sets are static and shared, so they are kept here and put back at the end, after the
    // inner block has ended the scene that uses the replacements.
    const GameDataStore::FrameSets saved = GameDataStore::decorations;
    GameDataStore::decorations.clear();
    // Fourteen sets, so that a number with two digits can be tried; each gets its own width.
    for (int i = 0; i < 14; ++i)
        GameDataStore::decorations.push_back(rendertest::solidSet(1, 2 + i, 2));
    {
        ReaderScene scene(levelXml(R"(<LEVEL>
            <DECORATION id="1" sprite="DecoSprite14" x="100" y="50" angle="30"/>
            <DECORATION id="2" sprite="DecoSprite1" x="200" y="60" angle="0"/>
        </LEVEL>)"));
        const auto& layer = scene.screen().waterRenderer->layers().at(Renderer::DECORATION);
        ASSERT_EQ(layer.size(), 2u);
        auto* first = dynamic_cast<BitmapDrawClip*>(layer[0].get());
        auto* second = dynamic_cast<BitmapDrawClip*>(layer[1].get());
        ASSERT_TRUE(first && second);
        // Numbers start at 1 and the list at 0: 14 picks entry 13, and 1 picks entry 0. Reading a
        // single digit of "14" would pick a wrong set.
        EXPECT_EQ(first->frameSet(), GameDataStore::decorations[13]);
        EXPECT_EQ(second->frameSet(), GameDataStore::decorations[0]);
        EXPECT_EQ(first->x(), 100);
        EXPECT_NEAR(first->sprite()->rotation(), 30, 1e-9);
        EXPECT_EQ(scene.byId("1"), scene.landscape) << "a decoration is no object";
    }
    GameDataStore::decorations = saved;
}

TEST(LandscapeForeground, EnvironmentArtIsFlattenedInTheBlockLayersPlace) {
    {
        ReaderScene scene(levelXml("<LEVEL/>"));
        // Without environment art the layer is still there, but as an ordinary empty container,
        // not as a flattened copy.
        EXPECT_EQ(scene.landscape->blockLayer->numChildren(), 0);
        EXPECT_TRUE(scene.screen().sprite->contains(scene.landscape->blockLayer.get()));
        EXPECT_FALSE(dynamic_cast<RasterizatedClip*>(scene.landscape->blockLayer.get()));
    }
    ReaderScene scene(levelXml(R"(<LEVEL>
        <GAME_BLOCK id="p" x="100" y="100" type="PLASTIC_BLOCK1"/>
        <ENVIRONMENT type="RectSprite" x="300" y="200" angle="0"/>
    </LEVEL>)"));
    auto* flat = dynamic_cast<RasterizatedClip*>(scene.landscape->blockLayer.get());
    ASSERT_TRUE(flat);
    const int index = scene.screen().sprite->getChildIndex(flat);
    // The block's sprite is the yardstick: a lower child index is drawn further back.
    const int hitArea = scene.screen().sprite->getChildIndex(scene.byId("p")->sprite.get());
    EXPECT_LT(index, hitArea) << "the flat copy lies below every placed clip";
    // The copy takes no pointer events, so it cannot catch clicks meant for other clips.
    EXPECT_FALSE(flat->mouseEnabled());
    const display::Rectangle r = flat->getBounds(scene.screen().sprite.get());
    // The art is placed at x 300 and reaches 50 px to the left. The block at x 100 is not part of
    // the copy, or the left edge would lie near it.
    EXPECT_NEAR(r.x, 250, 2);
}

TEST(LandscapeIds, JointsBeforeTheirObjectsJoinThemAndIdsOfPicturesMeanTheGround) {
    ReaderScene scene(levelFixture("ids"));
    auto* seven = scene.as<GameBlock>("7");
    auto* eight = scene.as<GameBlock>("8");
    ASSERT_TRUE(seven && eight);
    ASSERT_EQ(seven->joints().size(), 1u) << "the joint written first joins the block written later";
    EXPECT_EQ(seven->joints()[0].body2, scene.landscape->body) << "id 99 is a decoration's: the ground";
    ASSERT_EQ(eight->joints().size(), 1u);
    EXPECT_EQ(eight->joints()[0].body2, scene.byId("3")->body) << "terrain made after the blocks";
    // The weld merge: either id finds the merged block, and a later joint reaches it.
    GameObject* merged = scene.byId("5");
    // Both ids must return the same object; the next line then shows that it carries both, in
    // order.
    EXPECT_EQ(scene.byId("6"), merged);
    EXPECT_EQ(merged->ids, (std::vector<std::string>{"5", "6"}));
    // One body now holds the shapes of both blocks.
    EXPECT_EQ(merged->body->shapes().size(), 2u);
    auto* nine = scene.as<GameBlock>("9");
    ASSERT_TRUE(nine);
    ASSERT_EQ(nine->joints().size(), 1u);
    EXPECT_EQ(nine->joints()[0].body2, merged->body);
}

TEST(LandscapeFailure, ABuildThatFailsHalfwayLeavesNothingInTheWorldOrOnTheDisplay) {
    LevelKind fragile = thingKind(LevelPass::SPIKES, "SPIKES");
    fragile.build = [](LevelBuild& b, const xml::Element& e) -> std::shared_ptr<GameObject> {
        if (b.text(e, "id") == "boom") throw std::runtime_error("broken spikes");
        return std::make_shared<Thing>(b.text(e, "id"), b.number(e, "x"), b.number(e, "y"), 0);
    };
    const LevelKinds::Entry spikes(fragile);
    WorldScene scene;
    // Counted after the scene has set up its own parts, so just what the failed build leaves
    // behind would show as a difference.
    const int children = scene.screen().sprite->numChildren();
    const std::size_t bodies = scene.world.bodies().size(), joints = scene.world.joints().size();
    const std::size_t objects = scene.objects().size();
    const xml::Element level = levelXml(R"(<LEVEL>
        <GAME_BLOCK id="p" x="100" y="100" type="PLASTIC_BLOCK1"/>
        <DBLOCK id="t" x="350" y="500"><FIXTURE width="700" height="40"/></DBLOCK>
        <SPIKES id="ok" x="10" y="10"/><SPIKES id="boom" x="20" y="10"/>
    </LEVEL>)");
    // When a constructor throws, the object's destructor does not run, so the reading itself has
    // to undo what it had built.
    EXPECT_THROW(Landscape(scene.screen().sprite, scene.objects(), *scene.level, level), std::runtime_error);
    EXPECT_EQ(scene.world.bodies().size(), bodies);
    EXPECT_EQ(scene.world.joints().size(), joints);
    // The list may have grown during the build; what matters is that the slots from the old size
    // on are empty.
    for (std::size_t i = objects; i < scene.objects().size(); ++i)
        EXPECT_EQ(scene.objects()[i], nullptr);
    EXPECT_EQ(scene.screen().sprite->numChildren(), children);
    const auto& layers = scene.screen().waterRenderer->layers();
    // A clip may still stand in a layer after the failure, provided it is marked dead.
    for (std::size_t layer = Renderer::DECORATION; layer < layers.size(); ++layer)
        for (const auto& clip : layers[layer])
            EXPECT_TRUE(clip->isDead()) << "a clip of the failed build is left in layer " << layer;
}

TEST(LandscapeLiquid, ALiquidRectangleIsCappedToTheStageAndIsNoObjectNorCountedLiquid) {
    // The maker is static, so the real one is kept and put back as the last step of the test.
    const Level::DropMaker realDrops = Level::makeDrop;
    Level::makeDrop = [](physics::Vec2 at) {
        auto drop = std::make_shared<DynamicGameObject>();
        drop->body = WorldScene::boxBody(at.x, at.y, 4, 4);
        return drop;
    };
    struct Case {
        const char* scales;
        std::size_t drops;
    };
    // At scale 1 the rectangle is 120 px wide, and the sign of scaleY does not matter to its size.
    // 3 x 3 points with four drops make 36, and 17 x 13 make 884. A width of zero gives no points
    // and so no drops.
    const Case cases[] = {
        {"scaleX='1' scaleY='-1'", 36},   // 120 x 120: three by three grid points, four drops each
        {"scaleX='50' scaleY='-50'", 884}, // 6000 x 6000 held to 700 x 525: 17 by 13 grid points
        {"scaleX='0' scaleY='3'", 0},
    };
    for (const Case& c : cases) {
        ReaderScene scene(levelXml(joined({"<LEVEL><WATER_BLOCK id='w' x='350' y='260' ", c.scales, "/></LEVEL>"})));
        // The level holds nothing else, so the list's size is the number of drops, and the
        // rectangle itself takes no slot.
        EXPECT_EQ(scene.objects().size(), c.drops) << c.scales;
        EXPECT_EQ(scene.level->totalWater, 0);
        EXPECT_EQ(scene.byId("w"), scene.landscape);
    }
    Level::makeDrop = nullptr;
    ReaderScene dry(levelXml("<LEVEL><WATER_BLOCK id='w' x='350' y='260' scaleX='1' scaleY='1'/></LEVEL>"));
    EXPECT_EQ(dry.objects().size(), 0u) << "without a liquid kind the rectangle waits, with a message";
    EXPECT_EQ(dry.landscape->messages().size(), 1u);
    Level::makeDrop = realDrops;
}

// A burnable that notes what it touches, and an attachable that counts its turns dynamic, as kinds.
struct TouchingBurnable : FakeBurnable {
    // Notes the call without passing it on. The pointers are plain ones, good as long as the scene
    // keeps its objects.
    void addTouch(GameObject& o) override { touches.push_back(&o); }
    std::vector<GameObject*> touches;
};

TEST(LandscapeJoints, TheAttachableEndMakesTheJointAndFirePassesAlongEveryJointButAPin) {
    LevelKind burnable = thingKind(LevelPass::BOX, "BOX");
    // The kind keeps its vocabulary and pass; only the build is exchanged, so x, y and id are
    // still read as usual.
    burnable.build = [](LevelBuild& b, const xml::Element& e) -> std::shared_ptr<GameObject> {
        auto o = std::make_shared<TouchingBurnable>();
        o->ids = {b.text(e, "id")};
        o->body = WorldScene::boxBody(b.number(e, "x"), b.number(e, "y"));
        GameObject::setObjectOf(*o->body, o.get());
        GameObject::world->addBody(o->body);
        return o;
    };
    LevelKind attachable = thingKind(LevelPass::SPIKES, "SPIKES");
    attachable.build = [](LevelBuild& b, const xml::Element& e) -> std::shared_ptr<GameObject> {
        auto o = std::make_shared<CountingAttachable>();
        o->ids = {b.text(e, "id")};
        // Starts static, so that the turn to dynamic can be seen to come from the joint.
        o->body = WorldScene::boxBody(b.number(e, "x"), b.number(e, "y"), 20, 20, physics::BodyType::Static);
        GameObject::setObjectOf(*o->body, o.get());
        GameObject::world->addBody(o->body);
        return o;
    };
    const LevelKinds::Entry boxes(burnable), spikes(attachable);
    ReaderScene scene(levelXml(R"(<LEVEL>
        <BOX id="a" x="100" y="100"/><BOX id="b" x="130" y="100"/><BOX id="c" x="160" y="100"/>
        <SPIKES id="s" x="300" y="100"/>
        <GAME_BLOCK id="g" type="METAL_BLOCK2" x="300" y="160"/>
        <JOINT type="RJOINT" object1="a" object2="b" x="115" y="100"/>
        <JOINT type="GLUE" object1="b" object2="c" x="145" y="100"/>
        <JOINT type="MOTOR" object1="c" x="160" y="100"/>
        <JOINT type="WJOINT" object1="g" object2="s" x="300" y="130"/>
    </LEVEL>)"));
    auto* a = scene.as<TouchingBurnable>("a");
    auto* b = scene.as<TouchingBurnable>("b");
    auto* c = scene.as<TouchingBurnable>("c");
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->touches, std::vector<GameObject*>{b});
    // The order follows the document: the pivot to a is written first and the unknown code to c
    // second.
    EXPECT_EQ(b->touches, (std::vector<GameObject*>{a, c})) << "a joint of an unknown code passes fire all the same";
    EXPECT_EQ(c->touches, std::vector<GameObject*>{b}) << "but a pin to the world does not";
    // b holds the pivot to a and nothing for the unknown code, although fire passed along both.
    EXPECT_EQ(b->joints().size(), 1u) << "and joins nothing";
    auto* s = scene.as<CountingAttachable>("s");
    ASSERT_TRUE(s);
    // s is written as object2, yet it makes the weld. The marker tells who did: the maker's record
    // has a clip and the partner's, checked below for g, has none.
    ASSERT_EQ(s->joints().size(), 1u);
    EXPECT_TRUE(s->joints()[0].clip) << "the attachable end made the weld, with its marker";
    EXPECT_EQ(s->madeDynamic, 1);
    EXPECT_FALSE(scene.byId("g")->joints()[0].clip);
}

TEST(LandscapeDefaults, AbsentAttributesReadAsTheirDefaultsAndOnlyTrueIsTrue) {
    struct Case {
        const char* element;
        const char* attribute;
        const char* value; // nullptr: absent
        double number;
    };
    // An absent attribute and an empty one differ: scaleX is 1 when absent but 0 when its text is
    // empty. For attributes whose default is 0 the two cannot be told apart.
    const Case numbers[] = {
        {"GAME_BLOCK", "x", nullptr, 0}, {"GAME_BLOCK", "angle", "", 0}, {"CANDLE", "scaleX", nullptr, 1},
        {"CANDLE", "scaleX", "", 0},     {"CANDLE", "scaleX", "-1", -1}, {"JOINT", "speed", nullptr, 0},
        {"FIXTURE", "width", nullptr, 0}, {"WATER_BLOCK", "scaleY", "-0.5", -0.5},
    };
    for (const Case& c : numbers) {
        xml::Element e(c.element);
        // Leaving the attribute unset is the only way to try its default, as an empty text would
        // count as given.
        if (c.value) e.setText(c.attribute, c.value);
        EXPECT_EQ(LevelVocabulary::kind(c.element)[c.attribute].number(e), c.number)
            << c.element << " " << c.attribute << "=" << (c.value ? c.value : "(absent)");
    }
    // The motor turns only for the exact text "true".
    for (const auto& [text, driven] : {std::pair{"true", true}, std::pair{"TRUE", false}, std::pair{"1", false},
                                       std::pair{"false", false}, std::pair{" true", false}}) {
        ReaderScene scene(levelXml(joined({"<LEVEL><GAME_BLOCK id='w' type='WHEEL' x='100' y='100'/>",
                                           "<JOINT type='MOTOR' object1='w' x='100' y='100' speed='2' motor='", text,
                                           "'/></LEVEL>"})));
        // Ten updates give a driven wheel time to turn. With speed 2 the limit of 1 lies well
        // between a driven wheel and one at rest; abs leaves the direction open.
        scene.updates(10);
        EXPECT_EQ(std::abs(scene.byId("w")->body->angularVelocity()) > 1, driven) << '"' << text << '"';
    }
    // BOX_METAL without a sprite is the large box; BALL builds nothing.
    ReaderScene scene(levelXml("<LEVEL><BOX_METAL id='m' x='100' y='100'/><BALL id='b'/></LEVEL>"));
    EXPECT_EQ(scene.as<GameBlock>("m")->type, "METAL_BLOCK9");
    EXPECT_EQ(scene.byId("b"), scene.landscape);
    // BALL is left out without a message, unlike the kinds that are still waiting for their build.
    EXPECT_TRUE(scene.landscape->messages().empty());
}

TEST(LandscapeIds, AListOfIdsIsSplitAtBareCommas) {
    ReaderScene scene(levelXml(R"(<LEVEL>
        <GAME_BLOCK id="4" type="METAL_BLOCK2" x="100" y="100"/><GAME_BLOCK id="9" type="METAL_BLOCK2" x="200" y="100"/>
        <GAME_BLOCK id=" 9" type="WHEEL" x="300" y="100"/>
    </LEVEL>)"));
    // A second builder over the finished level, made by hand so that objectsByIds can be called
    // directly.
    LevelBuild b(*scene.landscape, *scene.level, scene.objects(), scene.screen().sprite, scene.landscape->blockLayer);
    GameObject* four = scene.byId("4");
    GameObject* nine = scene.byId("9");
    // This id starts with a blank and belongs to a block of its own, so the test can tell whether
    // blanks are trimmed.
    GameObject* spacedNine = scene.byId(" 9");
    EXPECT_EQ(b.objectsByIds("4,9"), (std::vector<GameObject*>{four, nine}));
    EXPECT_EQ(b.objectsByIds("9,4"), (std::vector<GameObject*>{nine, four})) << "in text order";
    EXPECT_EQ(b.objectsByIds("4, 9"), (std::vector<GameObject*>{four, spacedNine})) << "the blank is part of the id";
    // Unknown ids and the empty pieces between commas are dropped here. A single lookup would have
    // given the ground for them.
    EXPECT_EQ(b.objectsByIds("4,nothing,,"), (std::vector<GameObject*>{four}));
    EXPECT_TRUE(b.objectsByIds("").empty());
}

} // namespace
