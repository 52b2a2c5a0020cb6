// The layer collision matrix: layers told to ignore each other make no contacts and no trigger
// overlaps, at once and both ways, while every other pair keeps colliding.
#include "platform/core/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/physics/PhysicsTest.h"

namespace testing_support {
namespace {

/// Counts the collision and trigger entries its object receives.
class ContactCounter : public engine::Component {
public:
    // Counts entries, not steps spent in contact, so a second entry shows that the contact ended
    // and began again.
    int collisions = 0;
    int triggers = 0;
    void OnCollisionEnter(engine::Collision&) override { ++collisions; }
    void OnTriggerEnter(engine::Collider&) override { ++triggers; }
};

class LayerCollisionTest : public PhysicsTest {
public:
    static constexpr int kFloorLayer = 8;
    static constexpr int kBallLayer = 12;

protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // Centre at y = -1 and height 2 put the top face at y = 0, so the ball of radius 0.5 at y
        // = 0.5 starts just touching it.
        floor = Box("Floor", {0, -1, 0}, {10, 2, 10});
        floor->gameObject().layer = kFloorLayer;
        ball = Ball("Ball", {0, 0.5f, 0});
        ball->gameObject().layer = kBallLayer;
        counter = ball->gameObject().AddComponent<ContactCounter>();
    }

    float BallHeight() const { return ball->transform().position().y; }

    engine::BoxCollider* floor = nullptr;
    engine::Rigidbody* ball = nullptr;
    ContactCounter* counter = nullptr;
};

struct IgnoredPair {
    int layer1, layer2;
    bool fallsThrough;
};

class LayerCollisionPairTest : public LayerCollisionTest, public ::testing::WithParamInterface<IgnoredPair> {};

TEST_P(LayerCollisionPairTest, OnlyThePairOfLayersThatIsIgnoredPassesThrough) {
    const IgnoredPair& pair = GetParam();
    engine::Physics::IgnoreLayerCollision(pair.layer1, pair.layer2);
    // Fifty steps are 1 s, in which free fall covers about 4.9 m: an unsupported ball ends far
    // below -1, a supported one stays near 0.5.
    FixedSteps(50);
    EXPECT_EQ(BallHeight() < -1, pair.fallsThrough);
    // Comparing with the flag checks both outcomes: no entry when the ball falls through, at least
    // one when it lands.
    EXPECT_EQ(counter->collisions == 0, pair.fallsThrough);
    // Asked with the layers swapped, so a setting stored one way only would fail here.
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(pair.layer2, pair.layer1));
}

// The last two cases ignore a pair that shares one layer with the floor or the ball but is not
// floor against ball, so the ball must still land.
INSTANTIATE_TEST_SUITE_P(Pairs, LayerCollisionPairTest,
                         ::testing::Values(IgnoredPair{LayerCollisionTest::kFloorLayer, LayerCollisionTest::kBallLayer, true},
                                           // The matrix is symmetric.
                                           IgnoredPair{LayerCollisionTest::kBallLayer, LayerCollisionTest::kFloorLayer, true},
                                           IgnoredPair{LayerCollisionTest::kBallLayer, LayerCollisionTest::kBallLayer, false},
                                           IgnoredPair{LayerCollisionTest::kFloorLayer, 0, false}));

TEST_F(LayerCollisionTest, IgnoringAPairThatTouchesDropsItsContactAtTheNextStep) {
    FixedSteps(30);
    ASSERT_EQ(counter->collisions, 1);
    ASSERT_NEAR(BallHeight(), 0.5f, 0.05f);

    engine::Physics::IgnoreLayerCollision(kFloorLayer, kBallLayer);
    // Ten steps are 0.2 s, about 0.2 m of fall. The ball sinks visibly but still overlaps the
    // floor, which the second half of the test needs.
    FixedSteps(10);
    EXPECT_LT(BallHeight(), 0.3f);

    // Colliding again while the ball is still inside the floor: the contact comes back and pushes it out.
    engine::Physics::IgnoreLayerCollision(kFloorLayer, kBallLayer, false);
    FixedSteps(60);
    // The restored contact counts as a new entry, on top of the one from the first landing.
    EXPECT_EQ(counter->collisions, 2);
    EXPECT_GT(BallHeight(), 0.3f);
}

