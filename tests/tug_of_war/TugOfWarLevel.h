// TugOfWarLevel: a headless fixture on the real tug-of-war scene, found in the game's build list
// by its name, with what a player sees and does: the gauge, the teams on the rope, the pages, taps.
#pragma once

#include <string>
#include <vector>

#include "levels/tug_of_war/CameraMov.h"
#include "levels/tug_of_war/ClickSensor.h"
#include "levels/tug_of_war/MyTeam.h"
#include "levels/tug_of_war/Prisoner.h"
#include "levels/tug_of_war/TeamMgr.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/UI.h"
#include "scenes/BuildList.h"
#include "scenes/tug_of_war/TugOfWarScene.h"
#include "support/LevelTest.h"

namespace tug_of_war_test {

using engine::GameObject;
using engine::Vector3;
namespace layout = scenes::tug_of_war;

constexpr const char* kSendWarning = "Send error!!The event is not registed!!";

class TugOfWarLevel : public testing_support::LevelTest {
protected:
    static int BuildIndex() { return scenes::BuildIndexOf(layout::kSceneName); }

    /// A fresh process that starts in the level, with the engine's generator seeded with `seed`,
    /// and the level's first frame. (Only the panel's own loads empty the game event bag.)
    void Load(std::uint32_t seed = 1) {
        HeadlessTest::SetUp();
        LoadLevel(layout::kSceneName, seed);
        Step();
    }

    /// Presses the guide button and the start control, as a person would, a frame apart.
    void PressStart() {
        ASSERT_TRUE(engine::UI::ClickButton(scenes::kGuideButtonPath));
        Step();
        ASSERT_TRUE(engine::UI::ClickButton(scenes::kPlayerStartButtonPath));
    }
    /// PressStart, and the first frame of play.
    void StartPlay() {
        PressStart();
        Step();
        ASSERT_TRUE(Match().IsGameStart());
    }

    /// A finger down anywhere on this frame and up on the next.
    void Tap() {
        PointerHeld(true);
        Step();
        PointerHeld(false);
        Step();
    }
    /// Taps until the force lies inside the band; false if 60 taps did not do it.
    bool TapIntoTheBand() {
        for (int i = 0; i < 60; ++i) {
            if (Sensor().Lower() + 2 < Sensor().Force() && Sensor().Force() < Sensor().Upper() - 2) return true;
            if (Sensor().Force() < Sensor().Lower() + 2) Tap(); else Step();
        }
        return false;
    }

    /// Puts a contestant of `team` over the drop, where it falls as if dragged there.
    static void PushOverTheEdge(const char* team) {
        Transform& contestant = *TeamObject(team).transform().GetChild(0);
        Vector3 at = contestant.position();
        contestant.set_position({at.x, at.y + 0.05f, 0});
    }
    /// Steps until `done` holds; the frames it took, or -1 after `seconds`.
    int FramesUntil(const std::function<bool()>& done, double seconds) {
        for (int frames = 0; frames < static_cast<int>(seconds * 60); ++frames) {
            if (done()) return frames;
            Step();
        }
        return -1;
    }

    using Transform = engine::Transform;
    static GameObject& MatchObject() { return *GameObject::Find("TugOfWar"); }
    static TugOfWar::TeamMgr& Match() { return *MatchObject().GetComponent<TugOfWar::TeamMgr>(); }
    static GameObject& TeamObject(const char* name) { return MatchObject().transform().Find(name)->gameObject(); }
    static TugOfWar::MyTeam& PlayersTeam() { return *TeamObject("team00").GetComponent<TugOfWar::MyTeam>(); }
    static float RopeZ() { return MatchObject().transform().Find("rope")->position().z; }
    static TugOfWar::ClickSensor& Sensor() {
        return *CanvasElement("Gauge").GetComponent<TugOfWar::ClickSensor>();
    }
    static GameObject& CanvasElement(const std::string& path) {
        return GameObject::Find("Canvas")->transform().Find(path)->gameObject();
    }
    static bool Shown(const std::string& path) { return CanvasElement(path).activeInHierarchy(); }
    static bool HintShown() { return Shown("click"); }
    static bool WinShown() { return Shown("PlayerPanel/top/winHeadTitle"); }
    static bool FailShown() { return Shown("PlayerPanel/top/failHeadTile"); }
    static GameObject& CameraObject() { return *GameObject::FindWithTag("MainCamera"); }
    static TugOfWar::CameraMov& Camera() { return *CameraObject().GetComponent<TugOfWar::CameraMov>(); }
    static bool BladeDropping() {
        return GameObject::Find("Sharp")->GetComponent<engine::Rigidbody>()->useGravity;
    }
    /// The players' team's animators all play (true) or all stand frozen (false); other mixes fail.
    static bool TeamAnimates() {
        bool playing = false, frozen = false;
        for (auto* animator : TeamObject("team00").GetComponentsInChildren<engine::Animator>())
            (animator->speed > 0 ? playing : frozen) = true;
        EXPECT_NE(playing, frozen) << "some animators play and some are frozen";
        return playing;
    }
};

}  // namespace tug_of_war_test
