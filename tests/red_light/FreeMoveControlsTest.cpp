// The desktop look-around and walk controls, the follow camera and the depth switch, each on a
// small stage driven by scripted keys and mouse axes.
#include "levels/red_light/FixMobileDepth.h"
#include "levels/red_light/FllowCamera.h"
#include "levels/red_light/camerarotate.h"
#include "levels/red_light/camerazoom.h"
#include "levels/red_light/charactermove.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "support/HeadlessTest.h"

namespace {

using engine::GameObject;
using engine::KeyCode;
using engine::Vector3;

// Puts one control at a time on an otherwise empty stage, writes keys and axis values into the
// headless input state, advances frames or physics steps, and reads back transforms, velocities
// and animator parameters. Held keys stay down until the next Hold, while a mouse axis has to be
// written again before each frame that should see it. The character tests extend the fixture with
// a floor and a fully equipped character that has settled before the test body runs. Tests that
// loop over a table share one stage, so each pass cleans up before the next.
class FreeMoveControlsTest : public testing_support::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        E().SetBuildList({{"stage", [] {}}});
        E().LoadSceneNow(0);
    }
    // Replaces the whole set of held keys, so Hold({}) releases them all.
    void Hold(std::initializer_list<KeyCode> keys) { input->state.keysHeld = keys; }
    void Axis(const char* name, float value) { input->state.axes[name] = value; }
    static float Yaw(GameObject& go) { return go.transform().eulerAngles().y; }
};

// The expected yaw is in [0, 360), so a quarter turn down reads 270. Of mouseX only the sign
// counts: 0.3 and 1 both add 90 degrees a second. Zero means the axis is not written.
struct TurnCase {
    const char* name;
    std::initializer_list<KeyCode> keys;
    float mouseX;
    float yawAfterOneSecond;
};

const TurnCase kLookTurns[] = {
    {"A yaws up", {KeyCode::A}, 0, 90},
    {"D yaws down", {KeyCode::D}, 0, 270},
    {"the mouse moving right yaws up", {}, 0.3f, 90},
    {"the mouse moving left yaws down", {}, -2, 270},
    {"A with the mouse moving right yaws twice as fast", {KeyCode::A}, 1, 180},
    {"A and D cancel out", {KeyCode::A, KeyCode::D}, 0, 0},
};

TEST_F(FreeMoveControlsTest, CameraRotateTurnsNinetyDegreesPerSecondForEachInput) {
    for (const TurnCase& c : kLookTurns) {
        SCOPED_TRACE(c.name);
        GameObject* camera = GameObject::Create("Look");
        camera->transform().set_eulerAngles({30, 0, 0});  // looking down: the horizon stays level
        camera->AddComponent<camerarotate>();
        Step();  // start
        // Sixty frames make one second, 1.5 degrees of yaw per frame for each input, so the 2
        // degree tolerance below allows for one frame more or less.
        for (int i = 0; i < 60; ++i) {
            Hold(c.keys);
            if (c.mouseX != 0) Axis("Mouse X", c.mouseX);  // mouse motion lasts one frame
            Step();
        }
        // Keys left down would already turn the next case's camera in its starting step.
        Hold({});
        Vector3 e = camera->transform().eulerAngles();
        EXPECT_NEAR(std::fmod(e.y + 360 - c.yawAfterOneSecond, 360.0f), 0, 2.0f) << e.y;  // 1/60 s of slack
        EXPECT_NEAR(e.x, 30, 1e-3f);
        // Wraps the roll into [-180, 180), so that a reading of 359.9999 counts as -0.0001 and not
        // as almost a full turn.
        EXPECT_NEAR(std::fmod(e.z + 180, 360.0f) - 180, 0, 1e-3f);
        engine::DestroyImmediate(camera);
    }
}

TEST_F(FreeMoveControlsTest, CameraZoomMovesAQuarterUnitPerFrameAlongItsOwnForward) {
    GameObject* camera = GameObject::Create("Zoom");
    camera->transform().set_eulerAngles({0, 90, 0});  // forward is +x
    camera->AddComponent<camerazoom>();
    Step();
    for (int i = 0; i < 4; ++i) Axis("Mouse ScrollWheel", 0.1f), Step();
    EXPECT_EQ(camera->transform().position(), Vector3(1, 0, 0));
    // The size of the wheel value does not matter, only its sign: -3 moves back the same quarter
    // unit that 0.1 moves forward, from 1 to 0.75.
    Axis("Mouse ScrollWheel", -3), Step();
    EXPECT_EQ(camera->transform().position(), Vector3(0.75f, 0, 0));
    Step(10);  // the wheel at rest
    EXPECT_EQ(camera->transform().position(), Vector3(0.75f, 0, 0));
}

