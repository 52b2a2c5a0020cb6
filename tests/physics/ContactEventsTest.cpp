/*
 * Lets bodies, triggers and solid shapes meet and checks which objects are told, how often and in
 * what order. Recorders added with Record write a line for each callback, such as "ball
 * collision-enter ground", into the shared list events, which CountEvents and EventsOf search.
 * Tests with OnEnter change the world from inside a callback, where the order of listeners decides
 * what is still heard. The last tests attach or enable listeners beside contacts that are already
 * asleep.
 */
#include "PhysicsTest.h"

#include <functional>

#include "platform/core/Ref.h"

using namespace engine;
using testing_support::ContactRecorder;
using testing_support::PhysicsTest;

namespace {
/// Runs a function on entering a trigger: callbacks that destroy, deactivate or disable things.
class OnEnter : public Component {
public:
    // Must be set before the first entry, since calling an empty std::function throws. The tests
    // assign it right after AddComponent.
    std::function<void(OnEnter& self, Collider& other)> action;
    void OnTriggerEnter(Collider& other) override { action(*this, other); }
};
}  // namespace

class ContactEventsTest : public PhysicsTest {
protected:
    /// A static trigger box of edge 2 at `position`, recorded.
    BoxCollider* Zone(const std::string& name, Vector3 position) {
        BoxCollider* zone = Box(name, position, {2, 2, 2});
        zone->isTrigger = true;
        // The recorder is added here, before any OnEnter a test puts on the zone, so it logs an
        // entry before the action changes anything.
        Record(zone->gameObject());
        return zone;
    }
    /// A weightless body moving at `velocity`, recorded.
    Rigidbody* Mover(const std::string& name, Vector3 position, Vector3 velocity) {
        Rigidbody* body = Ball(name, position);
        body->useGravity = false;
        body->set_velocity(velocity);
        Record(body->gameObject());
        return body;
    }
};

TEST_F(ContactEventsTest, ABodyFallingOntoABoxEntersTheCollisionOnceAndStaysWhileItRests) {
    BoxCollider* ground = Box("ground", {0, -0.5f, 0}, {10, 1, 10});
    ContactRecorder* groundLog = Record(ground->gameObject());
    Rigidbody* ball = Ball("ball", {0, 3, 0});
    ContactRecorder* ballLog = Record(ball->gameObject());
    // The ball's lowest point falls 2.5 units, which takes about 0.71 s or 36 steps. That leaves
    // about 64 steps of contact, well over the 30 events asked for below.
    FixedSteps(100);

    EXPECT_EQ(CountEvents("ball collision-enter ground"), 1);
    EXPECT_EQ(CountEvents("ground collision-enter ball"), 1);
    EXPECT_EQ(CountEvents("ball collision-exit ground"), 0);
    std::vector<std::string> ballEvents = EventsOf("ball collision");
    ASSERT_GT(ballEvents.size(), 30u);
    EXPECT_EQ(ballEvents.front(), "ball collision-enter ground");
    EXPECT_EQ(ballEvents.back(), "ball collision-stay ground") << "every step while it rests";

    // The recorder keeps a Collision for the Enter alone, so the many Stay calls add nothing to
    // this list.
    ASSERT_EQ(ballLog->collisions.size(), 1u);
    const Collision& seenByBall = ballLog->collisions[0];
    EXPECT_EQ(seenByBall.collider, ground);
    // The ground has no body, so the rigidbody is null and gameObject() gives the collider's own
    // object.
    EXPECT_EQ(seenByBall.rigidbody, nullptr);
    EXPECT_EQ(&seenByBall.gameObject(), &ground->gameObject());
    ASSERT_FALSE(seenByBall.contacts.empty());
    EXPECT_NEAR(seenByBall.contacts[0].point.y, 0, 0.1f) << "midway between the surfaces of a fast landing";
    EXPECT_NEAR(seenByBall.contacts[0].normal.y, 1, 1e-3f) << "from the other collider toward this one";
    EXPECT_EQ(seenByBall.contacts[0].otherCollider, ground);

    const Collision& seenByGround = groundLog->collisions.at(0);
    EXPECT_EQ(seenByGround.rigidbody, ball);
    EXPECT_EQ(&seenByGround.gameObject(), &ball->gameObject());
    // Both sides see the same contact with opposite normals, each pointing toward the one that is
    // told.
    EXPECT_NEAR(seenByGround.contacts.at(0).normal.y, -1, 1e-3f);

    // Lifts the ball clear of the ground. It falls about 0.01 in the next two steps, so it cannot
    // touch again before the Exit is checked.
    ball->transform().set_position({0, 5, 0});
    FixedSteps(2);
    EXPECT_EQ(CountEvents("ball collision-exit ground"), 1);
    EXPECT_EQ(CountEvents("ground collision-exit ball"), 1);
}

