// Destroying objects: at the end of the frame, after a delay, at once, and from inside callbacks.
#include "support/HeadlessTest.h"

#include "core/Recorder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"

using core_tests::Journal;
using core_tests::Recorder;
using engine::GameObject;
using engine::Ref;

namespace {

// Pins down when a destroyed object stops getting callbacks, when references to it turn null, and
// what may still happen to its tree in between. The tests build objects, many with recorders that
// append "name.Hook" lines to the fixture's shared journal, then advance the engine with Step or
// Simulate and check the journal, the Refs or both. Destroy leaves its target readable until the
// flush after LateUpdate, while DestroyImmediate finishes inside the call. Several tests clear the
// journal after a first Step, so that Awake, OnEnable and Start lines do not mix with the frame
// under test.
class DestroyTest : public testing_support::HeadlessTest {
protected:
    bool Saw(const std::string& line) const { return std::find(journal.begin(), journal.end(), line) != journal.end(); }
    Journal journal;
};

TEST_F(DestroyTest, ADestroyedTreeGetsNoMoreCallbacksAndReadsAsNullAfterTheFrame) {
    auto* k = GameObject::Create("killer")->AddComponent<Recorder>("killer", journal);
    GameObject* victim = GameObject::Create("victim");
    victim->tag = "Enemy";
    victim->AddComponent<Recorder>("victim", journal);
    GameObject* child = GameObject::Create("child", &victim->transform());
    child->AddComponent<Recorder>("child", journal);
    // Refs to the object, to a child's transform and to a child's component are taken while all
    // are alive, so the end of the test can show that one Destroy of the root nulls all three.
    Ref<GameObject> victimRef = victim;
    Ref<engine::Transform> childTransform = &child->transform();
    Ref<Recorder> childComponent = child->GetComponent<Recorder>();

    bool stillReadableDuringTheFrame = false;
    k->onUpdate = [&](Recorder&) {
        // The frame count is 1 during the first Step, so this fires in the second. The killer was
        // created first, so its Update runs before those of the victim and the child, which are
        // then skipped.
        if (engine::Time::frameCount() == 2) engine::Destroy(victim);
    };
    k->onLateUpdate = [&](Recorder&) {
        if (engine::Time::frameCount() != 2) return;
        stillReadableDuringTheFrame = victimRef && childComponent;
        // Searches by name and tag already pass over the marked tree, although the Refs still
        // reach it in this same LateUpdate.
        EXPECT_EQ(GameObject::Find("child"), nullptr);
        EXPECT_EQ(GameObject::FindWithTag("Enemy"), nullptr);
    };
    Step(1);
    journal.clear();
    Step(1);

    EXPECT_TRUE(stillReadableDuringTheFrame);
    // One FixedUpdate each, because two frames of 1/60 s bring game time to 0.033 s, past a single
    // 0.02 s step. Those calls precede the Destroy. The whole tree gets OnDisable before any of it
    // gets OnDestroy.
    EXPECT_EQ(journal, (Journal{"killer.FixedUpdate", "victim.FixedUpdate", "child.FixedUpdate", "killer.Update",
                                "killer.LateUpdate", "victim.OnDisable", "child.OnDisable", "victim.OnDestroy",
                                "child.OnDestroy"}));
    EXPECT_EQ(victimRef, nullptr);
    EXPECT_EQ(childTransform, nullptr);
    EXPECT_EQ(childComponent, nullptr);
}

// The delay runs in game time and the frames in real time: 0.5 s takes 30 frames at scale 1, but
// 15 at scale 2, where each frame adds 1/30 s.
struct DelayCase {
    const char* name;
    float delaySec;
    float timeScale;
    int frames;  // of 1/60 s
    bool aliveAfter;
    friend void PrintTo(const DelayCase& c, std::ostream* os) { *os << c.name; }
};

// The fixture already derives from the test base class, so only the parameter interface is mixed
// in to supply GetParam.
class DelayedDestroyTest : public DestroyTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayedDestroyTest, ADelayedDestroyWaitsForGameTime) {
    const DelayCase& c = GetParam();
    engine::Time::set_timeScale(c.timeScale);
    Ref<GameObject> go = GameObject::Create("go");
    engine::Destroy(go.get(), c.delaySec);
    Step(c.frames);
    EXPECT_EQ(static_cast<bool>(go), c.aliveAfter);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DelayedDestroyTest,
                         ::testing::Values(DelayCase{"OneFrameEarly", 0.5f, 1, 29, true},
                                           DelayCase{"OnTime", 0.5f, 1, 30, false},
                                           DelayCase{"AtDoubleSpeedEarly", 0.5f, 2, 14, true},
                                           DelayCase{"AtDoubleSpeedOnTime", 0.5f, 2, 15, false},
                                           DelayCase{"NeverWhileTheGameStandsStill", 0.5f, 0, 600, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both orders are covered: a later, longer delay must not postpone "a", and a later, shorter one
// must bring "b" forward from 5 s to 0.1 s.
TEST_F(DestroyTest, TheEarliestOfSeveralDestroyRequestsWins) {
    Ref<GameObject> laterRequestLonger = GameObject::Create("a");
    engine::Destroy(laterRequestLonger.get());
    engine::Destroy(laterRequestLonger.get(), 5);
    Ref<GameObject> laterRequestShorter = GameObject::Create("b");
    engine::Destroy(laterRequestShorter.get(), 5);
    engine::Destroy(laterRequestShorter.get(), 0.1f);
    Step(1);
    EXPECT_EQ(laterRequestLonger, nullptr);
    EXPECT_NE(laterRequestShorter, nullptr);
    // Brings the clock past 0.1 s but nowhere near 5 s, so only the shorter request can account
    // for the loss of "b".
    Simulate(0.1);
    EXPECT_EQ(laterRequestShorter, nullptr);
}

TEST_F(DestroyTest, DestroyImmediateRunsTheFarewellsInsideTheCall) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* go = GameObject::Create("go", &parent->transform());
    go->AddComponent<Recorder>("go", journal);
    Ref<GameObject> ref = go;
    Step(1);
    journal.clear();

    engine::DestroyImmediate(go);
    EXPECT_EQ(journal, (Journal{"go.OnDisable", "go.OnDestroy"}));
    EXPECT_EQ(ref, nullptr);
    EXPECT_EQ(parent->transform().childCount(), 0);
    EXPECT_EQ(parent->GetComponentInChildren<Recorder>(), nullptr);
    // Two more frames must add nothing: the flush may not say farewell a second time to an object
    // that is already gone.
    Step(2);
    EXPECT_EQ(journal.size(), 2u);
}

// The spawner is created first, so its Update runs while "next" and "deferred" are still ahead of
// it in the walk.
TEST_F(DestroyTest, CallbacksMayDestroyAndSpawnWhileTheEngineWalksItsLists) {
    auto* spawner = GameObject::Create("spawner")->AddComponent<Recorder>("spawner", journal);
    GameObject* next = GameObject::Create("next");
    next->AddComponent<Recorder>("next", journal);
    GameObject* deferred = GameObject::Create("deferred");
    deferred->AddComponent<Recorder>("deferred", journal);
    std::vector<Ref<GameObject>> spawned;
    spawner->onUpdate = [&](Recorder&) {
        // Limits the work to the second frame. The raw pointers captured here are dead by the
        // third, so running the body again would use freed objects.
        if (engine::Time::frameCount() != 2) return;
        engine::DestroyImmediate(next);
        engine::Destroy(deferred);
        for (int i = 0; i < 300; ++i) {  // enough to move every list the engine is walking
            GameObject* go = GameObject::Create("spawned");
            go->AddComponent<Recorder>("spawned", journal)->onDestroy = [&](Recorder&) {
                GameObject::Create("spawned from a farewell");
            };
            spawned.push_back(go);
        }
        // This object has had Awake but not Start when it is destroyed. Its OnDestroy still runs
        // in the flush and creates yet another object there.
        engine::Destroy(spawned.front().get());
    };
    Step(1);
    journal.clear();
    Step(1);

    EXPECT_FALSE(Saw("next.Update"));
    EXPECT_FALSE(Saw("deferred.Update"));
    EXPECT_FALSE(Saw("spawned.Start"));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "spawned.Awake"), 300);
    EXPECT_EQ(spawned.front(), nullptr);
    EXPECT_NE(GameObject::Find("spawned from a farewell"), nullptr);
    journal.clear();
    Step(1);
    // Of the 300 spawned, one died in the previous flush, and the other 299 start and update in
    // this frame.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "spawned.Update"), 299);
}

