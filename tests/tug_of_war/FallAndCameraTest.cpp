// Falls and the camera on the real scene: a contestant reports its team when it drops, leaves its
// team and is frozen where it lands; the camera follows the rope, then glides to its viewpoint.
#include "TugOfWarLevel.h"

#include "framework/GameEventSystem.h"
#include "platform/anim/PoseSystem.h"
#include "platform/physics/BoxCollider.h"

namespace tug_of_war_test {
namespace {

using TugOfWar::Final;

class FallAndCameraTest : public TugOfWarLevel {
protected:
    /// The first enemy contestant (its animator never freezes), lifted into the air, a dynamic body as its
    /// team lets go of it there, and kept off gravity, so that it moves at a vertical speed of our choosing.
    static GameObject& Drifting(float verticalSpeed) {
        GameObject& contestant = TeamObject("team01").transform().GetChild(0)->gameObject();
        auto* body = contestant.GetComponent<engine::Rigidbody>();
        body->isKinematic = false;
        body->useGravity = false;
        contestant.transform().set_position(contestant.transform().position() + Vector3{0, 1, 0});
        body->set_velocity({0, verticalSpeed, 0});
        return contestant;
    }
};

TEST_F(FallAndCameraTest, AContestantReportsOnlyWhenItDropsFasterThanHalfAUnitASecondEvenAboveThePlatform) {
    struct Case {
        float verticalSpeed;
        bool reports;
    };
    // The middle case sits exactly on the limit and must stay silent, so the comparison is a
    // strict one: -0.5 does not report, -1 does.
    for (const Case& c : {Case{-0.3f, false}, Case{-0.5f, false}, Case{-1, true}}) {
        SCOPED_TRACE(c.verticalSpeed);
        Load();
        GameObject& contestant = Drifting(c.verticalSpeed);
        const Vector3 before = contestant.transform().position();
        Step();
        EXPECT_EQ(contestant.GetComponent<TugOfWar::Prisoner>()->HasFalled(), c.reports);
        EXPECT_EQ(Match().mFinal, c.reports ? Final::Win : Final::None);
        const char* parent = c.reports ? "TugOfWar" : "team01";
        EXPECT_EQ(contestant.transform().parent()->gameObject().name, parent) << "a faller leaves its team";
        // At one unit a second a frame moves the body 1/60, about 0.017 units, well within 0.05. A
        // larger jump would mean that the change of parent did not keep the world position.
        EXPECT_NEAR((contestant.transform().position() - before).magnitude(), 0, 0.05f) << "where it was";
        Step();
        EXPECT_EQ(contestant.GetComponent<engine::Animator>()->currentStateTag(), c.reports ? "Fall" : "Pull");
    }
}

TEST_F(FallAndCameraTest, AFallerPassesThroughOtherTriggersAndIsFrozenWhereItEntersWallZeroZero) {
    Load();
    // A trigger of another name across the drop, halfway down.
    GameObject* net = GameObject::Create("net");
    // The box is 0.5 high around y = -4, so it spans -4.25 to -3.75; the wait for y below -4.5
    // further down therefore ends under its lower face.
    net->transform().set_position({0, -4, 0});
    auto* shape = net->AddComponent<engine::BoxCollider>();
    shape->size = {10, 0.5f, 3};
    shape->isTrigger = true;
    Step();

    // Taken before the push: once it reports its fall it leaves team01, and GetChild(0) would then
    // give another contestant.
    GameObject& contestant = TeamObject("team01").transform().GetChild(0)->gameObject();
    PushOverTheEdge("team01");
    auto* body = contestant.GetComponent<engine::Rigidbody>();
    ASSERT_GE(FramesUntil([&] { return contestant.transform().position().y < -4.5f; }, 3), 0);
    EXPECT_TRUE(body->useGravity) << "the net did not hold it";
    EXPECT_LT(body->velocity().y, -0.5f);

    // Gravity going off marks the landing; the constraints and the speed are read in that same
    // frame, so they have to change together with it.
    ASSERT_GE(FramesUntil([&] { return !body->useGravity; }, 3), 0);
    EXPECT_EQ(body->constraints, engine::RigidbodyConstraints::FreezeAll);
    EXPECT_EQ(body->velocity().y, 0);
    const Vector3 landed = contestant.transform().position();
    Step(60);
    EXPECT_EQ(contestant.transform().position(), landed);
    EXPECT_EQ(contestant.GetComponent<engine::Animator>()->currentStateTag(), "Down");
    EXPECT_EQ(Match().mFinal, Final::Win);
}

TEST_F(FallAndCameraTest, ThePlayersTeamFrozenWhenItGoesOverStillShowsItsFallAndLiesWhereItLands) {
    Load();
    // Collected before play, because a contestant that falls moves out of team00 and a search
    // below the team would no longer find it.
    std::vector<engine::Ref<GameObject>> team;
    for (auto* prisoner : TeamObject("team00").GetComponentsInChildren<TugOfWar::Prisoner>())
        team.emplace_back(&prisoner->gameObject());
    StartPlay();  // and never a tap: the force stays under the band
    ASSERT_FALSE(TeamAnimates());
    ASSERT_GE(FramesUntil([] { return FailShown(); }, 15), 0);
    // Headless frames do not pose the figures, so without this call the pelvis would be read in a
    // stale pose.
    engine::Engine::Current().GetSystem<engine::PoseSystem>().PoseAll();  // as a drawn frame does
    for (const auto& contestant : team) {
        SCOPED_TRACE(contestant->name);
        EXPECT_EQ(contestant->GetComponent<engine::Animator>()->currentStateTag(), "Pull") << "its animator still frozen";
        EXPECT_FALSE(contestant->GetComponent<engine::Rigidbody>()->useGravity) << "landed";
        const engine::Transform* pelvis = contestant->transform().Find("Body/Pelvis");
        ASSERT_NE(pelvis, nullptr);
        // A y of 1 would be an upright axis and 0 a level one; 0.2 allows about 11.5 degrees from
        // the horizontal.
        EXPECT_LT(std::abs(pelvis->up().y), 0.2f) << "the figure lies on the floor";
    }
}

TEST_F(FallAndCameraTest, DuringTheMatchTheCameraKeepsItsDistanceToTheRopeAndOnlyMovesAlongIt) {
    Load();
    const Vector3 camera = CameraObject().transform().position();
    const float gap = camera.z - RopeZ();
    StartPlay();
    for (int i = 0; i < 120; ++i) {
        Step();
        const Vector3 now = CameraObject().transform().position();
        // Both are read after the whole frame, so a camera that used the rope's position of the
        // frame before would be off by one step of the pull.
        ASSERT_FLOAT_EQ(now.z - RopeZ(), gap);
        ASSERT_EQ(now.x, camera.x);
        ASSERT_EQ(now.y, camera.y);
    }
    // Without this a rope that stood still would pass the checks of the loop.
    EXPECT_GT(std::abs(RopeZ()), 1) << "the rope moved";
}

TEST_F(FallAndCameraTest, FromTenUnitsAwayTheCameraBlends56TimesAndSnapsOntoTheViewpointInThe57thFrame) {
    struct Case {
        GameEvent event;
        const char* viewpoint;
    };
    for (const Case& c : {Case{GameEvent::FollowToWinPoint, "WinPoint"}, Case{GameEvent::FollowToTheEdge, "EdgeFocus"}}) {
        SCOPED_TRACE(c.viewpoint);
        // Following ends for good with the first event, so the second viewpoint needs a fresh
        // scene.
        Load();
        engine::Transform& camera = CameraObject().transform();
        engine::Transform& viewpoint = GameObject::Find(c.viewpoint)->transform();
        viewpoint.set_position(camera.position() + Vector3{6, -8, 0});  // 10 units away
        const Vector3 target = viewpoint.position();

        GameEventSystem::SendEvent(c.event);  // the first blend, at once
        EXPECT_FALSE(Camera().Following());
        // A blend covers 8% of what is left, so the first one leaves 10 * 0.92 = 9.2.
        EXPECT_NEAR((target - camera.position()).magnitude(), 9.2f, 1e-3f);
        Step(55);  // blends 2 to 56
        const float left = (target - camera.position()).magnitude();
        // 10 * 0.92^56 is about 0.0938, just above 0.09. One more blend would leave about 0.0863,
        // but the next frame lands on the target instead.
        EXPECT_NEAR(left, 10 * std::pow(0.92f, 56.0f), 1e-3f);
        EXPECT_GT(left, 0.09f);
        Step();
        // Compared exactly: blending alone takes off a share of the distance and would leave a
        // remainder.
        EXPECT_EQ(camera.position().x, target.x);
        EXPECT_EQ(camera.position().y, target.y);
        EXPECT_EQ(camera.position().z, target.z);
        Step(10);
        EXPECT_EQ(camera.position().z, target.z) << "it never follows again";
    }
}

}  // namespace
}  // namespace tug_of_war_test
