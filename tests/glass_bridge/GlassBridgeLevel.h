// GlassBridgeLevel: a headless fixture on the real glass-bridge scene of the game's build list, with
// what a player sees and does: the panes, the contestants, the pages, taps on the screen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "flow/MainPanel.h"
#include "flow/Timer.h"
#include "framework/Main.h"
#include "levels/glass_bridge/Glass.h"
#include "levels/glass_bridge/JumpAI.h"
#include "levels/glass_bridge/JumpGlassController.h"
#include "platform/anim/Animator.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UI.h"
#include "scenes/glass_bridge/GlassBridgeScene.h"
#include "support/LevelTest.h"
#include "support/MainPanelView.h"

namespace glass_bridge_test {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
namespace layout = scenes::glass_bridge;

class GlassBridgeLevel : public testing_support::LevelTest {
protected:
    static int BuildIndex() { return scenes::BuildIndexOf(layout::kSceneName); }

    /// Loads the level with the engine's generator seeded with `seed`, and runs its first frame.
    void Load(std::uint32_t seed = 1) {
        LoadLevel(layout::kSceneName, seed);
        Step();
    }

    /// Presses the start control and both tips pages, as a person would.
    void StartPlay() {
        ASSERT_TRUE(engine::UI::ClickButton(layout::kStartButtonPath));
        Step();
        ASSERT_TRUE(engine::UI::ClickButton(layout::kTipsButtonPath));
        Step();
        ASSERT_TRUE(engine::UI::ClickButton(layout::kTipsButtonPath));
        Step();
        ASSERT_TRUE(Panel().startGame);
    }

    /// Starts play and waits for the player's contestant to stand at the start, ready to jump.
    void StartAndReachTheStart() {
        StartPlay();
        ASSERT_TRUE(StepUntil([] { return Player().IsStartJump() && ReadyToChoose(); }, 10));
    }

    /// Taps pane `pane` of row `row` and waits until the contestant may choose again (it has
    /// landed), or 3 s.
    void JumpTo(int row, int pane) {
        TapAt(PaneObject(row, pane).transform().position());
        StepUntil([] { return ReadyToChoose(); }, 3);
    }

    static MainPanel& Panel() { return *GameObject::FindWithTag("Panel")->GetComponent<MainPanel>(); }
    static GameObject& PlayerObject() { return *GameObject::FindWithTag("Player"); }
    static JumpGlassController& Player() { return *PlayerObject().GetComponent<JumpGlassController>(); }
    static Vector3 PlayerPosition() { return PlayerObject().transform().position(); }
    static engine::Animator& AnimatorOf(GameObject& go) { return *go.GetComponent<engine::Animator>(); }
    static bool Standing() { return AnimatorOf(PlayerObject()).currentStateTag() == "Stand"; }
    /// Standing, and the physics step since it stood up has let it choose.
    static bool ReadyToChoose() { return Standing() && Player().canClick; }
    static GameObject& PaneObject(int row, int pane) {
        return GameObject::Find("GlassBridge")->transform().GetChild(row)->GetChild(pane)->gameObject();
    }
    static Glass& Pane(int row, int pane) { return *PaneObject(row, pane).GetComponent<Glass>(); }
    /// The pane of `row` that holds, as the layout drew it.
    static int SafePane(int row) { return Pane(row, 0)._isBreak ? 1 : 0; }
    static bool Whole(int row, int pane) { return PaneObject(row, pane).GetComponent<engine::Renderer>()->enabled(); }
    static GameObject& WinPage() { return *Panel()._win; }
    static GameObject& LosePage() { return *Panel()._lose; }
    /// The clock and its frame, found below the canvas since the frame is hidden when the level ends.
    static Timer& Clock() { return testing_support::LevelClock(); }
    static std::string LoseLine() { return testing_support::LoseLine(); }
    static GameObject& ClockFrame() { return Clock().transform().parent()->gameObject(); }

    /// Every computer contestant of the group, in child order, shown or hidden.
    static std::vector<GameObject*> Humans() {
        std::vector<GameObject*> out;
        for (engine::Transform* child : GameObject::Find("Humans")->transform().children())
            out.push_back(&child->gameObject());
        return out;
    }
    /// The computer contestants taking part, in release order.
    static std::vector<JumpAI*> TakingPart() {
        std::vector<JumpAI*> out;
        for (GameObject* human : Humans())
            if (human->activeSelf()) out.push_back(human->GetComponent<JumpAI>());
        return out;
    }
    static int Released() {
        int released = 0;
        for (JumpAI* ai : TakingPart()) released += ai->isMine ? 1 : 0;
        return released;
    }
    /// Records every safe pane of the bridge in Main's list of remembered panes, as if earlier
    /// contestants had landed on each.
    static void RememberEverySafePane() {
        auto& remembered = Main::Instance().AiChoice();
        remembered.clear();
        for (int row = 0; row < layout::kRows; ++row) remembered.push_back(&PaneObject(row, SafePane(row)).transform());
    }
};

}  // namespace glass_bridge_test
