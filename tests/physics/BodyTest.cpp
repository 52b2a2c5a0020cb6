/*
 * Runs bodies through the physics world and checks the motion that comes out. A test makes sphere
 * bodies with Ball, writes their fields or calls setters and force functions, advances time with
 * FixedSteps or Step, then reads the pose from the transform and the speed from the body. The
 * order matters: forces and MovePosition wait for the next step, so a check made before it sees
 * the old state. A fixed step lasts 0.02 s.
 */
#include "PhysicsTest.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

using namespace engine;
using testing_support::PhysicsTest;

class BodyTest : public PhysicsTest {};

TEST_F(BodyTest, ABodyFallsUnderGravityAndWritesItsPoseBack) {
    Rigidbody* body = Ball("ball", {0, 100, 0});
    FixedSteps(50);  // one second
    EXPECT_NEAR(body->velocity().y, -9.81f, 1e-3f);
    float fallen = 100 - body->transform().position().y;
    // The tolerance leaves room for stepped motion. If each step adds to the speed before it moves
    // the body, the fall is 9.81 * 0.0004 * (1 + ... + 50) = 5.003, about 0.098 more than the
    // exact 4.905.
    EXPECT_NEAR(fallen, 0.5f * 9.81f, 0.1f);
    EXPECT_FLOAT_EQ(body->transform().position().x, 0);
}

TEST_F(BodyTest, GravityCanBeSwitchedOffPerBodyAndChangedForTheWorld) {
    Rigidbody* floating = Ball("floating", {0, 10, 0});
    floating->useGravity = false;
    Rigidbody* falling = Ball("falling", {5, 10, 0});
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
    FixedSteps(10);
    EXPECT_EQ(floating->transform().position(), Vector3(0, 10, 0));
    EXPECT_LT(falling->transform().position().y, 10);

    Physics::set_gravity({0, 0, 2});
    // Clears the y speed of about -1.96 gained in ten steps under the old gravity, which would
    // otherwise spoil the check of y below.
    falling->set_velocity(Vector3::zero());
    FixedSteps(50);
    EXPECT_NEAR(falling->velocity().z, 2, 1e-3f);
    EXPECT_NEAR(falling->velocity().y, 0, 1e-3f);
    EXPECT_EQ(floating->velocity(), Vector3::zero());

    floating->useGravity = true;  // takes effect at the next step
    FixedSteps(50);
    EXPECT_NEAR(floating->velocity().z, 2, 1e-3f);
}

TEST_F(BodyTest, EachForceModeChangesVelocityAsItsUnitsSayAfterOneStep) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // for (4, 0, 0) on 2 kg over one 0.02 s step
    };
    // Mass divides Force and Impulse, and the step time scales Force and Acceleration: the speeds
    // are 0.04, 0.08, 2 and 4.
    const Case cases[] = {
        {ForceMode::Force, 4.0f / 2 * 0.02f},
        {ForceMode::Acceleration, 4.0f * 0.02f},
        {ForceMode::Impulse, 4.0f / 2},
        {ForceMode::VelocityChange, 4.0f},
    };
    float x = 0;
    for (const Case& c : cases) {
        // Bodies of earlier cases stay in the world, so each new one starts 10 further along x.
        Rigidbody* body = Ball("body", {x += 10, 0, 0});
        body->useGravity = false;
        // With a mass of 1, Force would match Acceleration and Impulse would match VelocityChange,
        // so a mix-up would go unseen.
        body->mass = 2;
        body->AddForce({4, 0, 0}, c.mode);
        EXPECT_EQ(body->velocity(), Vector3::zero()) << "applied in the next step, not at once";
        FixedSteps(1);
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-5f);
        FixedSteps(1);
        EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-5f) << "a force lasts one step";
    }
}

TEST_F(BodyTest, FrozenAxesNeitherMoveNorTurn) {
    using C = RigidbodyConstraints;
    struct Case {
        C constraints;
        Vector3 movesAlong;  // 1 for a free position axis
        Vector3 turnsAbout;  // 1 for a free rotation axis
    };
    const Case cases[] = {
        {C::None, {1, 1, 1}, {1, 1, 1}},
        {C::FreezePositionY, {1, 0, 1}, {1, 1, 1}},
        {C::FreezePositionX | C::FreezePositionZ, {0, 1, 0}, {1, 1, 1}},
        {C::FreezeRotationX, {1, 1, 1}, {0, 1, 1}},
        {C::FreezeRotation, {1, 1, 1}, {0, 0, 0}},
        {C::FreezeAll, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.constraints));
        Rigidbody* body = Ball("body", {0, 0, 0});
        body->constraints = c.constraints;
        FixedSteps(1);
        body->set_velocity({1, 2, 3});
        body->set_angularVelocity({1, 2, 3});
        // Gravity stays on. Along a free y axis the body gains 0.4 in these 0.2 s and loses about
        // 0.2 to gravity, so it still ends away from 0.
        FixedSteps(10);
        Vector3 p = body->transform().position();
        Vector3 w = body->angularVelocity();
        EXPECT_EQ(p.x != 0, c.movesAlong.x == 1);
        EXPECT_EQ(p.y != 0, c.movesAlong.y == 1);
        EXPECT_EQ(p.z != 0, c.movesAlong.z == 1);
        EXPECT_EQ(w.x != 0, c.turnsAbout.x == 1);
        EXPECT_EQ(w.y != 0, c.turnsAbout.y == 1);
        EXPECT_EQ(w.z != 0, c.turnsAbout.z == 1);
        if (c.turnsAbout == Vector3::zero()) {
            EXPECT_EQ(body->transform().rotation(), Quaternion::identity());
        }
        // The next case starts at the same spot, where a leftover ball would overlap the new one
        // and push it.
        DestroyImmediate(&body->gameObject());
    }
}

