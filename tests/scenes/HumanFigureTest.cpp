#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/anim/PoseRig.h"
#include "platform/anim/PoseSystem.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "scenes/HumanClips.h"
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
    // Each joint is the object the skeleton names, jointed to the joint the skeleton says.
    const engine::Skeleton& skeleton = scenes::HumanSkeleton();
    ASSERT_EQ(skeleton.jointCount(), scenes::kHumanJoints);
    for (int i = 0; i < skeleton.jointCount(); ++i) {
        Transform* joint = figure.joints[static_cast<size_t>(i)];
        ASSERT_NE(joint, nullptr);
        EXPECT_EQ(joint->gameObject().name, skeleton.name(i));
        EXPECT_EQ(skeleton.IndexOf(skeleton.name(i)), i);
        const int parent = skeleton.parent(i);
        EXPECT_EQ(joint->parent(), parent < 0 ? &figure.body->transform() : figure.joints[static_cast<size_t>(parent)]);
    }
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

/// The largest angle, in degrees, by which two poses turn any one joint differently.
float LargestDifferenceDeg(const engine::Pose& a, const engine::Pose& b) {
    float largest = 0;
    for (size_t i = 0; i < a.rotations.size(); ++i)
        largest = std::max(largest, engine::Quaternion::Angle(a.rotations[i], b.rotations[i]));
    return largest;
}

// The variants a level picks by "setRun" and "setDead" must look different from each other, and
// every death must end with the body on the ground.
TEST_F(HumanFigureTest, EachRunAndEachDeathLooksItsOwnAndEveryDeathEndsOnTheGround) {
    const auto clips = scenes::HumanClips();
    const struct {
        const char* prefix;
        int count;
        float at;
    } families[] = {{"Run", 6, 0.0f}, {"Dead", 7, 1.0f}};
    for (const auto& family : families) {
        std::vector<engine::Pose> poses;
        for (int k = 0; k < family.count; ++k) {
            const engine::PoseClip* clip = clips->Find(family.prefix + std::to_string(k));
            ASSERT_NE(clip, nullptr) << family.prefix << k;
            poses.emplace_back(scenes::kHumanJoints);
            clip->Sample(family.at, poses.back());
        }
        for (int a = 0; a < family.count; ++a)
            for (int b = a + 1; b < family.count; ++b)
                EXPECT_GT(LargestDifferenceDeg(poses[static_cast<size_t>(a)], poses[static_cast<size_t>(b)]), 10)
                    << family.prefix << a << " and " << family.prefix << b;
    }
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        GameObject* owner = GameObject::Create("Fallen");
        const scenes::HumanFigure figure = scenes::BuildHumanFigure(&owner->transform());
        const engine::PoseClip* death = clips->Find("Dead" + std::to_string(k));
        scenes::RigHumanFigure(owner, figure, clips)->choose = [death](const engine::AnimatorStateInfo&) {
            return engine::PoseChoice{death, 1};
        };
        E().GetSystem<engine::PoseSystem>().PoseAll();
        EXPECT_LT(figure[HumanJoint::Head]->position().y, 0.7f) << "the head near the ground";
        EXPECT_GT(figure[HumanJoint::Head]->position().y, 0.0f) << "but not under it";
        owner->SetActive(false);
    }
}

}  // namespace
