/*
 * Checks two stages of reading a device from level XML: which attribute values are refused with a
 * message, and what gets built from the ones that are accepted. The first test passes single
 * elements to LevelCheck and compares how the first fault begins; the second loads a whole scene
 * and looks at the types, links and messages that result.
 */
#include "engine/ButtonObject.h"
#include "engine/DeviceScene.h"
#include "engine/blocks/MovableBlock.h"
#include "engine/field/PropellerObject.h"
#include "engine/jump/ElasticBlock.h"
#include "engine/jump/JumpObject.h"
#include "engine/landscape/LevelCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DeviceKinds, ValuesNoDeviceCanWorkWithAreRefusedWithTheElementAndAttributeNamed) {
    struct Case {
        const char* element;
        const char* refused; // the start of the message
    };
    // Several values are well-formed numbers that break a limit or a rule: 1e9 lies above the 200
    // allowed, 51 is one kind of bad section count and 2.5, not a whole number, another.
    const Case cases[] = {
        {"<PROPELLER id='1' x='1' y='1' distance='-5'/>", "PROPELLER id=\"1\": distance \"-5\" must be a number from 0 to 200"},
        {"<PROPELLER id='1' x='1' y='1' distance='1e9'/>", "PROPELLER id=\"1\": distance \"1e9\" must be"},
        {"<MOVE_PLATFORM id='2' sections='51' x1='1' y1='1' x2='5' y2='5'/>", "MOVE_PLATFORM id=\"2\": sections \"51\""},
        {"<MOVE_PLATFORM id='2' sections='2.5' x1='1' y1='1' x2='5' y2='5'/>", "MOVE_PLATFORM id=\"2\": sections \"2.5\""},
        {"<MOVE_PLATFORM id='2' x1='1' y1='1' x2='1e7' y2='5'/>", "MOVE_PLATFORM id=\"2\": x2 \"1e7\""},
        {"<PORTAL id='3' type='2' x1='1' y1='1' x2='5' y2='5'/>", "PORTAL id=\"3\": type \"2\""},
        {"<PIPE id='4' sprite='NoSuchArt' x='1' y='1'/>", "PIPE id=\"4\": sprite \"NoSuchArt\" names no"},
        {"<PIPE id='4' sprite='PipeSprite2' x='1' y='1' scaleX='3'/>", "PIPE id=\"4\": scaleX \"3\""},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> faults = LevelCheck::faults(levelXml(joined({"<LEVEL>", c.element, "</LEVEL>"})));
        ASSERT_FALSE(faults.empty()) << c.element;
        // rfind with position 0 can match only at the very start, so this tests a prefix, and the
        // rest of the message may change freely.
        EXPECT_EQ(faults[0].rfind(c.refused, 0), 0u) << faults[0];
    }
}

TEST(DeviceKinds, TheReaderBuildsEachDeviceFromItsElementAndSaysWhatCannotMove) {
    DeviceScene scene("<JUMP id='1' sprite='JumpSprite' x='100' y='100'/><JUMP id='2' sprite='JumpBlockSprite' x='200' y='100'/>"
                      "<MOVE_PLATFORM id='5' x1='300' y1='300' x2='300' y2='300'/>"
                      "<MOVE_PLATFORM id='6' x1='300' y1='400' x2='400' y2='400'/>"
                      "<BUTTON id='7' x='500' y='400' platforms='6,1,missing,5'/>"
                      "<BUTTON id='8' x='600' y='400' platforms='6, 5'/>"
                      "<PROPELLER id='9' x='600' y='200' distance='0'/>");
    EXPECT_NE(scene.as<JumpObject>("1"), nullptr);
    EXPECT_NE(scene.as<ElasticBlock>("2"), nullptr);
    // Only the pieces that name a moving platform link, in their order; a blank after a comma is
    // part of the next id.
    EXPECT_EQ(scene.as<ButtonObject>("7")->platforms,
              (std::vector<MovableBlock*>{scene.as<MovableBlock>("6"), scene.as<MovableBlock>("5")}));
    // The list "6, 5" splits into "6" and " 5"; the second piece, with its blank, matches no id,
    // so just platform 6 is linked.
    EXPECT_EQ(scene.as<ButtonObject>("8")->platforms, (std::vector<MovableBlock*>{scene.as<MovableBlock>("6")}));
    // Zero passes the check, whose range starts at 0, but is raised when the device is built, so
    // the field never has length zero here.
    EXPECT_EQ(scene.as<PropellerObject>("9")->fieldLength(), 8) << "a distance of 0 is raised to 1 percent";
    // Platform 5 is the one source of a message; the ids that button 7 skips, a jump pad and a
    // name that does not exist, are passed over silently.
    ASSERT_EQ(scene.landscape->messages().size(), 1u);
    EXPECT_EQ(scene.landscape->messages()[0].rfind("MOVE_PLATFORM id=\"5\": the target (x2, y2) is the start", 0), 0u)
        << scene.landscape->messages()[0];
}

} // namespace