TEST_F(ContactEventsTest, ABodyCarriedByAMovingParentEntersStaysInAndExitsATriggerInOrder) {
    Zone("zone", {0, 0, 0});
    GameObject* carrier = Object("carrier", {-3, 0, 0});
    Rigidbody* body = Ball("body", {-3, 0, 0}, &carrier->transform());
    body->isKinematic = true;
    Record(body->gameObject());
    // The carrier has no body and is moved by transform writes alone, from x = -3 to 3 in steps of
    // 0.1.
    for (int i = 0; i < 60; ++i) {
        carrier->transform().Translate({0.1f, 0, 0}, Space::World);
        FixedSteps(1);
    }
    std::vector<std::string> seen = EventsOf("body trigger");
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front(), "body trigger-enter zone");
    EXPECT_EQ(seen.back(), "body trigger-exit zone");
    // Between the first and the last event there may be nothing but Stay, so a body that flickers
    // out and in again fails here.
    for (size_t i = 1; i + 1 < seen.size(); ++i) EXPECT_EQ(seen[i], "body trigger-stay zone");
    // Overlapping from x = -1.5 to 1.5: about 30 steps of 0.1.
    EXPECT_NEAR(static_cast<int>(seen.size()), 31, 2);
    EXPECT_EQ(EventsOf("zone trigger").size(), seen.size()) << "the trigger hears the same";
    EXPECT_EQ(EventsOf("zone trigger").front(), "zone trigger-enter body");
}

TEST_F(ContactEventsTest, TriggersReportBodiesButNotStaticShapes) {
    struct Case {
        const char* name;
        bool kinematic;
        bool dynamic;
        bool reported;
    };
    const Case cases[] = {
        {"static", false, false, false},
        {"kinematic", true, false, true},
        {"dynamic", false, true, true},
    };
    // The pairs stand 10 apart along z, so a visitor can meet no zone but its own.
    float z = 0;
    for (const Case& c : cases) {
        Zone(std::string("zone-") + c.name, {0, 0, z});
        SphereCollider* visitor = Sphere(c.name, {-3, 0, z});
        if (c.kinematic || c.dynamic) {
            auto* body = visitor->gameObject().AddComponent<Rigidbody>();
            body->isKinematic = c.kinematic;
            body->useGravity = false;
        }
        Record(visitor->gameObject());
        z += 10;
    }
    // One step with the visitors outside, so that the move below is a real entry and not a start
    // inside the zone.
    FixedSteps(1);
    for (auto& c : cases) GameObject::Find(c.name)->transform().Translate({3, 0, 0}, Space::World);
    FixedSteps(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string name = c.name;
        EXPECT_EQ(CountEvents(name + " trigger-enter zone-" + name), c.reported ? 1 : 0);
        EXPECT_EQ(CountEvents("zone-" + name + " trigger-enter " + name), c.reported ? 1 : 0);
    }
}

TEST_F(ContactEventsTest, ATriggerCarriedByAKinematicBodyReportsStaticShapes) {
    Box("wall", {0, 0, 0});
    Record(*GameObject::Find("wall"));
    Rigidbody* sensor = Ball("sensor", {-3, 0, 0});
    sensor->isKinematic = true;
    // The reverse of a static trigger and a static shape, which stay silent: here the trigger has
    // a body, and that is enough for the pair to be reported to both sides.
    sensor->GetComponent<SphereCollider>()->isTrigger = true;
    Record(sensor->gameObject());
    FixedSteps(1);
    sensor->transform().set_position({0, 0, 0});
    FixedSteps(2);
    EXPECT_EQ(CountEvents("sensor trigger-enter wall"), 1);
    EXPECT_EQ(CountEvents("wall trigger-enter sensor"), 1);
}

