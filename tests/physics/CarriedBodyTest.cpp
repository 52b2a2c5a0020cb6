// Kinematic bodies that only their parent moves (a crowd under its runner) share one collision
// object: their contacts, triggers and queries must still be each body's own.
#include "PhysicsTest.h"

using namespace engine;
using testing_support::PhysicsTest;

// Members have their own sphere and Rigidbody, while the parent above them has no body. The tests
// move the parent, or change one member, and check that events and queries still name the right
// member at the right place.
class CarriedBodyTest : public PhysicsTest {
protected:
    /// A kinematic sphere of radius 0.3 at `local` below `parent`.
    static Rigidbody* Member(const std::string& name, Transform& parent, Vector3 local) {
        GameObject* go = GameObject::Create(name, &parent);
        go->transform().set_localPosition(local);
        go->AddComponent<SphereCollider>()->radius = 0.3f;
        auto* body = go->AddComponent<Rigidbody>();
        // No step runs between adding the body and this line, so gravity has no chance to move the
        // member.
        body->isKinematic = true;
        return body;
    }
};

TEST_F(CarriedBodyTest, EachMemberEntersAndLeavesATriggerOnItsOwnAsTheParentRunsThroughIt) {
    Box("gate", {0, 0, 5}, {4, 3, 0.5f})->isTrigger = true;
    Record(*GameObject::Find("gate"));
    GameObject* runner = Object("runner", {0, 0, 0});
    Member("near", runner->transform(), {0, 0, 1});
    Member("far", runner->transform(), {1, 0, -1});
    Member("wide", runner->transform(), {3, 0, 0});  // passes beside the gate

    // The gate's faces lie at z = 4.75 and 5.25, so a sphere of radius 0.3 overlaps it while its
    // centre is between 4.45 and 5.55. "near" is inside from step 14 (z = 4.5) to step 18 and
    // "far" from step 22 to step 26, so the first exit comes before the second entry.
    for (int step = 0; step < 40; ++step) {
        runner->transform().Translate({0, 0, 0.25f}, Space::World);
        FixedSteps(1);
    }
    std::vector<std::string> expected = {"gate trigger-enter near", "gate trigger-exit near", "gate trigger-enter far",
                                         "gate trigger-exit far"};
    std::vector<std::string> enterExit;
    // Stay repeats while a member is inside; without those lines the exact order of entries and
    // exits can be compared.
    for (const auto& line : events)
        if (line.find("stay") == std::string::npos) enterExit.push_back(line);
    EXPECT_EQ(enterExit, expected);
}

