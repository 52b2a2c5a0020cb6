// The order in which the engine calls a component's hooks, from the scene build to destruction.
#include "support/HeadlessTest.h"

#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "core/Recorder.h"
#include "platform/core/Time.h"

using core_tests::Concat;
using core_tests::Journal;
using core_tests::Phase;
using core_tests::Recorder;
using engine::GameObject;

namespace {

class LifecycleTest : public testing_support::HeadlessTest {
protected:
    static constexpr double kOneFixedStep = 0.02;  // a frame that holds exactly one fixed step

    /// Frame callbacks of the started labels, in the engine's phase order.
    static Journal FrameOf(std::initializer_list<const char*> labels) {
        return Concat({Phase("FixedUpdate", labels), Phase("Update", labels), Phase("LateUpdate", labels)});
    }
    Journal TakeJournal() { return std::exchange(journal, {}); }

    Journal journal;
};

TEST_F(LifecycleTest, EveryCallbackComesInTheDocumentedOrder) {
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    LoadBuildList({{"fixture", [&] {
                        a = GameObject::Create("A");
                        a->AddComponent<Recorder>("A1", journal);
                        a->AddComponent<Recorder>("A2", journal);
                        GameObject::Create("C", &a->transform())->AddComponent<Recorder>("C", journal);
                        b = GameObject::Create("B");
                        b->AddComponent<Recorder>("B", journal);
                        b->SetActive(false);
                        journal.push_back("builder done");
                    }}});
    // Awake and OnEnable of every active component once the builder has run; the inactive B gets nothing.
    EXPECT_EQ(TakeJournal(), (Journal{"builder done", "A1.Awake", "A1.OnEnable", "A2.Awake", "A2.OnEnable",
                                      "C.Awake", "C.OnEnable"}));

    // Start of all before the first fixed step or update of any.
    Step(1, kOneFixedStep);
    EXPECT_EQ(TakeJournal(), Concat({Phase("Start", {"A1", "A2", "C"}), FrameOf({"A1", "A2", "C"})}));

    // Activated between frames: woken at once, started at the next frame, then updated in creation order.
    b->SetActive(true);
    EXPECT_EQ(TakeJournal(), (Journal{"B.Awake", "B.OnEnable"}));
    Step(1, kOneFixedStep);
    EXPECT_EQ(TakeJournal(), Concat({Phase("Start", {"B"}), FrameOf({"A1", "A2", "C", "B"})}));

    // Destroyed during a frame: this frame's callbacks, then OnDisable of the whole tree before any OnDestroy.
    engine::Destroy(a);
    Step(1, kOneFixedStep);
    EXPECT_EQ(TakeJournal(), Concat({FrameOf({"B"}), Phase("OnDisable", {"A1", "A2", "C"}),
                                     Phase("OnDestroy", {"A1", "A2", "C"})}));

    b->SetActive(false);
    Step(3, kOneFixedStep);
    b->SetActive(true);
    Step(1, kOneFixedStep);
    // Reactivated: OnEnable again, but Awake and Start only ever once.
    EXPECT_EQ(TakeJournal(), Concat({{"B.OnDisable", "B.OnEnable"}, FrameOf({"B"})}));
}

TEST_F(LifecycleTest, AComponentThatStartsLateStillRunsInCreationOrder) {
    GameObject* early = nullptr;
    LoadBuildList({{"fixture", [&] {
                        early = GameObject::Create("early");
                        early->AddComponent<Recorder>("early", journal);
                        early->SetActive(false);
                        GameObject::Create("late")->AddComponent<Recorder>("late", journal);
                    }}});
    Step(1, kOneFixedStep);
    early->SetActive(true);
    TakeJournal();
    Step(1, kOneFixedStep);
    EXPECT_EQ(TakeJournal(), Concat({Phase("Start", {"early"}), FrameOf({"early", "late"})}));
}

/// Counts only the frame hooks its class overrides; the others are the engine's empty ones.
class Ticker : public engine::Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};
class LateTicker : public engine::Component {
public:
    int lateUpdates = 0;
    void LateUpdate() override { ++lateUpdates; }
};
/// Overrides the hook of the class it derives from.
class LoudTicker : public Ticker {
public:
    int loudUpdates = 0;
    void Update() override { ++loudUpdates; }
};

TEST_F(LifecycleTest, AComponentGetsEveryFrameHookItsClassHasWhateverHooksItLacks) {
    Ticker* ticker = nullptr;
    LateTicker* late = nullptr;
    LoudTicker* loud = nullptr;
    LoadBuildList({{"fixture", [&] {
                        GameObject* go = GameObject::Create("tickers");
                        ticker = go->AddComponent<Ticker>();
                        late = go->AddComponent<LateTicker>();
                        loud = go->AddComponent<LoudTicker>();
                    }}});
    Step(3, kOneFixedStep);
    ticker->set_enabled(false);
    Step(2, kOneFixedStep);
    ticker->set_enabled(true);
    Step(3, kOneFixedStep);
    EXPECT_EQ(ticker->updates, 6);
    EXPECT_EQ(late->lateUpdates, 8);
    EXPECT_EQ(loud->loudUpdates, 8);
    EXPECT_EQ(loud->updates, 0);
}

