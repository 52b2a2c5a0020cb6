/*
 * Exercises the link between transforms written by code and bodies and shapes simulated by
 * physics. Each test builds a small scene through the fixture's helpers, writes a transform, a
 * parent or a collider field, then runs fixed steps or casts a ray and reads back the poses.
 * Expected values follow from a step of 0.02 s: a body at 1 unit per second gains 0.02 units per
 * step. Two directions are covered: code writes must reach the simulation without disturbing
 * velocity, and simulated motion must show in the transforms, through parents as well.
 */
#include "PhysicsTest.h"

#include "platform/core/ProcessReset.h"

using namespace engine;
using testing_support::PhysicsTest;

namespace {
/// Moves its object by a fixed world offset every frame, as game code slides a team or a platform.
class FrameMover : public Component {
public:
    // World units added per frame, not per second: 0.02 over 240 frames carries the object 4.8
    // units.
    Vector3 perFrame;
    void Update() override { transform().Translate(perFrame, Space::World); }
};
}  // namespace

class TransformSyncTest : public PhysicsTest {};

TEST_F(TransformSyncTest, ABodyMovedByCodeIsTeleportedAndKeepsItsVelocity) {
    Rigidbody* body = Ball("body", {0, 0, 0});
    body->useGravity = false;
    body->set_velocity({0, 0, 1});
    FixedSteps(1);
    // The write also puts z back to 0, undoing the first step's 0.02. The next step adds 0.02
    // again, so z reads 0.02 and not 0.04, while the velocity of 1 survives the jump.
    body->transform().set_position({5, 0, 0});
    FixedSteps(1);
    EXPECT_NEAR(body->transform().position().x, 5, 1e-5f);
    EXPECT_NEAR(body->transform().position().z, 0.02f, 1e-5f);
    EXPECT_NEAR(body->velocity().z, 1, 1e-5f);

    // Through a parent moved by code.
    GameObject* holder = Object("holder", {0, 0, 0});
    // Passing true keeps the world pose, so only the holder's later move to y = 3 lifts the body.
    // Its z goes on from 0.02 to 0.04.
    body->transform().SetParent(&holder->transform(), true);
    holder->transform().set_position({0, 3, 0});
    FixedSteps(1);
    EXPECT_NEAR(body->transform().position().y, 3, 1e-5f);
    EXPECT_NEAR(body->transform().position().z, 0.04f, 1e-5f);
    EXPECT_NEAR(body->velocity().z, 1, 1e-5f);
}

TEST_F(TransformSyncTest, ABodyCarriedByItsSlidingParentFallsOffThePlatformEdge) {
    Box("platform", {0, -0.5f, 0}, {4, 1, 4});  // top face at y = 0, edge at x = 2
    GameObject* team = Object("team", {0, 0, 0});
    // The mover sits on the parent, so the contestant is displaced only through the hierarchy. At
    // 0.02 per frame it reaches the edge at x = 2 after about 100 of the 240 frames, leaving about
    // 140 for the fall.
    team->AddComponent<FrameMover>()->perFrame = {0.02f, 0, 0};
    Rigidbody* contestant = Ball("contestant", {0, 0.5f, 0}, &team->transform());
    // Without rotation the ball cannot roll off by itself, so its sideways travel comes from the
    // parent.
    contestant->constraints = RigidbodyConstraints::FreezeRotation;

    float lowestOnPlatform = 1;
    float fastestDrop = 0;
    for (int frame = 0; frame < 240; ++frame) {
        Step();
        float x = contestant->transform().position().x;
        float y = contestant->transform().position().y;
        // Sampling stops 0.1 units, or five frames, before the edge, so the start of the drop does
        // not count as sinking into the platform.
        if (x < 1.9f) lowestOnPlatform = std::min(lowestOnPlatform, y);
        fastestDrop = std::min(fastestDrop, contestant->velocity().y);
    }
    EXPECT_NEAR(lowestOnPlatform, 0.5f, 0.03f) << "it rides the platform while over it";
    EXPECT_LT(contestant->transform().position().y, -3) << "past the edge it falls";
    // The downward speed has to build up over many steps. If each frame's carry by the parent
    // reset the velocity, this would stay close to zero.
    EXPECT_LT(fastestDrop, -0.5f);
}

TEST_F(TransformSyncTest, AChildBodyKeepsItsOwnMotionWhileItsParentBodyMoves) {
    Rigidbody* parent = Ball("parent", {0, 10, 0});
    Rigidbody* child = Ball("child", {5, 10, 0}, &parent->transform());
    child->useGravity = false;
    child->set_velocity({1, 0, 0});
    // Fifty steps make one second: the child travels from x = 5 to 6 at 1 unit per second, while
    // the parent drops by more than 4 units.
    FixedSteps(50);
    EXPECT_LT(parent->transform().position().y, 6);
    EXPECT_NEAR(child->transform().position().y, 10, 1e-3f) << "the parent's fall does not drag it";
    EXPECT_NEAR(child->transform().position().x, 6, 1e-3f);
}

