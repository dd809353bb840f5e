/*
 * Runs small hand-written levels through LevelCheck::faults and then through the Landscape
 * constructor, and expects both to reach the same verdict. Each row of the table gives either the
 * start of the expected message or an empty text for a level that must build. A refused level has
 * to raise LevelXmlError with that same start and leave the body and object counts of a fresh
 * WorldScene as they were. The second test puts very large documents through the same calls and
 * bounds the number and length of the messages.
 */
#include "engine/landscape/LevelCheck.h"

#include "engine/landscape/ReaderScene.h"
#include "engine/level/LevelXmlError.h"
#include "platform/xml/Parser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A level that fails is refused with one message naming the element, its id and the attribute;
// one the reader can build in part is built with a message for what it skipped. Neither crashes,
// hangs or aborts, and nothing of a refused level stays in the world.
TEST(LevelCheck, HostileLevelsAreRefusedOrSkippedWithAClearMessage) {
    // The joint rows rely on this piece being static: a joint from it to another static end, or to
    // the world, has nothing it could move.
    const std::string terrain = "<DBLOCK id='t' x='300' y='400'><FIXTURE width='600' height='20'/></DBLOCK>";
    // In the weld merge row the second block stands at x 358 and the weld at 329, halfway between
    // the two.
    const std::string metal = "<GAME_BLOCK id='m' type='METAL_BLOCK2' x='300' y='100'/>";
    struct Case {
        const char* what;
        std::string level;
        // Refused: the start of the message. Empty: the level is built.
        std::string refused;
    };
    // Elements without an id are named by their place among elements of the same name, counted
    // from 1. That is why the joint after a metal block is still "JOINT 1", and why the merge row,
    // whose first joint is the weld, expects its fault at "JOINT 2". Object names that match
    // nothing in the level, such as 'a' and 'b', stand for the ground, so a weld between them has
    // one body at both ends.
    const Case cases[] = {
        {"unknown edging art", "<MASK_DECO id='5' sprite='NoSuchArt' x='1' y='1'/>",
         "MASK_DECO id=\"5\": sprite \"NoSuchArt\" must be \"MaskAngle1\""},
        {"foreground art the library lacks", "<ENVIRONMENT id='6' type='../../etc/passwd' x='1' y='1'/>",
         "ENVIRONMENT id=\"6\": type \"../../etc/passwd\" names no picture of the art library"},
        {"a decoration past the last", "<DECORATION id='7' sprite='DecoSprite99' x='1' y='1'/>",
         "DECORATION id=\"7\": sprite \"DecoSprite99\" must be"},
        {"decoration 0", "<DECORATION id='8' sprite='DecoSprite0' x='1' y='1'/>",
         "DECORATION id=\"8\": sprite \"DecoSprite0\" must be"},
        {"a huge scale", "<WATER_BLOCK id='9' x='100' y='100' scaleX='1e300' scaleY='-1'/>",
         "WATER_BLOCK id=\"9\": scaleX \"1e300\" must be a number from -100 to 100"},
        {"a self-joint", metal + "<JOINT type='RJOINT' object1='m' object2='m' x='300' y='100'/>",
         "JOINT 1: object1 \"m\" and object2 \"m\" are one body"},
        {"both ends static", terrain + "<JOINT type='WJOINT' object1='t' object2='nothing' x='300' y='400'/>",
         "JOINT 1: object1 \"t\" and object2 \"nothing\" are both static"},
        {"terrain pinned to the world", terrain + "<JOINT type='MOTOR' object1='t' x='300' y='400'/>",
         "JOINT 1: object1 \"t\" is static"},
        {"the ground welded to itself", "<JOINT type='WJOINT' object1='a' object2='b' x='0' y='0'/>",
         "JOINT 1: object1 \"a\" and object2 \"b\" are one body"},
        {"two blocks that the weld merge makes one",
         metal + "<GAME_BLOCK id='n' type='METAL_BLOCK2' x='358' y='100'/>" +
             "<JOINT type='WJOINT' object1='m' object2='n' x='329' y='100'/>" +
             "<JOINT type='RJOINT' object1='n' object2='m' x='329' y='100'/>",
         "JOINT 2: object1 \"n\" and object2 \"m\" are one body"},
        {"a rope without nodes", "<ROPE object1='a' object2='b' type='METAL'/>",
         "ROPE 1: a rope needs NODE children at two different points at least, it has 0"},
        {"a rope whose nodes coincide",
         "<ROPE object1='a' object2='b' type='METAL'><NODE x='5' y='5'/><NODE x='5' y='5'/></ROPE>",
         "ROPE 1: a rope needs NODE children at two different points at least, it has 1"},
        {"a rope node off in the distance",
         "<ROPE object1='a' object2='b'><NODE x='5' y='5'/><NODE x='5' y='1e9'/></ROPE>",
         "ROPE 1 NODE 2: y \"1e9\" must be a number from -5000 to 5000"},
        {"density 0", "<BOX2 id='b' x='1' y='1' density='0' friction='1'/>",
         "BOX2 id=\"b\": density \"0\", a box needs a density of at least 0.01"},
        {"density below zero", "<BOX2 id='b' x='1' y='1' density='-1' friction='1'/>",
         "BOX2 id=\"b\": density \"-1\" must be a number from 0 to 1000"},
        {"density absent", "<BOX2 id='b' x='1' y='1' friction='1'/>", "BOX2 id=\"b\": density absent"},
        {"x that is no number", "<GAME_BLOCK id='g' type='WHEEL' x='abc' y='1'/>",
         "GAME_BLOCK id=\"g\": x \"abc\" is not a number"},
        {"x beyond the doubles", "<GAME_BLOCK id='g' type='WHEEL' x='1e400' y='1'/>",
         "GAME_BLOCK id=\"g\": x \"1e400\" is not a number"},
        {"a terrain piece of negative size",
         "<DBLOCK id='t' x='1' y='1'><FIXTURE width='-10' height='5'/></DBLOCK>",
         "DBLOCK id=\"t\" FIXTURE 1: width \"-10\" must be a number from 0 to 5000"},
        {"a plank of no width", "<FIXEDRECT id='f' x='1' y='1' width='0' height='5'/>",
         "FIXEDRECT id=\"f\": width \"0\" must be a number from 1 to 5000"},
        {"a motor of absurd speed", metal + "<JOINT type='MOTOR' object1='m' motor='true' speed='1e12' x='0' y='0'/>",
         "JOINT 1: speed \"1e12\" must be a number from -1000 to 1000"},
        {"a turn of a million degrees", "<GAME_BLOCK id='g' type='WHEEL' x='1' y='1' angle='1000000'/>",
         "GAME_BLOCK id=\"g\": angle \"1000000\" must be a number from -3600 to 3600"},
        {"an unknown block code", "<GAME_BLOCK id='g' type='GOLD_BLOCK' x='1' y='1'/>", ""},
        {"an unknown element", "<SPACESHIP id='s' x='abc'/>", ""},
        {"a joint of an unknown code", metal + "<JOINT type='GLUE' object1='m' object2='m' x='0' y='0'/>", ""},
        {"a monster at no number", "<BARREL id='b' x='abc'/>", "BARREL id=\"b\": x \"abc\" is not a number"},
    };
    for (const Case& c : cases) {
        const xml::Element level = levelXml("<LEVEL>" + c.level + "</LEVEL>");
        const std::vector<std::string> faults = LevelCheck::faults(level);
        // Unknown codes and elements land here even when their other attributes are nonsense, like
        // the SPACESHIP at x 'abc': what is skipped is not checked further.
        if (c.refused.empty()) {
            EXPECT_TRUE(faults.empty()) << c.what << ": " << (faults.empty() ? "" : faults[0]);
            // Building the scene is itself the check, since an exception from the reader would
            // fail the test.
            ReaderScene scene(level);
            continue;
        }
        // An assertion that stops the test, because the next line reads the first fault.
        ASSERT_FALSE(faults.empty()) << c.what;
        // rfind with position 0 can match only at the very start, so it returns 0 exactly when the
        // message begins with the expected text. The rest stays free, which lets the decoration
        // rows stop at "must be" without giving the range.
        EXPECT_EQ(faults[0].rfind(c.refused, 0), 0u) << c.what << ": " << faults[0];
        WorldScene scene;
        // The count is taken before the reader runs, so that bodies the fresh scene may already
        // hold are not blamed on the refused level.
        const std::size_t bodies = scene.world.bodies().size();
        try {
            // The constructor does the whole reading, so getting past this line means that a level
            // with faults was built.
            Landscape reader(scene.screen().sprite, scene.objects(), *scene.level, level);
            ADD_FAILURE() << c.what << ": built";
        } catch (const LevelXmlError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.refused, 0), 0u) << c.what;
        }
        EXPECT_EQ(scene.world.bodies().size(), bodies) << c.what;
        EXPECT_EQ(scene.objects().size(), 0u) << c.what;
    }
}