TEST_F(ContactEventsTest, SolidShapesCollideOnlyWithADynamicBodyInThePair) {
    Box("floor", {0, -0.5f, 0}, {20, 1, 20});
    Record(*GameObject::Find("floor"));
    // With radius 0.5 this ball reaches 0.1 into the floor from the start, so the missing
    // collision event is due to the kind of pair and not to a gap.
    Rigidbody* kinematic = Ball("kinematic", {0, 0.4f, 0});
    kinematic->isKinematic = true;
    Record(kinematic->gameObject());
    Rigidbody* dynamic = Ball("dynamic", {5, 2, 0});
    Record(dynamic->gameObject());
    FixedSteps(50);
    EXPECT_EQ(CountEvents("kinematic collision-enter floor"), 0) << "a kinematic body on a static shape";
    EXPECT_EQ(CountEvents("dynamic collision-enter floor"), 1);

    // The ball's lowest point is now at y = 1 and the kinematic ball's top at 0.9, a gap of 0.1
    // that takes about 7 of the 20 steps to fall through.
    dynamic->transform().set_position({0, 1.5f, 0});  // drop it onto the kinematic one
    dynamic->set_velocity(Vector3::zero());
    FixedSteps(20);
    EXPECT_EQ(CountEvents("dynamic collision-enter kinematic"), 1);
    EXPECT_EQ(CountEvents("kinematic collision-enter dynamic"), 1);
}

TEST_F(ContactEventsTest, AShapeOfAChildObjectReportsToItselfAndToItsBody) {
    Zone("zone", {0, 0, 0});
    Rigidbody* body = Mover("body", {-4, 0, 0}, {10, 0, 0});  // the hand reaches x = -1 in ten steps
    // After ten steps the body is at x = -2, so its own small sphere ends at -1.9, far from the
    // zone's face at -1. The one entry it hears must come from the hand.
    body->GetComponent<SphereCollider>()->radius = 0.1f;
    BoxCollider* hand = Box("hand", {-3, 0, 0}, {0.5f, 0.5f, 0.5f}, &body->transform());
    Record(hand->gameObject());
    FixedSteps(10);
    EXPECT_EQ(CountEvents("hand trigger-enter zone"), 1);
    EXPECT_EQ(CountEvents("body trigger-enter zone"), 1) << "the hand's entry, told to its body";
    EXPECT_EQ(CountEvents("zone trigger-enter hand"), 1) << "the trigger hears of the shape";
}

TEST_F(ContactEventsTest, AShapeDisabledInsideACallbackFiresOnceAndIsGoneFromTheNextQuery) {
    BoxCollider* gate = Zone("gate", {0, 0, 0});
    int fired = 0;
    std::vector<Collider*> seenFromInside;
    // The gate's recorder was added first and logs the entry; then this action turns the gate off.
    // The query inside it must already miss the gate, although the step's events are still being
    // delivered.
    gate->gameObject().AddComponent<OnEnter>()->action = [&](OnEnter&, Collider&) {
        ++fired;
        gate->set_enabled(false);
        seenFromInside = Physics::OverlapSphere({0, 0, 0}, 0.1f);
    };
    // Two members enter the gate in the same step.
    Mover("left", {-2, 0, 0.5f}, {20, 0, 0});
    // Both balls start with their surface 0.5 from the gate and move 0.4 per step, so they enter
    // together in the second step. The second entry is dropped because the gate is off by then.
    Mover("right", {-2, 0, -0.5f}, {20, 0, 0});
    FixedSteps(3);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(seenFromInside.empty());
    EXPECT_EQ(EventsOf("trigger").size(), 1u) << "one entry told to the gate's recorder, nothing else";
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.1f).empty());
    // By the end both balls are at about x = 3.2, past the gate, so an Exit would have shown up by
    // now.
    FixedSteps(10);
    EXPECT_EQ(CountEvents("gate trigger-exit left") + CountEvents("left trigger-exit gate"), 0)
        << "a disabled shape gets no exit";
}