TEST_F(TransformSyncTest, ShapesOnChildObjectsBelongToTheBodyAbove) {
    Box("ground", {0, -0.5f, 0}, {10, 1, 10});
    // This body has no collider on its own object; the one it rests on comes from the child below.
    Rigidbody* body = Object("body", {0, 10, 0})->AddComponent<Rigidbody>();
    body->constraints = RigidbodyConstraints::FreezeRotation;
    // The position is in world space despite the parent, so the foot hangs two units below the
    // body. Landed, its centre is at 0.5 and the body at 2.5.
    BoxCollider* foot = Box("foot", {0, 8, 0}, {1, 1, 1}, &body->transform());
    EXPECT_EQ(foot->attachedRigidbody(), body);
    FixedSteps(150);
    // It rests on its foot: the foot's bottom on the ground, the body two units above the foot.
    EXPECT_NEAR(foot->transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(body->transform().position().y, 2.5f, 0.03f);
}

TEST_F(TransformSyncTest, AddingAndRemovingABodyTurnsItsShapesDynamicAndStaticAgain) {
    Box("ground", {0, -0.5f, 0}, {10, 1, 10});
    BoxCollider* crate = Box("crate", {0, 5, 0});
    FixedSteps(10);
    // Compared exactly, since a static shape must not drift at all over the ten steps.
    EXPECT_EQ(crate->transform().position().y, 5) << "static without a body";
    EXPECT_EQ(crate->attachedRigidbody(), nullptr);

    Rigidbody* body = crate->gameObject().AddComponent<Rigidbody>();
    FixedSteps(10);
    EXPECT_EQ(crate->attachedRigidbody(), body);
    EXPECT_LT(crate->transform().position().y, 5);

    Destroy(body);
    FixedSteps(1);
    // Sampled one step after the removal, so the comparison below covers only steps in which the
    // crate has no body.
    float resting = crate->transform().position().y;
    FixedSteps(10);
    EXPECT_EQ(crate->transform().position().y, resting);
    EXPECT_EQ(crate->attachedRigidbody(), nullptr);
    RaycastHit hit;
    // The ray comes from above the crate, so it meets the crate before the ground.
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, crate) << "still a shape, now static";
}

TEST_F(TransformSyncTest, AStaticShapeMovedBelowABodyBecomesPartOfIt) {
    Rigidbody* body = Ball("body", {0, 10, 0});
    body->useGravity = false;
    BoxCollider* plank = Box("plank", {3, 10, 0});
    FixedSteps(1);
    EXPECT_EQ(plank->attachedRigidbody(), nullptr);
    // Below here means in the hierarchy: the plank stays at x = 3 in world space and changes only
    // its parent.
    plank->transform().SetParent(&body->transform(), true);
    body->set_velocity({0, 1, 0});
    FixedSteps(50);
    EXPECT_EQ(plank->attachedRigidbody(), body);
    EXPECT_NEAR(plank->transform().position().y, 11, 1e-3f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 20, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, plank);
    // After 50 steps at 1 unit per second the plank's centre is at 11, and half its height of 1
    // puts the top at 11.5. The ray thus finds the shape where the transform says it is.
    EXPECT_NEAR(hit.point.y, 11.5f, 1e-3f);
}

TEST_F(TransformSyncTest, SizeAndScaleChangesTakeEffectAtTheNextQuery) {
    BoxCollider* box = Box("box", {0, 0, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
    // No step runs between these writes and the queries, so each ray has to pick up the change
    // itself. Half of 3 puts the top at 1.5.
    box->size = {1, 3, 1};
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 1.5f, 1e-3f);
    // The scale multiplies the size: 3 x 2 / 2 = 3.
    box->transform().set_localScale({1, 2, 1});
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 3.0f, 1e-3f);
    box->center = {0, 1, 0};  // scaled too: the centre moves up by 2
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 5.0f, 1e-3f);
}

