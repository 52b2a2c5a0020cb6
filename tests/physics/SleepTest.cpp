// Resting bodies sleep, and whatever could move one wakes it: its support removed, moved, shrunk
// or made to ignore it, a velocity, a force, gravity, a body or shape moved into it. A body may be
// put to sleep at once.
#include <functional>

#include "PhysicsTest.h"

using namespace engine;
using testing_support::PhysicsTest;

namespace {

struct RestingPile {
    BoxCollider* floor;  // top face at y = 0
    Rigidbody* ball;     // resting on it, centre at y = 0.5
    Rigidbody* top;      // a second ball resting on the first
};

// One way to disturb the sleeping pile, with what it is expected to move.
struct Disturbance {
    const char* name;
    std::function<void(RestingPile&)> apply;
    bool movesTheLowerBall = true;  // otherwise only the top ball must move
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Disturbance. Without it a failing case would be printed as raw bytes rather than by name.
void PrintTo(const Disturbance& d, std::ostream* os) { *os << d.name; }

constexpr int kFloorLayer = 8;
constexpr int kBallLayer = 12;

}  // namespace

// Serves both plain and parameterised tests. GetParam is valid only in the latter, so Build must
// not use it.
class SleepTest : public PhysicsTest, public ::testing::WithParamInterface<Disturbance> {
protected:
    // Stacks the pieces exactly in touch: floor top at 0, lower ball from 0 to 1, upper ball from
    // 1 to 2. Frozen rotation keeps the balls from rolling. Only the lower ball gets kBallLayer,
    // so ignoring the floor for that layer takes away its support and, through it, the upper
    // ball's.
    RestingPile Build() {
        RestingPile scene;
        scene.floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
        scene.floor->gameObject().layer = kFloorLayer;
        scene.ball = Ball("ball", {0, 0.5f, 0});
        scene.ball->gameObject().layer = kBallLayer;
        scene.ball->constraints = RigidbodyConstraints::FreezeRotation;
        scene.top = Ball("top", {0, 1.5f, 0});
        scene.top->constraints = RigidbodyConstraints::FreezeRotation;
        return scene;
    }
};

TEST_F(SleepTest, BodiesAtRestFallAsleepAndKeepTheirPlaceAndContacts) {
    RestingPile scene = Build();
    // Must come before the steps, or the contact's events up to the sleep would be lost.
    Record(scene.ball->gameObject());
    FixedSteps(150);
    EXPECT_TRUE(scene.ball->IsSleeping());
    EXPECT_TRUE(scene.top->IsSleeping());
    EXPECT_NEAR(scene.ball->transform().position().y, 0.5f, 0.02f);
    EXPECT_EQ(scene.ball->velocity(), Vector3::zero());
    // Taken while asleep, so the next ten steps must add exactly one stay each.
    int stays = CountEvents("ball collision-stay floor");
    FixedSteps(10);
    EXPECT_EQ(CountEvents("ball collision-stay floor"), stays + 10) << "a sleeping contact still reports";
    EXPECT_EQ(CountEvents("ball collision-exit floor"), 0);
}

TEST_F(SleepTest, SleepStopsABodyWhereItIsUntilSomethingWakesIt) {
    // Put to sleep in mid-air, a body stays there, at rest, through the steps.
    Rigidbody* floating = Ball("floating", {0, 3, 0});
    floating->set_velocity({1, 0, 0});
    floating->Sleep();
    FixedSteps(20);
    EXPECT_TRUE(floating->IsSleeping());
    EXPECT_EQ(floating->transform().position(), Vector3(0, 3, 0));
    EXPECT_EQ(floating->velocity(), Vector3::zero());
    // Moved by code, it wakes and falls.
    floating->transform().set_position({0, 4, 0});
    FixedSteps(20);
    EXPECT_FALSE(floating->IsSleeping());
    EXPECT_LT(floating->transform().position().y, 3.5f);

    // A force given in the same frame as the sleep acts: the sleep comes first.
    Rigidbody* pushed = Ball("pushed", {5, 3, 0});
    FixedSteps(1);
    pushed->Sleep();
    pushed->AddForce({0, 0, 3}, ForceMode::Impulse);
    FixedSteps(10);
    EXPECT_FALSE(pushed->IsSleeping());
    EXPECT_GT(pushed->transform().position().z, 0.5f);

    // A kinematic body never sleeps.
    Rigidbody* carried = Ball("carried", {-5, 3, 0});
    carried->isKinematic = true;
    carried->Sleep();
    FixedSteps(5);
    EXPECT_FALSE(carried->IsSleeping());
}

TEST_P(SleepTest, ADisturbanceWakesTheSleepingBodies) {
    RestingPile scene = Build();
    FixedSteps(150);
    // Fatal checks: if the pile were still awake, later movement would say nothing about waking.
    ASSERT_TRUE(scene.ball->IsSleeping());
    ASSERT_TRUE(scene.top->IsSleeping());
    Vector3 ballAtRest = scene.ball->transform().position();
    Vector3 topAtRest = scene.top->transform().position();

    GetParam().apply(scene);
    // 0.6 s is enough for about 1.8 m of free fall, far above the 0.1 threshold.
    FixedSteps(30);
    if (GetParam().movesTheLowerBall) {
        EXPECT_GT(Vector3::Distance(scene.ball->transform().position(), ballAtRest), 0.1f);
    }
    EXPECT_GT(Vector3::Distance(scene.top->transform().position(), topAtRest), 0.1f);
}

// Smaller moves still clear the 0.1 threshold: raising the floor lifts the pile by about 0.3, and
// shrinking it to 0.2 lowers its top face from 0 to -0.4. The last two cases pass false because
// they act on the upper ball or take the lower one out of the scene.
INSTANTIATE_TEST_SUITE_P(
    Disturbances, SleepTest,
    ::testing::Values(
        Disturbance{"FloorDisabled", [](RestingPile& s) { s.floor->set_enabled(false); }},
        Disturbance{"FloorDestroyed", [](RestingPile& s) { DestroyImmediate(&s.floor->gameObject()); }},
        Disturbance{"FloorMovedDown", [](RestingPile& s) { s.floor->transform().Translate({0, -2, 0}); }},
        Disturbance{"FloorMovedUpIntoTheBall", [](RestingPile& s) { s.floor->transform().Translate({0, 0.3f, 0}); }},
        Disturbance{"FloorShrunk", [](RestingPile& s) { s.floor->size = {10, 0.2f, 10}; }},
        Disturbance{"LayersIgnored", [](RestingPile&) { Physics::IgnoreLayerCollision(kFloorLayer, kBallLayer); }},
        Disturbance{"BallLayerChanged",
                    [](RestingPile& s) {
                        // Layer 9 ignores the floor before the ball joins it, so the layer change
                        // alone removes the support.
                        Physics::IgnoreLayerCollision(kFloorLayer, 9);
                        s.ball->gameObject().layer = 9;
                    }},
        Disturbance{"Velocity", [](RestingPile& s) { s.ball->set_velocity({2, 0, 0}); }},
        Disturbance{"Impulse", [](RestingPile& s) { s.ball->AddForce({0, 0, 3}, ForceMode::Impulse); }},
        Disturbance{"GravityTurned", [](RestingPile&) { Physics::set_gravity({0, 9.81f, 0}); }},
        Disturbance{"BallTeleported", [](RestingPile& s) { s.ball->transform().set_position({3, 0.5f, 0}); }},
        Disturbance{"KinematicPusher",
                    [](RestingPile&) {
                        // Level with the upper ball's centre and to its left, so the push is
                        // sideways. Being kinematic, the pusher is not pushed back itself.
                        GameObject* pusher = GameObject::Create("pusher");
                        pusher->transform().set_position({-0.6f, 1.5f, 0});  // into the top ball
                        pusher->AddComponent<SphereCollider>();
                        pusher->AddComponent<Rigidbody>()->isKinematic = true;
                    },
                    false},
        Disturbance{"LowerBallRemoved", [](RestingPile& s) { s.ball->gameObject().SetActive(false); }, false}));