TEST(LevelCheck, HugeDocumentsAreReadOrRefusedWithoutTrouble) {
    // 10 MB in one block code: read, skipped with a short message.
    const std::string huge(10 * 1024 * 1024, 'W');
    // An unknown block code is no fault, so this level builds, and what remains to check is that
    // its message does not carry the 10 MB code along.
    ReaderScene scene(levelXml("<LEVEL><GAME_BLOCK id='1' type='" + huge + "' x='1' y='1'/></LEVEL>"));
    ASSERT_EQ(scene.landscape->messages().size(), 1u);
    EXPECT_LT(scene.landscape->messages()[0].size(), 200u);
    // 10 MB of decorations named past the last one: one quoted message, shortened.
    const std::vector<std::string> faults =
        LevelCheck::faults(levelXml("<LEVEL><DECORATION id='1' sprite='DecoSprite1" + huge + "'/></LEVEL>"));
    // The count has to be exactly one before the first entry may be read.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_LT(faults[0].size(), 400u);
    // 100 000 elements: refused at once.
    std::string many = "<LEVEL>";
    for (int i = 0; i < 100000; ++i)
        many += "<BALL/>";
    // Parsed once, then given to both the check and the reader below.
    const xml::Element crowded = levelXml(many + "</LEVEL>");
    // The whole list is compared, so the limit on elements must be the only message, with no
    // faults of single BALL elements after it.
    EXPECT_EQ(LevelCheck::faults(crowded), (std::vector<std::string>{"LEVEL: more than 5000 elements"}));
    WorldScene refused;
    // The reader must apply the same limit by itself, as nobody calls LevelCheck for it here.
    EXPECT_THROW(Landscape(refused.screen().sprite, refused.objects(), *refused.level, crowded), LevelXmlError);
}

} // namespace
