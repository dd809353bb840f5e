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
    b->ids = {"8", "7"};
    auto gone = scene.box(300, 100);
    gone->ids = {"9"};
    scene.objects().empty(2);
    Landscape ground(scene.screen().sprite, scene.objects(), *scene.level, LevelRun::level());

    ASSERT_TRUE(ground.body);
    EXPECT_EQ(ground.body->type(), physics::BodyType::Static);
    EXPECT_TRUE(ground.body->shapes().empty());
    EXPECT_TRUE(ground.body->isInWorld());
    EXPECT_EQ(GameObject::objectOf(*ground.body), &ground);
    EXPECT_EQ(ground.ids, std::vector<std::string>{""});

    EXPECT_EQ(ground.getObjectById("7"), a.get()) << "the first in creation order";
    EXPECT_EQ(ground.getObjectById("8"), b.get());
    EXPECT_EQ(ground.getObjectById("9"), &ground) << "an emptied slot is no object";
    EXPECT_EQ(ground.getObjectById("07"), &ground) << "ids are texts";
    EXPECT_EQ(ground.getObjectById(""), &ground);

    // A joint the ground makes holds its partner until the ground goes.
    auto record = ground.addJoint({100, 90}, JointTypes::REVOLUTE, a->body);
    ASSERT_TRUE(record);
    a->addJoint({100, 90}, JointTypes::REVOLUTE, ground.body, &*record);
    ground.destroy();
    EXPECT_FALSE(record->joint->isInWorld());
    EXPECT_TRUE(a->joints().empty());
    EXPECT_EQ(ground.getObjectById("7"), &ground) << "a destroyed reader has let go of the list";
}

} // namespace