TEST_F(DestroyTest, AnObjectDestroyedByAFarewellIsGoneAfterTheSameFlush) {
    Ref<GameObject> second = GameObject::Create("second");
    second->AddComponent<Recorder>("second", journal);
    Ref<GameObject> first = GameObject::Create("first");
    // The request is made while the flush is already under way, so the flush has to pick up new
    // entries until none are left. One Step must be enough for both objects.
    first->AddComponent<Recorder>("first", journal)->onDestroy = [&](Recorder&) { engine::Destroy(second.get()); };
    engine::Destroy(first.get());
    Step(1);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
    EXPECT_TRUE(Saw("second.OnDestroy"));
}

TEST_F(DestroyTest, AChildScheduledForLaterDiesWithItsParentAndIsForgotten) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    engine::Destroy(child, 1);
    engine::Destroy(parent);
    Step(1);
    // Objects made afterwards (which may reuse the child's memory) are not destroyed in its place.
    std::vector<Ref<GameObject>> later;
    for (int i = 0; i < 50; ++i) later.push_back(GameObject::Create("later"));
    // Runs past the child's due time of 1 s. A request left behind by the dead child would take
    // effect here.
    Simulate(2);
    for (auto& go : later) EXPECT_NE(go, nullptr);
}

TEST_F(DestroyTest, AChildMovedOutOfADestroyedParentBeforeTheFlushSurvives) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    child->AddComponent<Recorder>("child", journal);
    Step(1);
    engine::Destroy(parent);
    // What dies is decided by the parent links at the flush, not by those at the time of the
    // Destroy call, so a child detached in between leaves the doomed tree.
    child->transform().SetParent(nullptr);
    Ref<GameObject> ref = child;
    journal.clear();
    Step(1);
    ASSERT_NE(ref, nullptr);
    EXPECT_TRUE(Saw("child.Update"));
}

