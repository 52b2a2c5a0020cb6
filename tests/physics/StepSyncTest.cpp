// A step syncs only what changed since the last one: a body's fields report their writes, layers and
// trigger flags count theirs, transforms stamp theirs. Whatever changed on a sleeping body still
// reaches it at the next step, and what changed and changed back disturbs nothing.
#include <functional>

#include "PhysicsTest.h"

using namespace engine;
using testing_support::PhysicsTest;

namespace {

// Lets a ball fall asleep on a floor, changes something about it, its support or its parent, and
// checks after a single step whether the ball noticed. Two parameterised suites start from the
// same Asleep() scene: in one a body field changes for good, which has to wake the ball, in the
// other the write is undone before the step, which has to leave it asleep in place. Two further
// tests build their own scenes, for a body moved through its parent and for one without a
// collider.
struct Rest {
    BoxCollider* floor;  // top face at y = 0
    Rigidbody* ball;     // asleep on it, centre at y = 0.5
};

// fallsWithoutTheFloor tells what the changed body does once its support is gone: a kinematic,
// weightless or height-frozen ball hangs where it was, a heavier one drops.
struct FieldChange {
    const char* name;
    std::function<void(Rigidbody&)> apply;
    bool fallsWithoutTheFloor;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of its raw bytes.
void PrintTo(const FieldChange& c, std::ostream* os) { *os << c.name; }

struct ChangeAndBack {
    const char* name;
    std::function<void(Rest&)> apply;
};

void PrintTo(const ChangeAndBack& c, std::ostream* os) { *os << c.name; }

class StepSyncTest : public PhysicsTest {
protected:
    Rest Asleep() {
        Rest scene{Box("floor", {0, -0.5f, 0}, {10, 1, 10}), Ball("ball", {0, 0.5f, 0})};
        scene.ball->constraints = RigidbodyConstraints::FreezeRotation;
        FixedSteps(150);
        // EXPECT, since the ASSERT macros need a function returning void; a ball still awake is
        // reported, but the test runs on.
        EXPECT_TRUE(scene.ball->IsSleeping());
        return scene;
    }
};

class FieldOnASleepingBodyTest : public StepSyncTest, public ::testing::WithParamInterface<FieldChange> {};
class ChangedAndChangedBackTest : public StepSyncTest, public ::testing::WithParamInterface<ChangeAndBack> {};

}  // namespace

TEST_P(FieldOnASleepingBodyTest, TakesEffectAtTheNextStep) {
    Rest scene = Asleep();
    float atRest = scene.ball->transform().position().y;
    GetParam().apply(*scene.ball);
    FixedSteps(1);
    // Checked before the floor goes, because disabling the floor can itself wake the ball.
    EXPECT_FALSE(scene.ball->IsSleeping()) << "a changed field wakes its body";
    scene.floor->set_enabled(false);
    // At 0.02 s a step this is 0.6 s, a free fall of about 1.8 m under 9.81, far beyond the 0.3
    // checked below.
    FixedSteps(30);
    float y = scene.ball->transform().position().y;
    if (GetParam().fallsWithoutTheFloor)
        EXPECT_LT(y, atRest - 0.3f);
    else
        EXPECT_NEAR(y, atRest, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FieldOnASleepingBodyTest,
    ::testing::Values(FieldChange{"Kinematic", [](Rigidbody& b) { b.isKinematic = true; }, false},
                      FieldChange{"NoGravity", [](Rigidbody& b) { b.useGravity = false; }, false},
                      FieldChange{"FrozenHeight",
                                  [](Rigidbody& b) {
                                      // The assignment replaces the whole mask, so FreezeRotation
                                      // is named again to keep the ball from rolling.
                                      b.constraints = RigidbodyConstraints::FreezeRotation |
                                                      RigidbodyConstraints::FreezePositionY;
                                  },
                                  false},
                      FieldChange{"Heavier", [](Rigidbody& b) { b.mass = 5; }, true}));

TEST_P(ChangedAndChangedBackTest, LeavesTheSleepingBodyAsleepWhereItWas) {
    Rest scene = Asleep();
    Vector3 atRest = scene.ball->transform().position();
    GetParam().apply(scene);
    FixedSteps(1);
    EXPECT_TRUE(scene.ball->IsSleeping());
    EXPECT_EQ(scene.ball->transform().position(), atRest);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedAndChangedBackTest,
    ::testing::Values(ChangeAndBack{"Kinematic",
                                    [](Rest& s) {
                                        s.ball->isKinematic = true;
                                        s.ball->isKinematic = false;
                                    }},
                      ChangeAndBack{"Mass",
                                    [](Rest& s) {
                                        s.ball->mass = 3;
                                        // This undoes the change only if 1 is the mass the ball
                                        // fell asleep with; any other value would be a lasting
                                        // change.
                                        s.ball->mass = 1;
                                    }},
                      ChangeAndBack{"Layer",
                                    [](Rest& s) {
                                        s.ball->gameObject().layer = 9;
                                        s.ball->gameObject().layer = 0;
                                    }},
                      ChangeAndBack{"FloorTrigger",
                                    [](Rest& s) {
                                        s.floor->isTrigger = true;
                                        s.floor->isTrigger = false;
                                    }}));

TEST_F(StepSyncTest, ASleepingBodyMovedThroughAPlainParentIsTeleportedAndWakes) {
    GameObject* holder = Object("holder", {0, 0, 0});
    Box("floor", {0, -0.5f, 0}, {4, 1, 4});
    Rigidbody* ball = Ball("ball", {0, 0.5f, 0}, &holder->transform());
    ball->constraints = RigidbodyConstraints::FreezeRotation;
    FixedSteps(150);
    ASSERT_TRUE(ball->IsSleeping());
    // Only the parent is written; the ball keeps its local position and is carried to x = 10,
    // while the floor, 4 wide, ends at x = 2.
    holder->transform().set_position({10, 0, 0});  // past the floor's edge
    FixedSteps(1);
    EXPECT_NEAR(ball->transform().position().x, 10, 1e-4f);
    EXPECT_FALSE(ball->IsSleeping());
    FixedSteps(30);
    EXPECT_LT(ball->transform().position().y, 0) << "nothing under it there";
}

TEST_F(StepSyncTest, ABodyWithoutShapesFollowsItsTransformWrites) {
    Rigidbody* body = Object("marker", {0, 0, 0})->AddComponent<Rigidbody>();
    body->useGravity = false;
    FixedSteps(1);
    body->set_velocity({1, 0, 0});
    FixedSteps(5);
    body->transform().set_position({20, 0, 0});
    FixedSteps(1);
    // The written position replaces the 0.1 covered in the five steps; the next step then adds 1 x
    // 0.02 s to 20.
    EXPECT_NEAR(body->transform().position().x, 20.02f, 1e-4f) << "teleported, velocity kept";
}
