// RedLightLevel: a headless fixture on the real red-light scene of the game's build list, with what
// a player sees: the doll's head and song, the contestants, the pages.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "flow/MainPanel.h"
#include "levels/red_light/GhostConrtoller.h"
#include "levels/red_light/HumanController.h"
#include "levels/red_light/PlayerControl.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/ui/UI.h"
#include "scenes/BuildList.h"
#include "scenes/red_light/RedLightScene.h"
#include "support/LevelTest.h"
#include "support/MainPanelView.h"

namespace red_light_test {

using engine::GameObject;
using engine::Vector3;

/// What the doll shows on one physics step, recorded after the doll's own step.
struct DollStep {
    int step;
    bool isWatch, isBack, singing;
    engine::Quaternion head;
    float pitch;
};

/// Records the doll on every physics step; created after the scene, so it runs after the doll.
class DollRecorder : public engine::Component {
public:
    engine::Ref<GhostConrtoller> doll;
    std::vector<DollStep> steps;
    void FixedUpdate() override {
        if (!doll) return;
        steps.push_back({static_cast<int>(steps.size()), doll->IsWatch(), doll->IsBack(), doll->sound->isPlaying(),
                         doll->_head->transform().localRotation(), doll->sound->pitch});
    }
};

class RedLightLevel : public testing_support::LevelTest {
protected:
    static int BuildIndex() { return scenes::BuildIndexOf(scenes::red_light::kSceneName); }

    /// Loads the level with the engine's generator seeded with `seed`, and runs its first frame.
    void Load(std::uint32_t seed = 1) {
        LoadLevel(scenes::red_light::kSceneName, seed);
        for (GameObject* page : {&WinPage(), &LosePage()}) {
            engine::Ref<GameObject> watched = page;
            E().observers().activeChanged.push_back([this, watched](GameObject& go, bool active) {
                if (active && watched == &go) ++shown[&go];
            });
        }
        Step();
    }

    /// Presses the start control and both tips pages, as a person would.
    void StartPlay() {
        ASSERT_TRUE(engine::UI::ClickButton(scenes::red_light::kStartButtonPath));
        Step();
        ASSERT_TRUE(engine::UI::ClickButton(scenes::red_light::kTipsButtonPath));
        Step();
        ASSERT_TRUE(engine::UI::ClickButton(scenes::red_light::kTipsButtonPath));
        Step();
        ASSERT_TRUE(Panel().startGame);
    }

    DollRecorder& RecordDoll() {
        auto* recorder = GameObject::Create("DollRecorder")->AddComponent<DollRecorder>();
        recorder->doll = &Doll();
        return *recorder;
    }

    static GameObject& Named(const char* name) {
        GameObject* go = GameObject::Find(name);
        EXPECT_NE(go, nullptr) << name;
        return *go;
    }
    static GhostConrtoller& Doll() { return *Named("Doll").GetComponent<GhostConrtoller>(); }
    static engine::AudioSource& Song() { return *Doll().sound; }
    static MainPanel& Panel() { return *GameObject::FindWithTag("Panel")->GetComponent<MainPanel>(); }
    static GameObject& PlayerObject() { return Named("Player"); }
    static PlayerControl& Player() { return *PlayerObject().GetComponent<PlayerControl>(); }
    static engine::Animator& AnimatorOf(GameObject& go) { return *go.GetComponent<engine::Animator>(); }
    static GameObject& WinPage() { return *Panel()._win; }
    static GameObject& LosePage() { return *Panel()._lose; }
    static engine::Animator& Soldier(int i) { return AnimatorOf(Named(i == 1 ? "Soldier1" : "Soldier2")); }
    static Timer& Clock() { return testing_support::LevelClock(); }
    static std::string LoseLine() { return testing_support::LoseLine(); }

    /// Every computer contestant, in scene order.
    static std::vector<HumanController*> Computers() {
        std::vector<HumanController*> out;
        for (auto& object : E().objects())
            if (auto* human = object->GetComponent<HumanController>()) out.push_back(human);
        return out;
    }
    static bool IsDead(engine::Component& runner) { return AnimatorOf(runner.gameObject()).GetBool("isDead"); }

    /// Times a page was switched on since the level loaded.
    int TimesShown(GameObject& page) { return shown[&page]; }

    std::map<const GameObject*, int> shown;
};

}  // namespace red_light_test