TEST_F(FreeMoveControlsTest, FollowCameraKeepsItsStartingOffsetClosingTheGapAtItsRate) {
    // Built as a scene builder does: the offset is taken when the camera wakes, target set.
    E().BeginBatch();
    GameObject* target = GameObject::Create("Target");
    GameObject* camera = GameObject::Create("Camera");
    camera->transform().set_position({0, 4, -6});
    camera->AddComponent<FllowCamera>()->target = target;
    E().EndBatch();
    Step();
    target->transform().set_position({0, 0, 10});
    E().Tick(0.02);  // one physics step: 2 per second x 0.02 s of the way
    // The target moved 10 ahead, so the camera's goal is z = 4; one step closes 0.04 of that gap,
    // from -6 to -5.6.
    EXPECT_NEAR(camera->transform().position().z, -6 + 10 * 0.04f, 1e-4f);
    // Each step leaves 0.96 of the gap, so after 500 steps of 0.02 s next to nothing of the 10
    // units remains.
    Simulate(10);
    EXPECT_EQ(camera->transform().position(), Vector3(0, 4, 4));
}

TEST_F(FreeMoveControlsTest, FixMobileDepthAddsTheDepthTextureAndKeepsTheOtherFlags) {
    GameObject* go = GameObject::Create("Camera");
    auto* camera = go->AddComponent<engine::Camera>();
    camera->depthTextureMode = engine::DepthTextureMode::Normals;
    go->AddComponent<FixMobileDepth>();
    // No frame runs before this check: adding the component must be enough to set the flag.
    EXPECT_EQ(camera->depthTextureMode, engine::DepthTextureMode::Normals | engine::DepthTextureMode::Depth);
}