TEST_F(CarriedBodyTest, QueriesSeeEachMemberWhereItsParentAndItsOwnWritesPutIt) {
    GameObject* runner = Object("runner", {0, 0, 0});
    Rigidbody* a = Member("a", runner->transform(), {-1, 0, 0});
    Rigidbody* b = Member("b", runner->transform(), {1, 0, 0});
    Rigidbody* c = Member("c", runner->transform(), {0, 0, 2});
    FixedSteps(1);

    runner->transform().set_position({10, 0, 0});  // no step: the query syncs
    EXPECT_EQ(Names(Physics::OverlapSphere({9, 0, 0}, 0.1f)), std::vector<std::string>{"a"});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({11, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject().name, "b");
    // The hit has to name the member that was struck, not the runner that carries the shapes.
    EXPECT_EQ(hit.transform(), &b->transform());
    EXPECT_NEAR(hit.point.y, 0.3f, 1e-4f);

    // A member's own write moves it alone; one that leaves takes its shape along, the others keep theirs.
    c->transform().set_localPosition({0, 0, -2});
    EXPECT_EQ(Names(Physics::OverlapSphere({10, 0, -2}, 0.1f)), std::vector<std::string>{"c"});
    // Taking one shape out must not shift the others: the queries below would then find a wrong
    // name or nothing at c's and b's places.
    a->gameObject().SetActive(false);
    EXPECT_TRUE(Physics::OverlapSphere({9, 0, 0}, 0.1f).empty());
    EXPECT_EQ(Names(Physics::OverlapSphere({10, 0, -2}, 0.1f)), std::vector<std::string>{"c"});
    EXPECT_EQ(Names(Physics::OverlapSphere({11, 0, 0}, 0.1f)), std::vector<std::string>{"b"});
    a->gameObject().SetActive(true);
    EXPECT_EQ(Names(Physics::OverlapSphere({9, 0, 0}, 0.1f)), std::vector<std::string>{"a"});

    // Scaling the parent scales every member's shape and spacing.
    runner->transform().set_localScale({2, 2, 2});
    EXPECT_EQ(Names(Physics::OverlapSphere({8, 0, 0}, 0.45f)), std::vector<std::string>{"a"});
    // Member a is now centred at x = 8 with radius 0.6, so it ends at 8.6, just short of this
    // query's edge at 8.65. A larger radius or the old spacing would give a hit.
    EXPECT_TRUE(Physics::OverlapSphere({9, 0, 0}, 0.35f).empty());
}

TEST_F(CarriedBodyTest, MaskedQueriesGoByEachMembersLayerAsItIsEvenWhenItChangedSinceTheLastStep) {
    GameObject* runner = Object("runner", {0, 0, 0});
    Rigidbody* a = Member("a", runner->transform(), {-1, 0, 0});
    Rigidbody* b = Member("b", runner->transform(), {1, 0, 0});
    GameObject* wall = &Box("wall", {0, 0, 3}, {4, 2, 0.5f})->gameObject();
    FixedSteps(1);
    const LayerMask enemy(1u << 9);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 2, enemy).empty());
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({1, 5, 0}, {0, -1, 0}, hit, 10, enemy));

    // No step between the change and the queries: the group, the static wall and the body still sit
    // on their old layers in the simulation.
    b->gameObject().layer = 9;
    wall->layer = 9;
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 5, enemy)), (std::vector<std::string>{"wall", "b"}));
    ASSERT_TRUE(Physics::Raycast({1, 5, 0}, {0, -1, 0}, hit, 10, enemy));
    EXPECT_EQ(hit.collider->gameObject().name, "b");
    EXPECT_FALSE(Physics::Raycast({-1, 5, 0}, {0, -1, 0}, hit, 10, enemy));  // a, under the ray, is not on it

    // And back: the others' layers no longer let them in.
    b->gameObject().layer = 0;
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 5, enemy)), std::vector<std::string>{"wall"});
    EXPECT_TRUE(Physics::OverlapSphere({-1, 0, 0}, 0.5f, enemy).empty());
    EXPECT_EQ(Names(Physics::OverlapSphere({-1, 0, 0}, 0.5f)), std::vector<std::string>{"a"});
    a->gameObject().layer = 9;
    EXPECT_EQ(Names(Physics::OverlapSphere({-1, 0, 0}, 0.5f, enemy)), std::vector<std::string>{"a"});
}

TEST_F(CarriedBodyTest, ADynamicBodyRestsOnAMemberAndFallsWhenTheParentCarriesItAway) {
    GameObject* runner = Object("runner", {0, 0, 0});
    GameObject* step = GameObject::Create("step", &runner->transform());
    step->AddComponent<BoxCollider>()->size = {2, 1, 2};  // top face at y = 0.5
    step->AddComponent<Rigidbody>()->isKinematic = true;
    Rigidbody* ball = Ball("ball", {0, 1.5f, 0});
    auto* recorder = Record(ball->gameObject());

    FixedSteps(100);
    EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.03f) << "it rests on the step";
    ASSERT_FALSE(recorder->collisions.empty());
    EXPECT_EQ(recorder->collisions.front().rigidbody, step->GetComponent<Rigidbody>());
    EXPECT_EQ(&recorder->collisions.front().gameObject(), step);

    // The step now spans x = 4 to 6, while the ball stays near x = 0. A ball that has come to rest
    // must notice that its support is gone.
    runner->transform().set_position({5, 0, 0});
    FixedSteps(50);
    EXPECT_LT(ball->transform().position().y, -1) << "with the step gone from under it, it falls";
}