TEST_F(LayerCollisionTest, AnObjectMovedToAnotherLayerCollidesAsThatLayerFromTheNextStep) {
    constexpr int kGhostLayer = 9;
    engine::Physics::IgnoreLayerCollision(kFloorLayer, kGhostLayer);
    FixedSteps(30);
    ASSERT_NEAR(BallHeight(), 0.5f, 0.05f);

    ball->gameObject().layer = kGhostLayer;  // the ball's layer: it sinks through the floor
    FixedSteps(10);
    EXPECT_LT(BallHeight(), 0.3f);
    ball->gameObject().layer = kBallLayer;  // while inside it: pushed back out
    FixedSteps(60);
    EXPECT_EQ(counter->collisions, 2);
    EXPECT_GT(BallHeight(), 0.3f);

    // Floor against floor is not ignored, so the ball stays up. It also prepares the next change,
    // where the ignored pair is met with the roles swapped: ball on 8, floor on 9.
    ball->gameObject().layer = kFloorLayer;
    FixedSteps(1);
    ASSERT_GT(BallHeight(), 0.3f);
    floor->gameObject().layer = kGhostLayer;  // the floor's layer: the ball sinks again
    FixedSteps(10);
    EXPECT_LT(BallHeight(), 0.3f);
}

TEST_F(LayerCollisionTest, TriggersOnIgnoredLayersReportNoOverlap) {
    floor->isTrigger = true;
    engine::Physics::IgnoreLayerCollision(kFloorLayer, kBallLayer);
    // After 0.4 s the ball has fallen about 0.8 m, to roughly y = -0.3, and is still inside the
    // floor, which reaches down to -2. The overlap therefore exists when the pair is enabled
    // below.
    FixedSteps(20);
    EXPECT_EQ(counter->triggers, 0);

    engine::Physics::IgnoreLayerCollision(kFloorLayer, kBallLayer, false);
    FixedSteps(2);
    EXPECT_EQ(counter->triggers, 1);
}

TEST_F(LayerCollisionTest, LayersOutsideTheRangeAreRefusedWithAnErrorAndChangeNothing) {
    // Each call pairs one valid layer with one outside the range, once as the second argument and
    // once as the first.
    engine::Physics::IgnoreLayerCollision(kBallLayer, 32);
    engine::Physics::IgnoreLayerCollision(-1, kFloorLayer);
    EXPECT_EQ(CountLog("IgnoreLayerCollision: layers must be between 0 and 31, got 12 and 32"), 1);
    EXPECT_EQ(CountLog("IgnoreLayerCollision: layers must be between 0 and 31, got -1 and 8"), 1);
    // Walks the full row of both valid layers, so a refused call that still marked some other pair
    // would show up.
    for (int layer = 0; layer < 32; ++layer) {
        EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(kBallLayer, layer));
        EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(kFloorLayer, layer));
    }
    FixedSteps(30);
    EXPECT_NEAR(BallHeight(), 0.5f, 0.05f);
}

TEST_F(LayerCollisionTest, TheSettingOutlivesASceneLoad) {
    // Only the first scene's builder sets the pair. The second one is empty, so a true result
    // after loading index 1 must have been carried over.
    LoadBuildList({{"first", [] { engine::Physics::IgnoreLayerCollision(kFloorLayer, kBallLayer); }},
                   {"second", [] {}}});
    E().LoadSceneNow(1);
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(kBallLayer, kFloorLayer));
}

}  // namespace
}  // namespace testing_support
