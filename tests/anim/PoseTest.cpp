#include <cmath>
#include <memory>

#include "platform/anim/Animator.h"
#include "platform/anim/PoseFade.h"
#include "platform/anim/PoseRig.h"
#include "platform/anim/PoseSystem.h"
#include "platform/core/GameObject.h"
#include "support/HeadlessTest.h"

using namespace engine;
using testing_support::HeadlessTest;

namespace {

/// The angle in degrees a joint of `pose` is turned about x (the clips below turn only about x).
float PitchDeg(const Pose& pose, int joint) {
    const Quaternion q = pose.rotations[static_cast<size_t>(joint)];
    return 2 * std::atan2(q.x, q.w) * 180 / 3.14159265f;
}

// A knee keyed 0 -> 60 -> 0 with a hip keyed once, and a root that rises; walked in time.
TEST(PoseClipTest, KeysAreInterpolatedAndLoopsWrapWhileOthersHold) {
    for (bool loop : {true, false}) {
        PoseClip clip("Step", loop);
        clip.Key(1, 0.0f, {0, 0, 0}).Key(1, 0.5f, {60, 0, 0}).Key(1, 0.75f, {20, 0, 0});
        clip.Key(2, 0.3f, {-30, 0, 0});
        clip.KeyRoot(0.0f, {0, 0, 0}).KeyRoot(1.0f, {0, 1, 0});
        Pose pose(3);
        const struct {
            float t, knee, root;
        } cases[] = {{0.25f, 30, 0.25f}, {0.5f, 60, 0.5f}, {0.625f, 40, 0.625f}, {0.0f, 0, 0}};
        for (const auto& c : cases) {
            clip.Sample(c.t, pose);
            EXPECT_NEAR(PitchDeg(pose, 1), c.knee, 0.2f) << "t " << c.t;
            EXPECT_NEAR(pose.rootOffset.y, c.root, 1e-4f) << "t " << c.t;
            EXPECT_NEAR(PitchDeg(pose, 2), -30, 0.2f) << "a single key holds";
            EXPECT_NEAR(PitchDeg(pose, 0), 0, 1e-4f) << "an unkeyed joint rests";
        }
        // Past the last knee key: a loop heads back to its first key, another holds its last.
        clip.Sample(0.875f, pose);
        EXPECT_NEAR(PitchDeg(pose, 1), loop ? 10 : 20, 0.2f) << (loop ? "loop" : "once");
        clip.Sample(1.5f, pose);
        EXPECT_NEAR(PitchDeg(pose, 1), loop ? 60 : 20, 0.2f) << "a second round, or the end held";
    }
}

TEST(PoseFadeTest, AChangeOfClipFadesFromThePoseShownAndTheFirstDoesNot) {
    PoseClip bent("Bent", true), straight("Straight", true);
    bent.Key(0, 0, {90, 0, 0});
    straight.Key(0, 0, {0, 0, 0});
    PoseFade fade(1);
    EXPECT_NEAR(PitchDeg(fade.Show(bent, 0, 10.0f, 0.2f), 0), 90, 0.1f) << "nothing to fade from";
    EXPECT_NEAR(PitchDeg(fade.Show(straight, 0, 11.0f, 0.2f), 0), 90, 0.1f) << "a fade starts at the old pose";
    EXPECT_NEAR(PitchDeg(fade.Show(straight, 0, 11.1f, 0.2f), 0), 45, 0.5f) << "half-way";
    EXPECT_NEAR(fade.Weight(11.05f), 0.15625f, 1e-4f) << "eased in";
    EXPECT_NEAR(PitchDeg(fade.Show(straight, 0, 11.2f, 0.2f), 0), 0, 0.1f) << "done";
    // Changing back mid-fade starts from what was on screen, not from either clip.
    fade.Show(bent, 0, 12.0f, 0.2f);
    const float midway = PitchDeg(fade.Show(bent, 0, 12.1f, 0.2f), 0);
    fade.Show(straight, 0, 12.1f, 0.2f);
    EXPECT_NEAR(PitchDeg(fade.Show(straight, 0, 12.1f, 0.2f), 0), midway, 0.1f);
}

class PoseRigTest : public HeadlessTest {};

// A figure follows its animator's state by name, else tag, on top of its joints' rest, and only
// when posed: the game's own frames leave it alone.
TEST_F(PoseRigTest, FollowsTheAnimatorStateOverTheRestPoseWhenPosed) {
    auto controller = std::make_shared<AnimatorController>("walker");
    controller->AddParameter("go", AnimatorParameterType::Bool);
    controller->AddState({"Idle", "Stand", 1.0f, true});
    controller->AddState({"Run3", "Run", 1.0f, true});
    controller->AddTransition("Idle", "Run3", {When::True("go")});
    auto library = std::make_shared<PoseLibrary>(1);
    library->AddClip("Idle", true).Key(0, 0, {0, 0, 0});
    library->AddClip("Run", true).Key(0, 0, {40, 0, 0});
    library->AddClip("Run3", true).Key(0, 0, {80, 0, 0}).KeyRoot(0, {0, 0.5f, 0});

    GameObject* figure = GameObject::Create("Figure");
    auto* animator = figure->AddComponent<Animator>();
    animator->controller = controller;
    GameObject* body = GameObject::Create("Body", &figure->transform());
    body->transform().set_localPosition({0, 1, 0});
    GameObject* arm = GameObject::Create("Arm", &body->transform());
    arm->transform().set_localEulerAngles({0, 90, 0});
    auto* rig = figure->AddComponent<PoseRig>();
    rig->library = library;
    rig->fadeSec = 0.2f;
    rig->Bind(&body->transform(), {&arm->transform()});
    PoseSystem& poses = E().GetSystem<PoseSystem>();

    Step(2);
    poses.PoseAll();
    animator->SetBool("go", true);
    Step(3);
    EXPECT_NEAR(arm->transform().localRotation().x, 0, 1e-5f) << "not posed between draws";
    poses.PoseAll();
    EXPECT_NEAR(PitchDeg(rig->shown(), 0), 0, 0.5f) << "the fade starts from the idle pose";
    Step(15);
    poses.PoseAll();
    EXPECT_NEAR(PitchDeg(rig->shown(), 0), 80, 0.5f) << "the state's own clip, not its tag's";
    const Quaternion expected = Quaternion::Euler(0, 90, 0) * Quaternion::Euler(80, 0, 0);
    EXPECT_NEAR(Quaternion::Angle(arm->transform().localRotation(), expected), 0, 0.5f);
    EXPECT_NEAR(body->transform().localPosition().y, 1.5f, 1e-4f) << "root offset over its rest";

    // A figure built on its first pose: nothing of it exists until a frame is drawn.
    auto* late = GameObject::Create("Late")->AddComponent<PoseRig>();
    late->library = library;
    int builds = 0;
    late->buildOnFirstPose = [&builds](PoseRig&) { ++builds; };
    Step(3);
    EXPECT_EQ(builds, 0);
    poses.PoseAll();
    poses.PoseAll();
    EXPECT_EQ(builds, 1);
}

}  // namespace