TEST_F(LifecycleTest, ADisabledComponentIsAwakeButStartsOnlyOnceEnabled) {
    auto* go = GameObject::Create("go");
    auto* r = go->AddComponent<Recorder>("R", journal);
    r->set_enabled(false);
    Step(2, kOneFixedStep);
    EXPECT_EQ(TakeJournal(), (Journal{"R.Awake", "R.OnEnable", "R.OnDisable"}));

    r->set_enabled(true);
    Step(1, kOneFixedStep);
    EXPECT_EQ(TakeJournal(), Concat({{"R.OnEnable", "R.Start"}, FrameOf({"R"})}));
}

TEST_F(LifecycleTest, AComponentAddedAtRunTimeIsAwakeInsideAddComponentAndStartsNextFrame) {
    auto* go = GameObject::Create("go");
    go->AddComponent<Recorder>("host", journal)->onUpdate = [&](Recorder& self) {
        if (self.GetComponents<Recorder>().size() > 1) return;
        self.gameObject().AddComponent<Recorder>("late", journal);
        journal.push_back("added");
    };
    Step(1, kOneFixedStep);
    EXPECT_EQ(TakeJournal(), (Journal{"host.Awake", "host.OnEnable", "host.Start", "host.FixedUpdate", "host.Update",
                                      "late.Awake", "late.OnEnable", "added", "host.LateUpdate"}));
    Step(1, kOneFixedStep);
    EXPECT_EQ(TakeJournal(), Concat({Phase("Start", {"late"}), FrameOf({"host", "late"})}));
}

TEST_F(LifecycleTest, InstantiateWakesTheCloneAfterItsWholeTreeIsBuilt) {
    engine::Prefab prefab{
        "enemy", [&](engine::Transform* parent) {
            GameObject* root = GameObject::Create("enemy", parent);
            root->AddComponent<Recorder>("root", journal)->onAwake = [&](Recorder& self) {
                journal.push_back(self.transform().Find("gun/barrel") ? "sees barrel" : "no barrel");
            };
            GameObject* gun = GameObject::Create("gun", &root->transform());
            GameObject::Create("barrel", &gun->transform())->AddComponent<Recorder>("barrel", journal);
            return root;
        }};
    GameObject* clone = engine::Instantiate(prefab);
    EXPECT_EQ(TakeJournal(),
              (Journal{"root.Awake", "sees barrel", "root.OnEnable", "barrel.Awake", "barrel.OnEnable"}));
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name, "enemy");

    // Under an inactive parent the clone sleeps until the parent is activated.
    GameObject* shelf = GameObject::Create("shelf");
    shelf->SetActive(false);
    engine::Instantiate(prefab, &shelf->transform());
    EXPECT_TRUE(TakeJournal().empty());
    shelf->SetActive(true);
    EXPECT_EQ(TakeJournal().front(), "root.Awake");
}

TEST_F(LifecycleTest, InstantiateOfAnEmptyPrefabIsAnErrorNotACrash) {
    EXPECT_EQ(engine::Instantiate(engine::Prefab{"nothing", {}}), nullptr);
    EXPECT_EQ(CountLog("Instantiate: prefab \"nothing\" has no build function"), 1);
}

TEST_F(LifecycleTest, AnObjectThatDestroysItselfInAwakeGetsNoOtherCallbacks) {
    // The pattern of a singleton's second copy: it removes its own object while being created.
    LoadBuildList({{"fixture", [&] {
                        auto* go = GameObject::Create("copy");
                        go->AddComponent<Recorder>("first", journal)->onAwake = [](Recorder& self) {
                            engine::Destroy(&self.gameObject());
                        };
                        go->AddComponent<Recorder>("second", journal);
                        GameObject::Create("child", &go->transform())->AddComponent<Recorder>("child", journal);
                    }}});
    Step(2, kOneFixedStep);
    EXPECT_EQ(TakeJournal(), (Journal{"first.Awake", "first.OnDestroy"}));
    EXPECT_EQ(GameObject::Find("copy"), nullptr);
}

TEST_F(LifecycleTest, DestroyingAComponentEndsItAtTheEndOfTheFrameAndLeavesItsObject) {
    auto* go = GameObject::Create("go");
    auto* doomed = go->AddComponent<Recorder>("doomed", journal);
    auto* keeper = go->AddComponent<Recorder>("keeper", journal);
    keeper->onUpdate = [&](Recorder&) {
        if (engine::Time::frameCount() == 2) engine::Destroy(doomed);
    };
    engine::Ref<Recorder> ref = doomed;
    Step(1, kOneFixedStep);
    TakeJournal();
    Step(1, kOneFixedStep);
    // The doomed component's own Update came first this frame; after the Destroy it gets only its farewell.
    EXPECT_EQ(TakeJournal(), (Journal{"doomed.FixedUpdate", "keeper.FixedUpdate", "doomed.Update", "keeper.Update",
                                      "keeper.LateUpdate", "doomed.OnDisable", "doomed.OnDestroy"}));
    EXPECT_EQ(ref, nullptr);
    EXPECT_EQ(go->GetComponent<Recorder>(), keeper);
    EXPECT_TRUE(go->alive());
}

}  // namespace
