/*
 * Follows shapes through destruction, scene loads and a full engine reset, using downward rays to
 * see what physics still holds. Objects stand in separate columns along x, so each ray answers for
 * one column and no hit means the shape is gone.
 */
#include "PhysicsTest.h"

#include "platform/core/ProcessReset.h"
#include "platform/physics/PhysicsWorld.h"

using namespace engine;
using testing_support::PhysicsTest;

class PhysicsLifecycleTest : public PhysicsTest {
protected:
    // Returns the first collider straight below the point, or nullptr when the ray meets nothing.
    static Collider* HitBelow(Vector3 from) {
        RaycastHit hit;
        return Physics::Raycast(from, {0, -1, 0}, hit) ? hit.collider : nullptr;
    }
};

TEST_F(PhysicsLifecycleTest, ShapesOfDestroyedObjectsLeaveWhenTheDestroyTakesEffect) {
    BoxCollider* later = Box("later", {0, 0, 0});
    BoxCollider* now = Box("now", {5, 0, 0});
    BoxCollider* component = Box("component", {10, 0, 0});
    Rigidbody* body = Ball("body", {15, 0, 0});
    Destroy(&later->gameObject());
    // Removes only the collider; its object stays, yet the column must become empty too.
    Destroy(component);
    Destroy(&body->gameObject());
    DestroyImmediate(&now->gameObject());
    EXPECT_EQ(HitBelow({0, 5, 0}), later) << "still readable, still there, until the end of the frame";
    EXPECT_EQ(HitBelow({5, 5, 0}), nullptr);
    // Ends the frame, which is when the three deferred destroys take effect.
    Step();
    EXPECT_EQ(HitBelow({0, 5, 0}), nullptr);
    EXPECT_EQ(HitBelow({10, 5, 0}), nullptr);
    EXPECT_EQ(HitBelow({15, 5, 0}), nullptr);
}

TEST_F(PhysicsLifecycleTest, ALoadedSceneKeepsOnlyItsOwnShapesAndTheSurvivors) {
    LoadBuildList({
        {"first", [] {
             Box("first-floor", {0, 0, 0}, {2, 1, 2});
             Rigidbody* keeper = Ball("keeper", {10, 0, 0});
             // Without gravity the keeper stays in its column at x = 10 while the frame runs.
             keeper->useGravity = false;
             DontDestroyOnLoad(&keeper->gameObject());
         }},
        {"second", [] { Box("second-floor", {0, -5, 0}, {2, 1, 2}); }},
    });
    Step();
    ASSERT_NE(HitBelow({0, 10, 0}), nullptr);
    EXPECT_EQ(HitBelow({0, 10, 0})->gameObject().name, "first-floor");
    E().LoadSceneNow(1);
    ASSERT_NE(HitBelow({0, 10, 0}), nullptr);
    // The first floor lay higher, at y = 0 against -5, so the ray would meet it first if it had
    // survived the load.
    EXPECT_EQ(HitBelow({0, 10, 0})->gameObject().name, "second-floor");
    ASSERT_NE(HitBelow({10, 10, 0}), nullptr);
    EXPECT_EQ(HitBelow({10, 10, 0})->gameObject().name, "keeper");
}

TEST_F(PhysicsLifecycleTest, ResettingTheEngineWithBodiesInContactStartsAFreshWorld) {
    Box("ground", {0, -0.5f, 0}, {10, 1, 10});
    // Unit-diameter balls spaced 1 apart touch their neighbours, so the reset happens with bodies
    // in contact.
    for (int i = 0; i < 5; ++i) Ball("ball", {static_cast<float>(i), 0.6f, 0});
    // A value other than the default, so the check after the reset proves that gravity was
    // restored.
    Physics::set_gravity({0, -1, 0});
    FixedSteps(20);
    ResetProcess();
    EXPECT_EQ(HitBelow({0, 10, 0}), nullptr);
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
    Rigidbody* fresh = Ball("fresh", {0, 0, 0});
    FixedSteps(1);
    EXPECT_LT(fresh->velocity().y, 0);
}