TEST_F(BodyTest, FreezingAFallingBodyInFlightHoldsItWhereItIs) {
    Rigidbody* body = Ball("body", {0, 10, 0});
    FixedSteps(20);
    Vector3 held = body->transform().position();
    body->set_velocity(Vector3::zero());
    body->useGravity = false;
    body->constraints = RigidbodyConstraints::FreezeAll;
    FixedSteps(20);
    EXPECT_EQ(body->transform().position(), held);
    // Without the freeze this would carry the body 100 * 0.02 * 5 = 10 units in five steps.
    body->AddForce({0, 100, 0}, ForceMode::VelocityChange);
    FixedSteps(5);
    EXPECT_EQ(body->transform().position(), held);
}

TEST_F(BodyTest, NothingMovesWhileTheGameSpeedIsZero) {
    Rigidbody* body = Ball("body", {0, 10, 0});
    body->set_velocity({1, 0, 0});
    Time::set_timeScale(0);
    Step(30);
    EXPECT_EQ(body->transform().position(), Vector3(0, 10, 0));
    EXPECT_EQ(body->velocity(), Vector3(1, 0, 0));
    Time::set_timeScale(1);
    Step(30);
    EXPECT_LT(body->transform().position().y, 10);
}

TEST_F(BodyTest, AKinematicBodyIgnoresGravityAndForcesAndMovesOnlyWhenTold) {
    Rigidbody* body = Ball("body", {0, 10, 0});
    body->isKinematic = true;
    body->AddForce({0, 100, 0}, ForceMode::VelocityChange);
    FixedSteps(10);
    EXPECT_EQ(body->transform().position(), Vector3(0, 10, 0));

    body->MovePosition({2, 10, 0});
    EXPECT_EQ(body->transform().position(), Vector3(0, 10, 0)) << "it moves in the next step";
    FixedSteps(1);
    EXPECT_EQ(body->transform().position(), Vector3(2, 10, 0));
    EXPECT_NEAR(body->velocity().x, 2 / 0.02f, 1e-2f) << "a kinematic move has the velocity that pushes others";

    // Switched to dynamic, it falls from rest.
    body->isKinematic = false;
    FixedSteps(1);
    EXPECT_NEAR(body->velocity().x, 0, 1e-5f);
    // The upward push of 100 made while kinematic was not saved up either, or this speed would be
    // positive.
    EXPECT_LT(body->velocity().y, 0);
}

TEST_F(BodyTest, MovePositionPlacesADynamicBodyAndKeepsItsVelocity) {
    Rigidbody* body = Ball("body", {0, 0, 0});
    body->useGravity = false;
    body->set_velocity({1, 0, 0});
    body->MovePosition({0, 5, 0});
    FixedSteps(1);
    EXPECT_NEAR(body->transform().position().y, 5, 1e-5f);
    // The body is placed at x = 0 and then moves on by its own speed in the same step: 1 * 0.02.
    EXPECT_NEAR(body->transform().position().x, 0.02f, 1e-5f);
    EXPECT_NEAR(body->velocity().x, 1, 1e-5f);
}

TEST_F(BodyTest, AKinematicBodyPushesADynamicOneOutOfItsWay) {
    Rigidbody* pusher = Ball("pusher", {0, 0, 0});
    pusher->isKinematic = true;
    Rigidbody* ball = Ball("ball", {1.2f, 0, 0});
    ball->useGravity = false;
    // The pusher ends at x = 1. Two balls of radius 0.5 touch at a distance of 1, so the other
    // must end near x = 2 or beyond; the limit of 1.9 allows for some overlap.
    for (int i = 1; i <= 20; ++i) {
        pusher->MovePosition({0.05f * static_cast<float>(i), 0, 0});
        FixedSteps(1);
    }
    EXPECT_GT(ball->transform().position().x, 1.9f);
    EXPECT_GT(ball->velocity().x, 0);
}

TEST_F(BodyTest, VelocitySetBeforeTheBodyWakesIsItsStartingVelocity) {
    // The batch keeps the body from waking until EndBatch, so the velocity is written before the
    // simulation has the body.
    E().BeginBatch();
    Rigidbody* body = Ball("thrown", {0, 0, 0});
    body->useGravity = false;
    body->set_velocity({0, 0, 3});
    E().EndBatch();
    FixedSteps(50);
    EXPECT_NEAR(body->transform().position().z, 3, 1e-3f);
}

TEST_F(BodyTest, ABodyThatIsDeactivatedAndActivatedAgainStartsAtRest) {
    Rigidbody* body = Ball("body", {0, 0, 0});
    body->useGravity = false;
    body->set_velocity({5, 0, 0});
    FixedSteps(5);
    body->gameObject().SetActive(false);
    Vector3 parked = body->transform().position();
    FixedSteps(5);
    EXPECT_EQ(body->transform().position(), parked);
    body->gameObject().SetActive(true);
    // A speed kept through the pause would move the body by 5 * 0.1 = 0.5 in these steps.
    FixedSteps(5);
    EXPECT_EQ(body->velocity(), Vector3::zero());
    EXPECT_EQ(body->transform().position(), parked);
}
