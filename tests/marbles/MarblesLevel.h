// MarblesLevel: a headless fixture on the real marbles scene of the game's build list, with what a
// player sees and does: the pile, the hands, the buttons, the prompts, presses on 3D objects.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "framework/GameEventSystem.h"
#include "levels/marbles/AbButton.h"
#include "levels/marbles/GameMgr.h"
#include "levels/marbles/HandMgr.h"
#include "levels/marbles/Marble.h"
#include "levels/marbles/MarbleMgr.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/ui/UI.h"
#include "scenes/BuildList.h"
#include "scenes/PlayerPanelScreen.h"
#include "scenes/marbles/MarblesScene.h"
#include "support/LevelTest.h"

namespace marbles_test {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using GuessTheNumber::GameMgr;
using GuessTheNumber::HandMgr;
using GuessTheNumber::Marble;
using GuessTheNumber::MarbleMgr;
using GuessTheNumber::SinglePlay;
using GuessTheNumber::Turn;
namespace layout = scenes::marbles;

class MarblesLevel : public testing_support::LevelTest {
protected:
    static int BuildIndex() { return scenes::BuildIndexOf(layout::kSceneName); }

    /// Loads the level with the engine's generator seeded with `seed`, runs its first frame and,
    /// unless told not to, presses through the start page (PLAY, then START).
    void Load(std::uint32_t seed = 1, bool startPlay = true) {
        GameEventSystem::Init();
        GameEventSystem::ClearAllEvent();  // as the HUD does before every load
        LoadLevel(layout::kSceneName, seed);
        Step();
        if (startPlay) StartPlay();
    }
    /// PLAY, then START on the start page that covers the table.
    static void StartPlay() {
        ASSERT_TRUE(engine::UI::ClickButton(scenes::kGuideButtonPath));
        ASSERT_TRUE(engine::UI::ClickButton(scenes::kPlayerStartButtonPath));
    }
    /// Loads the level with the first seed from 1 whose duel begins with `turn`, and runs until it has begun.
    void LoadStartingWith(Turn turn, bool startPlay = true) {
        for (std::uint32_t seed = 1;; ++seed) {
            Load(seed, startPlay);
            Step();
            if (Duel().mGameTurn == turn) return;
        }
    }

    static GameObject& At(const char* path) {
        std::string p(path);
        GameObject* root = GameObject::Find(p.substr(0, p.find('/')));
        return root->transform().Find(p.substr(p.find('/') + 1))->gameObject();
    }
    static GameMgr& Duel() { return *GameObject::Find(layout::kGameMgrName)->GetComponent<GameMgr>(); }
    static HandMgr& Hands() { return *At("GameMgr/HandMgr").GetComponent<HandMgr>(); }
    static MarbleMgr& Pile() { return *At("GameMgr/MarbleMgr").GetComponent<MarbleMgr>(); }
    static GameObject& Hand(const char* path) { return Hands().transform().Find(path)->gameObject(); }
    static Transform& Anchor(int i) { return *Pile().Anchors()[static_cast<size_t>(i)]; }
    static int Occupied() {
        int n = 0;
        for (const auto& anchor : Pile().Anchors()) n += anchor->childCount() > 0 ? 1 : 0;
        return n;
    }
    static Marble& MarbleOn(int anchor) { return *Anchor(anchor).GetChild(0)->gameObject().GetComponent<Marble>(); }
    static Transform& MyHolder() { return *Hands().MarbleFist(); }
    static Transform& EnemyHolder() { return *Hands().EnemyMarbleFist(); }
    static bool Shown(const char* path) { return At(path).activeInHierarchy(); }

    /// A finger on the screen where `object` shows: down on this frame, up on the next.
    void Press(GameObject& object) { TapAt(object.transform().position()); }
    /// Only the press, for tests that count frames from it.
    void PressDown(GameObject& object) { PressDownAt(object.transform().position()); }
    void Release() { input->state.pointerHeld = false; }

    /// Records every firing of the events that reach the referee or the HUD, in order.
    std::vector<GameEvent> sent;
    void RecordEvents() {
        for (GameEvent event : {GameEvent::PlayerPick, GameEvent::PlayerHasPick, GameEvent::EnemyRandomGuess,
                                GameEvent::PlayerGuessOdd, GameEvent::PlayerGuessEven, GameEvent::UIGameWin,
                                GameEvent::UIGameFail}) {
            auto& bag = GameEventSystem::GetGameEventBag();
            auto it = bag.find(event);
            CallBack<> original = it != bag.end() ? it->second : CallBack<>();
            bag[event] = CallBack<>([this, event, original] {
                sent.push_back(event);
                if (!original.empty()) original();
            });
        }
    }
    int Sent(GameEvent event) const { return static_cast<int>(std::count(sent.begin(), sent.end(), event)); }
};

}  // namespace marbles_test
