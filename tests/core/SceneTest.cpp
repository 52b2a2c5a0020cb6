// Scene loads by build index: when they happen, what they keep and what they report.
#include "support/HeadlessTest.h"

#include "core/Recorder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

using core_tests::Journal;
using core_tests::Recorder;
using engine::GameObject;
using engine::Ref;

namespace {

class SceneTest : public testing_support::HeadlessTest {
protected:
    void SetUp() override {
        // The base set-up comes first, since the build list and the objects need its engine.
        HeadlessTest::SetUp();
        // A scene's position in the list is its build index: "first" is 0 and "second" is 1. Once
        // this returns, scene 0 is loaded, so tests can look up "first" straight away.
        LoadBuildList({{"first", [this] { Populate("first"); }}, {"second", [this] { Populate("second"); }}});
    }
    // Builds a root that records its callbacks and a silent child, which shows whether a load ends
    // whole trees.
    void Populate(const std::string& scene) {
        GameObject* root = GameObject::Create(scene);
        root->AddComponent<Recorder>(scene, journal);
        GameObject::Create(scene + " child", &root->transform());
    }
    bool Saw(const std::string& line) const { return std::find(journal.begin(), journal.end(), line) != journal.end(); }

    Journal journal;
};

TEST_F(SceneTest, ALoadRequestedDuringAFrameHappensAtItsEndAndKeepsDontDestroyOnLoadObjects) {
    GameObject* keeper = GameObject::Create("keeper");
    GameObject* keptChild = GameObject::Create("kept child", &keeper->transform());
    keptChild->AddComponent<Recorder>("kept", journal);
    engine::DontDestroyOnLoad(keptChild);  // keeps its root, and so the whole tree
    Ref<GameObject> old = GameObject::Find("first");
    // The request comes from an object of the scene that is about to end, in the middle of its own
    // Update in frame 2.
    GameObject::Find("first")->GetComponent<Recorder>()->onUpdate = [](Recorder&) {
        if (engine::Time::frameCount() == 2) engine::SceneManager::LoadScene(1);
    };
    Step(1);
    // Drops frame 1, so that what is seen below can only come from the frame of the load.
    journal.clear();

    Step(1);
    // The old scene finishes its frame, then ends; the new one is built and awake.
    EXPECT_TRUE(Saw("first.LateUpdate"));
    EXPECT_EQ(old, nullptr);
    EXPECT_EQ(GameObject::Find("first child"), nullptr);
    EXPECT_TRUE(Saw("second.Awake"));
    // The load comes at the end of the frame, so Start has to wait for the next one.
    EXPECT_FALSE(Saw("second.Start"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "second");
    EXPECT_EQ(engine::SceneManager::sceneCountInBuildSettings(), 2);

    // The same object at the same address, not a rebuilt copy.
    ASSERT_EQ(GameObject::Find("kept child"), keptChild);
    journal.clear();
    Step(1);
    EXPECT_TRUE(Saw("kept.Update"));
    EXPECT_TRUE(Saw("second.Start"));
    // The kept object started in frame 1, and surviving a load must not start it again.
    EXPECT_FALSE(Saw("kept.Start"));
}

TEST_F(SceneTest, AnUnknownBuildIndexIsReportedAndTheSceneStays) {
    engine::SceneManager::LoadScene(7);
    Step(1);
    EXPECT_EQ(CountLog("Scene with build index 7 is not in the build list"), 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 0);
    EXPECT_NE(GameObject::Find("first"), nullptr);
}

TEST_F(SceneTest, PendingDestroysOfTheOldSceneAreForgottenByTheLoad) {
    GameObject* doomed = GameObject::Create("doomed", &GameObject::Find("first")->transform());
    // Two kinds of pending destroy are queued, one due in a second and one without delay. No frame
    // runs before the load, so both are still waiting when their targets go.
    engine::Destroy(doomed, 1);
    Recorder* first = GameObject::Find("first")->GetComponent<Recorder>();
    engine::Destroy(first);
    E().LoadSceneNow(1);
    // Objects made afterwards (which may reuse the old memory) are not destroyed in their place.
    std::vector<Ref<GameObject>> later;
    // Fifty objects make it likely that some take over freed addresses, where a stale entry would
    // hit them.
    for (int i = 0; i < 50; ++i) later.push_back(GameObject::Create("later"));
    // Two seconds run well past the one-second delay of the forgotten destroy.
    Simulate(2);
    for (auto& go : later) EXPECT_NE(go, nullptr);
}

// Both values are set away from zero and read after the load has happened at the end of the frame.
TEST_F(SceneTest, GameSpeedAndFrameRateTargetOutliveASceneLoad) {
    engine::Time::set_timeScale(0.5f);
    engine::Application::set_targetFrameRate(60);
    engine::SceneManager::LoadScene(1);
    Step(1);
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
}

}  // namespace