/// A character standing on a floor, with the parameters its controller reads and writes.
class CharacterMoveTest : public FreeMoveControlsTest {
protected:
    void SetUp() override {
        FreeMoveControlsTest::SetUp();
        GameObject* floor = GameObject::Create("Floor");
        // A box 1 high centred at -0.5 has its top face at y = 0.
        floor->transform().set_position({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->size = {50, 1, 50};

        character = GameObject::Create("Character");
        auto controller = std::make_shared<engine::AnimatorController>("character");
        for (const char* b : {"grounded", "run"}) controller->AddParameter(b, engine::AnimatorParameterType::Bool);
        for (const char* f : {"walk", "turn", "strafe"})
            controller->AddParameter(f, engine::AnimatorParameterType::Float);
        controller->AddParameter("idle", engine::AnimatorParameterType::Int);
        controller->AddState({"Idle", "Stand", 1, true});
        // The two jumps are separate states so that a test can tell by the state name which one
        // was chosen.
        controller->AddState({"TK_IP_jump", "Jump", 0.8f, false});
        controller->AddState({"TK_IP_runjump", "Jump", 0.8f, false});
        anim = character->AddComponent<engine::Animator>();
        anim->controller = controller;
        // The capsule's bottom is the feet: the ground rays start inside it, and a ray sees no
        // collider it starts in.
        auto* capsule = character->AddComponent<engine::CapsuleCollider>();
        // Half the height of 1.8 puts the bottom at the object's origin, so the transform's y is
        // the height of the feet.
        capsule->center = {0, 0.9f, 0};
        capsule->radius = 0.3f;
        capsule->height = 1.8f;
        body = character->AddComponent<engine::Rigidbody>();
        // Keeps physics from tipping the capsule over; the character turns only through its
        // control.
        body->constraints = engine::RigidbodyConstraints::FreezeRotation;
        character->AddComponent<charactermove>();
        Simulate(0.5);  // settle on the floor
    }
    /// Holds the keys for `frames` frames and returns the body's velocity in the last one.
    Vector3 VelocityHolding(std::initializer_list<KeyCode> keys, int frames = 3) {
        // The keys are still held on return; a caller that goes on has to release them.
        Hold(keys);
        Step(frames);
        return body->velocity();
    }

    GameObject* character = nullptr;
    engine::Animator* anim = nullptr;
    engine::Rigidbody* body = nullptr;
};

// Only x and z of the velocity are compared. The sign of strafe gives the side, and Shift doubles
// it to 2.
struct WalkCase {
    const char* name;
    std::initializer_list<KeyCode> keys;
    Vector3 velocity;  // for a character facing +z
    float strafe;
};

const WalkCase kWalks[] = {
    {"W walks forward", {KeyCode::W}, {0, 0, 0.625f}, 0},
    {"W with Shift runs forward", {KeyCode::W, KeyCode::LeftShift}, {0, 0, 2}, 0},
    {"S walks back", {KeyCode::S}, {0, 0, -0.625f}, 0},
    {"S with Shift runs back", {KeyCode::S, KeyCode::LeftShift}, {0, 0, -1.5f}, 0},
    {"E strafes right", {KeyCode::E}, {0.625f, 0, 0}, 1},
    {"E with Shift strafes right faster", {KeyCode::E, KeyCode::LeftShift}, {1.2f, 0, 0}, 2},
    {"Q strafes left", {KeyCode::Q}, {-0.625f, 0, 0}, -1},
    {"Q with Shift strafes left faster", {KeyCode::Q, KeyCode::LeftShift}, {-1.2f, 0, 0}, -2},
};

TEST_F(CharacterMoveTest, OnTheGroundTheKeysSetTheVelocityAndTheParameters) {
    // The walk keys act only on the ground, so without this the cases below would prove nothing.
    ASSERT_TRUE(anim->GetBool("grounded"));
    for (const WalkCase& c : kWalks) {
        SCOPED_TRACE(c.name);
        Vector3 v = VelocityHolding(c.keys);
        // The velocity is set in the frame; gravity acts in the steps after it.
        EXPECT_NEAR(v.x, c.velocity.x, 1e-3f);
        EXPECT_NEAR(v.z, c.velocity.z, 1e-3f);
        EXPECT_FLOAT_EQ(anim->GetFloat("strafe"), c.strafe);
        EXPECT_EQ(anim->GetBool("run"), std::find(c.keys.begin(), c.keys.end(), KeyCode::LeftShift) != c.keys.end());
        Hold({});
        // Stops the character, so that the next case does not start with this one's speed.
        body->set_velocity({});
        Step(5);
    }
}

TEST_F(CharacterMoveTest, WalkingForwardBlocksTheStrafe) {
    VelocityHolding({KeyCode::W, KeyCode::E});
    EXPECT_FLOAT_EQ(anim->GetFloat("walk"), 1);
    // E alone would give 0.625 here.
    EXPECT_NEAR(body->velocity().x, 0, 1e-3f);
    EXPECT_NEAR(body->velocity().z, 0.625f, 1e-3f);
}

TEST_F(CharacterMoveTest, ADAndTheAxesTurnTheCharacterAndFeedItsParameters) {
    Hold({KeyCode::D});
    Simulate(1);
    EXPECT_NEAR(Yaw(*character), 90, 2);
    EXPECT_FLOAT_EQ(anim->GetFloat("turn"), 1);
    Hold({KeyCode::A});
    Simulate(1);
    // The second turn undoes the first, so the yaw may read just under 360; the wrap makes 359
    // count as -1. D yaws up here, the reverse of the look-around camera.
    EXPECT_NEAR(std::fmod(Yaw(*character) + 180, 360.0f) - 180, 0, 2);
    EXPECT_FLOAT_EQ(anim->GetFloat("turn"), -1);
    Hold({KeyCode::S});
    Step();
    EXPECT_FLOAT_EQ(anim->GetFloat("walk"), -1);
    // Only the range is checked, since the test expects no particular value.
    int idle = anim->GetInteger("idle");
    EXPECT_GE(idle, 0);
    EXPECT_LT(idle, 1200);
}

TEST_F(CharacterMoveTest, SpaceJumpsFromTheGroundOnlyAndNotAgainInTheAir) {
    Hold({KeyCode::Space});
    Step();
    EXPECT_EQ(anim->currentStateName(), "TK_IP_jump");
    Hold({});
    Simulate(0.2);
    float height = character->transform().position().y;
    EXPECT_GT(height, 0.05f);
    EXPECT_FALSE(anim->GetBool("grounded"));
    // In the air neither a jump nor a walk takes.
    anim->Play("Idle");
    // The state was set back to Idle above, so a second jump would show as a changed name, and a
    // walk as a z velocity of 0.625.
    Hold({KeyCode::Space, KeyCode::W});
    Step();
    EXPECT_EQ(anim->currentStateName(), "Idle");
    EXPECT_NEAR(body->velocity().z, 0, 1e-3f);
    Hold({});
    Simulate(2);
    EXPECT_TRUE(anim->GetBool("grounded"));
}

TEST_F(CharacterMoveTest, SpaceWhileWalkingForwardIsARunningJumpAhead) {
    Hold({KeyCode::W});
    Step(3);
    Hold({KeyCode::W, KeyCode::Space});
    Step();
    EXPECT_EQ(anim->currentStateName(), "TK_IP_runjump");
    Hold({});
    Simulate(0.1);
    EXPECT_GT(body->velocity().y, 0);
    // W has been released, yet the body moves faster than the walk's 0.625: the running jump gives
    // its own push forward.
    EXPECT_GT(body->velocity().z, 0.625f);
}

}  // namespace