TEST_F(TransformSyncTest, AShapeOnAChildOfABodyFollowsCodeMovesAndFieldChangesWhileTheBodyRests) {
    // Steps without any transform written in between must still see the next write, however deep.
    Rigidbody* body = Ball("body", {0, 10, 0});
    body->useGravity = false;
    GameObject* arm = Object("arm", {3, 10, 0}, &body->transform());
    BoxCollider* hand = Box("hand", {3, 10, 0}, Vector3::one(), &arm->transform());
    FixedSteps(5);
    ASSERT_EQ(hand->attachedRigidbody(), body);
    RaycastHit hit;
    // Local to the body at (0, 10, 0), so the arm lands at world x = 5 and takes the hand, two
    // levels below the body, with it.
    arm->transform().set_localPosition({5, 0, 0});
    FixedSteps(1);
    ASSERT_TRUE(Physics::Raycast({5, 20, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, hand);
    EXPECT_NEAR(hit.point.y, 10.5f, 1e-3f);
    // These steps pass with nothing written, so the size change after them has to be noticed
    // afresh.
    FixedSteps(5);
    hand->size = {1, 3, 1};
    FixedSteps(1);
    ASSERT_TRUE(Physics::Raycast({5, 20, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 11.5f, 1e-3f);
    // From y = 20 a length of 15 reaches down to y = 5, well past the hand's old place at y = 10.
    EXPECT_FALSE(Physics::Raycast({3, 20, 0}, {0, -1, 0}, hit, 15)) << "nothing left where the hand was";
}

TEST_F(TransformSyncTest, TheSameSceneSimulatesToTheSamePosesEveryRun) {
    auto run = [this] {
        Box("ground", {0, -0.5f, 0}, {10, 1, 10});
        std::vector<Rigidbody*> pile;
        for (int i = 0; i < 12; ++i)
            pile.push_back(Ball("ball", {0.3f * static_cast<float>(i % 3), 0.6f + 1.1f * static_cast<float>(i), 0}));
        // The balls start 1.1 apart in height with x cycling through 0, 0.3 and 0.6, so they land
        // off centre and the outcome depends on many contacts.
        FixedSteps(120);
        std::vector<Vector3> poses;
        for (Rigidbody* body : pile) poses.push_back(body->transform().position());
        // The poses are copied out first, so no body pointer is read after the reset, and the
        // second run does not start among the first run's objects.
        ResetProcess();
        return poses;
    };
    std::vector<Vector3> first = run();
    std::vector<Vector3> second = run();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        // Exact equality on purpose: a tolerance would hide small differences between the runs.
        EXPECT_EQ(first[i].x, second[i].x);
        EXPECT_EQ(first[i].y, second[i].y);
        EXPECT_EQ(first[i].z, second[i].z);
    }
    EXPECT_GT(first.back().x * first.back().x + first.back().z * first.back().z, 0.01f) << "the pile toppled";
}

TEST_F(TransformSyncTest, QueriesBetweenStepsSeeEveryWriteSinceTheLastQuery) {
    // A query syncs only what changed since the last sync: each kind of change must still be seen.
    GameObject* shelf = Object("shelf", {0, 0, 0});
    BoxCollider* book = Box("book", {0, 0, 0}, Vector3::one(), &shelf->transform());
    Rigidbody* ball = Ball("ball", {5, 0, 0});
    ball->useGravity = false;
    FixedSteps(1);
    // Casts down from 10 units above the point and returns the height of the hit. A miss gives
    // -100, which the checks below recognise as less than -99.
    auto topAt = [](Vector3 p) {
        RaycastHit hit;
        return Physics::Raycast(p + Vector3{0, 10, 0}, {0, -1, 0}, hit) ? hit.point.y : -100.0f;
    };
    EXPECT_NEAR(topAt({0, 0, 0}), 0.5f, 1e-3f);
    EXPECT_NEAR(topAt({0, 0, 0}), 0.5f, 1e-3f) << "nothing written: the same";

    shelf->transform().set_position({0, 1, 0});  // a parent, two queries after the last step
    EXPECT_NEAR(topAt({0, 0, 0}), 1.5f, 1e-3f);
    book->transform().set_localPosition({2, 0, 0});  // the shape's own transform
    EXPECT_NEAR(topAt({2, 0, 0}), 1.5f, 1e-3f);
    EXPECT_LT(topAt({0, 0, 0}), -99);
    book->size = {1, 2, 1};  // its size alone
    // The book's centre is still at y = 1 through the shelf, so a height of 2 puts its top at 2.
    EXPECT_NEAR(topAt({2, 0, 0}), 2.0f, 1e-3f);
    book->transform().SetParent(nullptr, true);  // a new parent (none), the same world pose
    // The book has left the shelf, so this move must not carry it. Were the old parent still used,
    // the top would read 6 instead of 2.
    shelf->transform().set_position({0, 5, 0});
    EXPECT_NEAR(topAt({2, 0, 0}), 2.0f, 1e-3f);
    ball->transform().set_position({-5, 0, 0});  // a body
    EXPECT_NEAR(topAt({-5, 0, 0}), 0.5f, 1e-3f);
    EXPECT_LT(topAt({5, 0, 0}), -99);
}
