/*
 * Tests how long singletons live: when an instance appears, which of two copies wins, what ends
 * with a scene and what only a process reset forgets. A component singleton exists once its
 * component has been created in a loaded scene, and the object of a later copy is destroyed; a
 * plain singleton is made by the first request for it. Many tests move between a filled scene 0
 * and an empty scene 1 to tell scene lifetime from process lifetime. Where a copy has to vanish, a
 * frame is stepped before objects are counted.
 */
#include <string>
#include <vector>

#include "framework/EffectManager.h"
#include "framework/GameEventSystem.h"
#include "framework/Main.h"
#include "framework/Singleton.h"
#include "framework/Singleton_Mono.h"
#include "framework/SugarHoneycombsSingleton_Mono.h"
#include "platform/core/GameObject.h"
#include "support/HeadlessTest.h"

using testing_support::HeadlessTest;

namespace {

class Keeper : public Singleton_Mono<Keeper> {
public:
    // Tells two keepers of the same type apart, so a test can see which one became the instance.
    std::string label;
};

class SugarKeeper : public SugarHoneycombs::Scripts::Singleton_Mono<SugarKeeper> {};

/// Both bases on one class: each keeps its own instance.
class Twin : public Singleton_Mono<Twin> {};

// Counts constructions and is never put back to 0. The test that uses it expects exactly 1 and
// then 2, so no other test may create a Plain.
int g_plainMade = 0;
class Plain : public GameTool::Singleton<Plain> {
public:
    Plain() { ++g_plainMade; }
};

engine::GameObject* AddKeeper(const std::string& label, bool dontDestroy) {
    engine::GameObject* go = engine::GameObject::Create("Keeper " + label);
    Keeper* keeper = go->AddComponent<Keeper>();
    keeper->label = label;
    // The flag is set after AddComponent has returned, so it can take effect only if the base
    // reads it later than that call.
    keeper->DontDestroy = dontDestroy;
    return go;
}

class SingletonTest : public HeadlessTest {
protected:
    /// Scene 0: a keeper "a" (surviving or not), and an object marked to survive; scene 1: nothing.
    void LoadScenes(bool dontDestroy) {
        LoadBuildList({
            {"with keeper",
             [dontDestroy] {
                 AddKeeper("a", dontDestroy);
                 engine::DontDestroyOnLoad(engine::GameObject::Create("Survivor"));
             }},
            {"empty", [] {}},
        });
        Step();
    }
    // Counts by the start of the name, so "Keeper" covers "Keeper a" and "Keeper first". Searching
    // backwards from position 0 can match only at the very beginning.
    static int CountNamed(const std::string& prefix) {
        int n = 0;
        for (auto& o : E().objects())
            if (o->name.rfind(prefix, 0) == 0) ++n;
        return n;
    }
};

TEST_F(SingletonTest, InstanceIsNothingBeforeTheComponentExists) {
    EXPECT_EQ(Keeper::Instance(), nullptr);
    EXPECT_EQ(SugarKeeper::Instance(), nullptr);
}

TEST_F(SingletonTest, TheFirstComponentCreatedIsTheInstanceAndALaterOneDestroysItsObject) {
    LoadBuildList({{"two keepers", [] {
                        AddKeeper("first", false);
                        AddKeeper("second", false);
                    }}});
    ASSERT_NE(Keeper::Instance(), nullptr);
    EXPECT_EQ(Keeper::Instance()->label, "first");
    Step();
    EXPECT_EQ(CountNamed("Keeper"), 1);
    EXPECT_EQ(Keeper::Instance()->label, "first");
}

TEST_F(SingletonTest, WithoutDontDestroyTheInstanceEndsWithItsSceneAndTheNextSceneTakesOver) {
    LoadScenes(false);
    ASSERT_NE(Keeper::Instance(), nullptr);
    E().LoadSceneNow(1);
    // The instance has to read as null here, not as a pointer to the component that went with its
    // scene.
    EXPECT_EQ(Keeper::Instance(), nullptr);
    E().LoadSceneNow(0);
    ASSERT_NE(Keeper::Instance(), nullptr);
    EXPECT_TRUE(Keeper::Instance()->gameObject().alive());
    EXPECT_EQ(CountNamed("Keeper"), 1);
}

TEST_F(SingletonTest, WithDontDestroyTheFirstInstanceSurvivesAndTheReloadedCopyDestroysItself) {
    LoadScenes(true);
    Keeper* first = Keeper::Instance();
    ASSERT_NE(first, nullptr);
    E().LoadSceneNow(1);
    EXPECT_EQ(Keeper::Instance(), first);
    // The reload builds a second keeper, also labelled "a", beside the survivor. The labels are
    // equal, so the pointer is compared to show which one is the instance.
    E().LoadSceneNow(0);
    EXPECT_EQ(Keeper::Instance(), first);
    Step();
    EXPECT_EQ(CountNamed("Keeper"), 1);
    EXPECT_EQ(Keeper::Instance(), first);
}

TEST_F(SingletonTest, AnObjectMarkedToSurviveOutlivesEveryLoad) {
    LoadScenes(false);
    // A Ref can be asked after the loads whether its object still exists, which a raw pointer
    // could not tell.
    engine::Ref<engine::GameObject> survivor = engine::GameObject::Find("Survivor");
    E().LoadSceneNow(1);
    E().LoadSceneNow(1);
    EXPECT_TRUE(survivor);
}

TEST_F(SingletonTest, EachComponentSingletonBaseKeepsItsOwnInstance) {
    LoadBuildList({{"bases", [] {
                        engine::GameObject::Create("Twin")->AddComponent<Twin>();
                        engine::GameObject::Create("Sugar")->AddComponent<SugarKeeper>();
                        engine::GameObject::Create("Sugar copy")->AddComponent<SugarKeeper>();
                    }}});
    ASSERT_NE(Twin::Instance(), nullptr);
    ASSERT_NE(SugarKeeper::Instance(), nullptr);
    EXPECT_EQ(SugarKeeper::Instance()->gameObject().name, "Sugar");
    Step();
    // The prefix "Sugar" also covers "Sugar copy", so a count of 1 means the copy is gone, while
    // the Twin, built on the other base, is untouched.
    EXPECT_EQ(CountNamed("Sugar"), 1);
    EXPECT_EQ(CountNamed("Twin"), 1);
}

TEST_F(SingletonTest, APlainSingletonIsMadeOnceAndLivesAcrossLoadsUntilTheProcessResets) {
    LoadScenes(false);
    Plain& plain = Plain::GetInstance();
    E().LoadSceneNow(1);
    EXPECT_EQ(&Plain::GetInstance(), &plain);
    EXPECT_EQ(g_plainMade, 1);
    engine::ResetProcess();
    Plain::GetInstance();
    // The new object is recognised by the constructor count, not by its address, since it could be
    // given the same memory as the old one.
    EXPECT_EQ(g_plainMade, 2);
}

TEST_F(SingletonTest, MainIsOneObjectWithEmptyListsThatKeepTheirContentsAcrossLoads) {
    LoadScenes(false);
    Main& main = Main::Instance();
    EXPECT_EQ(&Main::Instance(), &main);
    EXPECT_TRUE(main.AliveHuman().empty());
    EXPECT_TRUE(main.TrueGroups().empty());
    EXPECT_TRUE(main.AiChoice().empty());
    EXPECT_FALSE(main.IsShowTips());
    EXPECT_FALSE(main.StartGame());

    engine::Transform* survivor = &engine::GameObject::Find("Survivor")->transform();
    engine::Transform* scenePane = &engine::GameObject::Find("Keeper a")->transform();
    // One transform outlives the load and the other goes with scene 0. Afterwards the list must
    // still hold two entries, the second reading null, so the positions in it do not shift.
    main.AiChoice().push_back(survivor);
    main.AiChoice().push_back(scenePane);
    main.TrueGroups().push_back(nullptr);
    main.AliveHuman().push_back("456");
    main.set_IsShowTips(true);

    E().LoadSceneNow(1);
    Main& after = Main::Instance();
    EXPECT_EQ(&after, &main);
    ASSERT_EQ(after.AiChoice().size(), 2u);
    EXPECT_EQ(after.AiChoice()[0], survivor);
    EXPECT_EQ(after.AiChoice()[1], nullptr);  // its scene is gone
    EXPECT_EQ(after.TrueGroups().size(), 1u);
    EXPECT_EQ(after.AliveHuman(), std::vector<std::string>{"456"});
    EXPECT_TRUE(after.IsShowTips());
}

TEST_F(SingletonTest, TheUnusedEffectManagerIsAComponentSingletonLikeTheOthers) {
    EXPECT_EQ(EffectManager::Instance(), nullptr);
    LoadBuildList({{"two managers", [] {
                        engine::GameObject::Create("Effects 1")->AddComponent<EffectManager>();
                        engine::GameObject::Create("Effects 2")->AddComponent<EffectManager>();
                    }}});
    Step();
    ASSERT_NE(EffectManager::Instance(), nullptr);
    EXPECT_EQ(EffectManager::Instance()->gameObject().name, "Effects 1");
    EXPECT_EQ(CountNamed("Effects"), 1);
}

TEST_F(SingletonTest, ResettingTheProcessForgetsEverySingleton) {
    // The keeper is marked to survive loads, so its disappearance below can come only from the
    // reset.
    LoadScenes(true);
    Main::Instance().AliveHuman().push_back("456");
    engine::ResetProcess();
    EXPECT_EQ(Keeper::Instance(), nullptr);
    EXPECT_TRUE(Main::Instance().AliveHuman().empty());
}

}  // namespace