TEST_F(ContactEventsTest, DestroyingAnObjectInsideATriggerCallbackIsSafe) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> destroy;
    };
    const Case cases[] = {
        {"Destroy", [](GameObject& go) { Destroy(&go); }},
        {"DestroyImmediate", [](GameObject& go) { DestroyImmediate(&go); }},
        {"SetActive(false)", [](GameObject& go) { go.SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one world and one event list, so the lines of the case before must go.
        events.clear();
        BoxCollider* pit = Zone("pit", {0, 0, 0});
        // Runs for both movers, so "second" is removed on its own entry as well. The entry of
        // "first" is logged before this action, because the pit's recorder was added earlier.
        pit->gameObject().AddComponent<OnEnter>()->action = [&](OnEnter&, Collider& other) {
            c.destroy(other.gameObject());
        };
        Rigidbody* first = Mover("first", {-2, 0, 0.5f}, {20, 0, 0});
        Mover("second", {-2, 0, -0.5f}, {20, 0, 0});
        // A Ref tests false once its object is destroyed, so it can be checked after the steps,
        // when the plain pointer must not be used.
        Ref<GameObject> firstRef = &first->gameObject();
        FixedSteps(5);
        EXPECT_EQ(CountEvents("pit trigger-enter first"), 1);
        EXPECT_EQ(CountEvents("pit trigger-enter second"), 1) << "the other entry of the same step still arrives";
        EXPECT_EQ(CountEvents("first trigger-enter pit"), 0) << "the recorder comes after the destroyer";
        EXPECT_EQ(CountEvents("pit trigger-exit first"), 0) << "no exit for a shape that left the simulation";
        EXPECT_EQ(CountEvents("pit trigger-stay first"), 0);
        // Deactivating keeps the object alive, so the reference is expected to go empty in the two
        // destroying cases alone.
        if (c.name != std::string("SetActive(false)")) {
            EXPECT_FALSE(firstRef);
        }
        for (auto* name : {"pit", "first", "second"})
            if (GameObject* go = GameObject::Find(name)) DestroyImmediate(go);
        // Catches a "first" that is still alive because the search by name above did not return
        // it, as can happen with a deactivated object.
        if (firstRef) DestroyImmediate(firstRef.get());
        Step();
    }
}

TEST_F(ContactEventsTest, DestroyingTheTriggerInsideItsOwnCallbackDropsItsOtherEvents) {
    BoxCollider* mine = Zone("mine", {0, 0, 0});
    // The action gets its own component as self, so it can reach the object to destroy without a
    // capture.
    mine->gameObject().AddComponent<OnEnter>()->action = [](OnEnter& self, Collider&) {
        DestroyImmediate(&self.gameObject());
    };
    Mover("first", {-2, 0, 0.5f}, {20, 0, 0});
    Mover("second", {-2, 0, -0.5f}, {20, 0, 0});
    FixedSteps(5);
    // The one line is from the mine's recorder, which comes before the action. The first ball's
    // own recorder and the whole second entry get nothing.
    EXPECT_EQ(EventsOf("trigger-enter").size(), 1u) << "the first entry destroys the mine before any other call";
    EXPECT_EQ(GameObject::Find("mine"), nullptr);
}

TEST_F(ContactEventsTest, AnObjectReactivatedInsideATriggerEntersItAgain) {
    Zone("zone", {0, 0, 0});
    // Starts at the centre of the zone without moving: being inside at the first step counts as an
    // entry, with no border crossed.
    Rigidbody* body = Mover("body", {0, 0, 0}, Vector3::zero());
    FixedSteps(3);
    EXPECT_EQ(CountEvents("body trigger-enter zone"), 1);
    body->gameObject().SetActive(false);
    FixedSteps(3);
    // Deactivating forgets the pair without telling either side, which is why the return below
    // counts as a new entry and brings the totals to 2.
    EXPECT_EQ(CountEvents("body trigger-exit zone"), 0);
    EXPECT_EQ(CountEvents("zone trigger-exit body"), 0);
    body->gameObject().SetActive(true);
    FixedSteps(3);
    EXPECT_EQ(CountEvents("body trigger-enter zone"), 2);
    EXPECT_EQ(CountEvents("zone trigger-enter body"), 2);
}

TEST_F(ContactEventsTest, OnlyEnabledComponentsOfActiveObjectsHearCallbacks) {
    Zone("zone", {0, 0, 0});
    Rigidbody* body = Mover("body", {-2, 0, 0}, {10, 0, 0});
    std::vector<std::string> quiet;
    // A second recorder on the same object. The enabled one from Mover proves that the entry did
    // happen.
    ContactRecorder* muted = body->gameObject().AddComponent<ContactRecorder>();
    // Its own list keeps its lines apart from those of the enabled recorder.
    muted->lines = &quiet;
    muted->set_enabled(false);
    FixedSteps(5);
    EXPECT_EQ(CountEvents("body trigger-enter zone"), 1);
    EXPECT_TRUE(quiet.empty());
}

TEST_F(ContactEventsTest, ATriggerOnAFallingBodyFollowsItAndSensesTheFloorFirst) {
    Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    Rigidbody* ball = Ball("ball", {0, 5, 0});
    // A rolling ball would swing the sensor around with it; without rotation it stays 1 below the
    // ball's centre.
    ball->constraints = RigidbodyConstraints::FreezeRotation;
    Record(ball->gameObject());
    SphereCollider* sensor = Sphere("sensor", {0, 4, 0}, 0.5f, &ball->transform());
    sensor->isTrigger = true;
    Record(sensor->gameObject());
    FixedSteps(100);
    EXPECT_EQ(CountEvents("sensor trigger-enter floor"), 1);
    EXPECT_EQ(CountEvents("ball trigger-enter floor"), 1) << "told to the body too";
    EXPECT_EQ(CountEvents("ball collision-enter floor"), 1) << "the trigger does not hold the body up";
    // The sensor's lowest point is 1 unit below the ball's, so it must reach the floor first. The
    // search takes the earliest entry of any kind that names the floor.
    auto first = std::find_if(events.begin(), events.end(), [](auto& l) { return l.find("enter floor") != std::string::npos; });
    ASSERT_NE(first, events.end());
    EXPECT_EQ(*first, "sensor trigger-enter floor");
    // 0.5 is the ball's own radius. Held up by the sensor, it would rest at 1.5.
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.03f);
}

