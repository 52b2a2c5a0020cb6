// CrowdRunnerLevel: a headless fixture on the real crowd-runner scene, found in the game's build
// list by its name, with what a player sees and does: the crowd and its counter, the gates, the
// squads, the giants, the pages, drags and taps.
#pragma once

#include <string>
#include <vector>

#include "levels/crowd_runner/LevelTorvikBuff.h"
#include "levels/crowd_runner/LevelTorvikController.h"
#include "levels/crowd_runner/LevelTorvikEffectManager.h"
#include "levels/crowd_runner/LevelTorvikEnemy.h"
#include "levels/crowd_runner/LevelTorvikEnemyTeam.h"
#include "levels/crowd_runner/LevelTorvikGiant.h"
#include "levels/crowd_runner/LevelTorvikPlayer.h"
#include "levels/crowd_runner/LevelTorvikPlayerPool.h"
#include "levels/crowd_runner/LevelTorvikUI.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/ui/UI.h"
#include "scenes/BuildList.h"
#include "scenes/crowd_runner/CrowdRunnerScene.h"
#include "support/LevelTest.h"

namespace crowd_runner_test {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using LevelTorvik::Scripts::EBuffType;
using LevelTorvik::Scripts::EControlType;
using LevelTorvik::Scripts::LevelTorvikBuff;
using LevelTorvik::Scripts::LevelTorvikController;
using LevelTorvik::Scripts::LevelTorvikPlayerPool;
namespace layout = scenes::crowd_runner;

class CrowdRunnerLevel : public testing_support::LevelTest {
protected:
    static int BuildIndex() { return scenes::BuildIndexOf(layout::kSceneName); }

    /// Builds the level with the generator seeded with `seed`; nothing has started yet, so a test
    /// may change the scene as a builder would before the first frame.
    void Build(std::uint32_t seed = 1) {
        LoadLevel(layout::kSceneName, seed);
    }
    /// Builds the level and runs its first frame.
    void Load(std::uint32_t seed = 1) {
        Build(seed);
        Step();
    }
    /// Presses the start control, as a person would.
    void StartPlay() {
        ASSERT_TRUE(engine::UI::ClickButton(layout::kStartButtonPath));
        Step();
        ASSERT_TRUE(Controller().isGameStart);
    }

    static LevelTorvikController& Controller() { return *LevelTorvikController::Instance(); }
    static LevelTorvikPlayerPool& Pool() { return *LevelTorvikPlayerPool::Instance(); }
    static LevelTorvikUI& Screen() { return *GameObject::Find("Canvas")->GetComponent<LevelTorvikUI>(); }
    static engine::Transform& Anchor() { return Controller().transform(); }
    static int CrowdSize() { return static_cast<int>(Controller().playerList.size()); }
    static std::string Counter() { return GameObject::Find("Crowd")->transform().Find("Number/Count")->gameObject().GetComponent<engine::Text>()->text; }
    static LevelTorvikGiant& PlayerGiant() { return *Controller().playerGiant; }
    static LevelTorvikGiant& EnemyGiant() { return *Controller().enemyGiant; }
    static engine::Animator& AnimatorOf(const engine::Component& c) { return *c.GetComponentInChildren<engine::Animator>(true); }

    static GameObject& Squad(int i) { return *GameObject::Find("Squad " + std::to_string(i)); }
    static LevelTorvikEnemyTeam& Team(int i) { return *Squad(i).GetComponent<LevelTorvikEnemyTeam>(); }
    static std::vector<LevelTorvikEnemy*> Enemies(int squad) {
        return Squad(squad).GetComponentsInChildren<LevelTorvikEnemy>();
    }
    static GameObject& Pair(int i) { return *GameObject::Find("Gates " + std::to_string(i)); }
    /// Gate 0 (left) or 1 (right) of pair `i`.
    static LevelTorvikBuff& Gate(int pair, int side) {
        return *Pair(pair).transform().GetChild(side)->gameObject().GetComponent<LevelTorvikBuff>();
    }

    /// Makes the crowd `n` strong: members join from the pool, or leave for it, at once.
    static void SetCrowd(int n) {
        auto& crowd = Controller().playerList;
        while (static_cast<int>(crowd.size()) > n) {
            Pool().RecoveryInstance(crowd.back().get());
            crowd.pop_back();
        }
        LevelTorvikBuff& any = Gate(0, 0);
        while (static_cast<int>(crowd.size()) < n) any.CreateNewPlayer(Anchor().position(), 1);
    }
    /// Leaves squad `i` with its first `n` enemies (before the level's first frame).
    static void TrimSquad(int i, int n) {
        std::vector<LevelTorvikEnemy*> enemies = Enemies(i);
        for (size_t k = static_cast<size_t>(n); k < enemies.size(); ++k) engine::DestroyImmediate(&enemies[k]->gameObject());
    }
    /// Puts the crowd's anchor at `z` on the track's middle (or at `x`).
    static void PlaceCrowd(float z, float x = 0) { Anchor().set_position({x, 0, z}); }

    static bool Shows(const engine::Ref<GameObject>& page) { return page && page->activeInHierarchy(); }
    static bool Failed() { return Shows(Screen().failedPanel); }
    static bool Won() { return Shows(Screen().completePanel); }

    /// One frame with the finger on the screen at `at`: it goes down there, or slides there.
    void Finger(Vector2 at) {
        PointerHeld(true, at);
        Step();
    }
    void FingerUp() {
        PointerHeld(false, input->state.pointerPosition);
        Step();
    }
    /// A tap: down on one frame, up on the next.
    void Tap() {
        Finger({540, 700});
        FingerUp();
    }
};

}  // namespace crowd_runner_test
