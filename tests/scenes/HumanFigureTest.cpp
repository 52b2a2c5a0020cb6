#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/PoseRig.h"
#include "platform/anim/PoseSystem.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "scenes/HumanFigure.h"
#include "scenes/crowd_runner/CrowdRunnerScene.h"
#include "scenes/glass_bridge/GlassBridgeScene.h"
#include "scenes/marbles/MarblesScene.h"
#include "scenes/red_light/RedLightScene.h"
#include "scenes/tug_of_war/TugOfWarScene.h"
#include "support/LevelTest.h"

using engine::GameObject;
using engine::Transform;
using scenes::HumanJoint;

namespace {

class HumanFigureTest : public testing_support::LevelTest {};

TEST_F(HumanFigureTest, StandsOnItsSolesAPersonTallWithLimbsEitherSide) {
    GameObject* owner = GameObject::Create("Someone");
    const scenes::HumanFigure figure = scenes::BuildHumanFigure(&owner->transform());
    for (Transform* joint : figure.joints) ASSERT_NE(joint, nullptr);
    for (HumanJoint foot : {HumanJoint::FootLeft, HumanJoint::FootRight}) {
        const Transform* shoe = figure[foot]->Find("Shoe");
        ASSERT_NE(shoe, nullptr);
        // The shoe lies along z (turned a quarter about x): its height is its z scale.
        EXPECT_NEAR(shoe->position().y - shoe->lossyScale().z / 2, 0, 0.005f) << "a sole on the ground";
    }
    const Transform* skull = figure[HumanJoint::Head]->Find("Skull");
    EXPECT_NEAR(skull->position().y + skull->lossyScale().y / 2, 1.95f, 0.05f) << "the top of the head";
    EXPECT_LT(figure[HumanJoint::HandLeft]->position().x, figure[HumanJoint::Pelvis]->position().x);
    EXPECT_GT(figure[HumanJoint::HandRight]->position().x, figure[HumanJoint::Pelvis]->position().x);
    // Knees and hands hang between the hips and the feet.
    EXPECT_LT(figure[HumanJoint::ShinLeft]->position().y, figure[HumanJoint::ThighLeft]->position().y);
    EXPECT_GT(figure[HumanJoint::ShinLeft]->position().y, figure[HumanJoint::FootLeft]->position().y);
}

// Every level with people: once a frame is drawn each rig has posed a figure, and no part of any
// figure carries a collider, so nothing the game tests can touch what the clips move.
TEST_F(HumanFigureTest, EveryLevelsFiguresArePosedWhenDrawnAndCarryNoCollider) {
    for (const char* level : {scenes::red_light::kSceneName, scenes::glass_bridge::kSceneName,
                              scenes::tug_of_war::kSceneName, scenes::marbles::kSceneName,
                              scenes::crowd_runner::kSceneName}) {
        SCOPED_TRACE(level);
        LoadLevel(level, 1);
        Step(3);
        E().GetSystem<engine::PoseSystem>().PoseAll();
        int posed = 0;
        for (const auto& object : E().objects()) {
            const auto* rig = object->GetComponent<engine::PoseRig>();
            if (!rig || !object->activeInHierarchy()) continue;
            ++posed;
            EXPECT_FALSE(rig->shown().rotations.empty()) << object->name;
            for (Transform* child : object->transform().children()) {
                const std::string& name = child->gameObject().name;
                if (name != "Body" && name != "Figure" && name != "Hand") continue;
                EXPECT_EQ(child->gameObject().GetComponentInChildren<engine::Collider>(true), nullptr)
                    << object->name << "/" << name;
            }
        }
        EXPECT_GT(posed, 0);
    }
}

}  // namespace