TEST_F(ContactEventsTest, RestingContactsKeepTheirStayForListenersAddedLaterAndStartAgainWhenAShapeReturns) {
    BoxCollider* ground = Box("ground", {0, -0.5f, 0}, {10, 1, 10});
    Rigidbody* ball = Ball("ball", {0, 0.5f, 0});
    FixedSteps(200);  // at rest and asleep: the same pairs in every step, and nobody listening
    ASSERT_TRUE(ball->IsSleeping());

    Record(ball->gameObject());
    FixedSteps(3);
    // Exactly three Stay lines and no Enter: the contact is older than the recorder, and the
    // ball's sleep does not silence it.
    EXPECT_EQ(EventsOf("ball collision"), std::vector<std::string>(3, "ball collision-stay ground"));

    ground->set_enabled(false);  // forgotten without an Exit; back while touching: a fresh Enter
    // Even if the ball wakes, it falls about 0.004 in this one step, so it still touches the
    // ground when the shape returns.
    FixedSteps(1);
    ground->set_enabled(true);
    FixedSteps(2);
    EXPECT_EQ(CountEvents("ball collision-exit ground"), 0);
    EXPECT_EQ(CountEvents("ball collision-enter ground"), 1);
    EXPECT_EQ(EventsOf("ball collision").back(), "ball collision-stay ground");
}

TEST_F(ContactEventsTest, AListenerThatAppearsBesideSleepingContactsHearsTheirStayFromTheNextStep) {
    // Three balls asleep on their own grounds, one of them inside a trigger zone; nobody listens
    // but a recorder on the third ball that is disabled from the start.
    std::vector<BoxCollider*> grounds;
    std::vector<Rigidbody*> balls;
    for (int i = 0; i < 3; ++i) {
        // Grounds 10 wide set 20 apart leave a gap of 10, so each ball has contact with its own
        // ground alone.
        const float x = 20.0f * static_cast<float>(i);
        grounds.push_back(Box("ground" + std::to_string(i), {x, -0.5f, 0}, {10, 1, 10}));
        balls.push_back(Ball("ball" + std::to_string(i), {x, 0.5f, 0}));
    }
    // Surrounds ball1, so that one sleeping ball has a trigger pair besides its ground contact.
    BoxCollider* zone = Box("zone", {20, 0.5f, 0}, {3, 3, 3});
    zone->isTrigger = true;
    ContactRecorder* muted = Record(balls[2]->gameObject());
    muted->set_enabled(false);
    FixedSteps(200);
    for (Rigidbody* ball : balls) ASSERT_TRUE(ball->IsSleeping());
    ASSERT_TRUE(events.empty());

    struct Case {
        const char* way;
        std::function<void()> appear;
        std::string heard;
    };
    // Covers the ways a listener can appear: enabled after being present, added to the static side
    // of a collision, and added to a trigger. Each row names the line that must then be heard.
    const Case cases[] = {
        {"enabled on the ball", [&] { muted->set_enabled(true); }, "ball2 collision-stay ground2"},
        {"added to the ground", [&] { Record(grounds[0]->gameObject()); }, "ground0 collision-stay ball0"},
        {"added to the trigger", [&] { Record(zone->gameObject()); }, "zone trigger-stay ball1"},
    };
    // Listeners from earlier cases stay and keep writing, so each check filters for its own line
    // instead of comparing the whole list.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        FixedSteps(3);  // the world sleeps on, with nobody new to tell
        events.clear();
        c.appear();
        FixedSteps(2);
        // Two steps must give two lines, so the listener is served from the very next step on and
        // hears no second copy.
        EXPECT_EQ(EventsOf(c.heard), std::vector<std::string>(2, c.heard));
        // Telling the new listener must not wake the balls, or the next case would no longer start
        // from sleeping contacts.
        for (Rigidbody* ball : balls) EXPECT_TRUE(ball->IsSleeping());
    }
}