TEST_F(CarriedBodyTest, AMemberThatMovesOnItsOwnOrStopsBeingKinematicLeavesTheGroup) {
    GameObject* runner = Object("runner", {0, 0, 0});
    Rigidbody* mover = Member("mover", runner->transform(), {0, 0, 0});
    Rigidbody* faller = Member("faller", runner->transform(), {2, 0, 0});
    Rigidbody* stayer = Member("stayer", runner->transform(), {-2, 0, 0});
    FixedSteps(1);

    mover->MovePosition({0, 0, 4});
    faller->isKinematic = false;
    FixedSteps(1);
    EXPECT_NEAR(mover->transform().position().z, 4, 1e-5f);
    // mover now has the local position (0, 0, 4) from its own move, so the parent's 10 brings it
    // to z = 14.
    runner->transform().set_position({0, 0, 10});
    FixedSteps(10);
    EXPECT_NEAR(mover->transform().position().z, 14, 1e-5f) << "a child still moves with its parent";
    // It has been dynamic for 11 steps, or 0.22 s, which is a fall of about 0.24.
    EXPECT_LT(faller->transform().position().y, -0.1f) << "a dynamic member falls";
    EXPECT_EQ(Names(Physics::OverlapSphere({-2, 0, 10}, 0.1f)), std::vector<std::string>{"stayer"});

    // Given another parent, a member follows that one.
    GameObject* other = Object("other", {0, 5, 0});
    // With false the local position (-2, 0, 0) is kept, so the member jumps to its place below the
    // new parent instead of staying where it was in the world.
    stayer->transform().SetParent(&other->transform(), false);
    other->transform().set_position({0, 5, -10});
    EXPECT_EQ(Names(Physics::OverlapSphere({-2, 5, -10}, 0.1f)), std::vector<std::string>{"stayer"});
}

TEST_F(CarriedBodyTest, AMemberKeepsTheVelocityItIsGivenAndIsLetGoFromRest) {
    // A carried member has no body of its own in the world; it reads and is let go as one would.
    GameObject* runner = Object("runner", {0, 0, 0});
    Rigidbody* member = Member("member", runner->transform(), {0, 0, 0});
    member->constraints = RigidbodyConstraints::FreezePositionZ;
    FixedSteps(1);
    EXPECT_EQ(member->velocity(), Vector3::zero());
    member->set_velocity({5, 1, 3});
    EXPECT_EQ(member->velocity(), Vector3(5, 1, 0)) << "frozen axes are dropped";
    member->isKinematic = false;
    FixedSteps(1);
    EXPECT_EQ(member->velocity().x, 0);
    EXPECT_NEAR(member->velocity().y, -9.81f * 0.02f, 1e-4f) << "falling from rest";
}

TEST_F(CarriedBodyTest, InACrowdTheQueryAndTheStepSeeAMembersOwnWriteMadeAsItsParentMoves) {
    // A parent with many members is too many to look up one by one: the sync walks every shape then.
    GameObject* runner = Object("runner", {0, 0, 0});
    std::vector<Rigidbody*> crowd;
    for (int i = 0; i < 60; ++i)
        crowd.push_back(Member("m" + std::to_string(i), runner->transform(), {(i % 10) * 1.0f, 0, (i / 10) * 1.0f}));
    BoxCollider* gate = Box("gate", {20, 0, 40}, {1, 1, 1});
    gate->isTrigger = true;
    Record(gate->gameObject());
    FixedSteps(1);

    runner->transform().set_position({0, 0, 10});
    crowd[7]->transform().set_localPosition({-5, 0, 0});
    EXPECT_EQ(Names(Physics::OverlapSphere({-5, 0, 10}, 0.1f)), std::vector<std::string>{"m7"});
    EXPECT_TRUE(Physics::OverlapSphere({7, 0, 10}, 0.1f).empty());

    FixedSteps(1);  // after the query: the step finds the member's next write by itself
    runner->transform().set_position({0, 0, 20});
    crowd[3]->transform().set_localPosition({20, 0, 20});
    FixedSteps(1);
    EXPECT_EQ(EventsOf("enter"), std::vector<std::string>{"gate trigger-enter m3"});
}