/// Takes its target out from under its parent in its first Update.
class Rescuer : public engine::Component {
public:
    engine::Transform* target = nullptr;
    void Update() override {
        if (target) target->SetParent(nullptr);
        // Makes the rescue happen once, so later frames do not touch a transform that may have
        // died since.
        target = nullptr;
    }
};

TEST_F(DestroyTest, AChildThatCouldNotStartUnderADestroyedParentStartsOnceMovedOutOfIt) {
    GameObject* parent = GameObject::Create("parent");
    Step(1);
    // Created after the Step, so the child has not started yet when its parent is marked for
    // destruction.
    GameObject* child = GameObject::Create("child", &parent->transform());
    child->AddComponent<Recorder>("child", journal);
    engine::Destroy(parent);
    GameObject::Create("rescuer")->AddComponent<Rescuer>()->target = &child->transform();
    Step(1);  // the child's Start waits: its parent is to be destroyed until the rescuer's Update
    EXPECT_FALSE(Saw("child.Start"));
    Step(1);
    EXPECT_TRUE(Saw("child.Start"));
    EXPECT_TRUE(Saw("child.Update"));
}

TEST_F(DestroyTest, AnObjectCreatedUnderADyingParentInAFarewellIsNotLeftDangling) {
    GameObject* parent = GameObject::Create("parent");
    // The new object asks for a parent that is in the middle of its own OnDestroy. The engine
    // refuses the link, logs it once and leaves the object at the root.
    parent->AddComponent<Recorder>("parent", journal)->onDestroy = [](Recorder& self) {
        GameObject::Create("debris", &self.transform());
    };
    engine::Destroy(parent);
    Step(1);
    GameObject* debris = GameObject::Find("debris");
    ASSERT_NE(debris, nullptr);
    EXPECT_EQ(debris->transform().parent(), nullptr);
    EXPECT_EQ(CountLog("Cannot set the parent of \"debris\": \"parent\" is being destroyed"), 1);
    // Runs a frame with the debris alive and its intended parent gone, which would expose a kept
    // pointer to that parent.
    Step(1);
}

}  // namespace
