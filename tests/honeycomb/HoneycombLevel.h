// HoneycombLevel: a headless fixture on the real honeycomb scene, found in the game's build list by
// its name, with what a player sees and does: the candy's pieces, the needle, the screen's pages,
// presses of the screen.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "flow/PageShow.h"
#include "levels/honeycomb/Sugar.h"
#include "levels/honeycomb/SugarController.h"
#include "levels/honeycomb/SugarUI.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/ui/UI.h"
#include "scenes/BuildList.h"
#include "scenes/honeycomb/CandyLayout.h"
#include "scenes/honeycomb/HoneycombScene.h"
#include "support/LevelTest.h"

namespace honeycomb_test {

using engine::GameObject;
using engine::Vector3;
using SugarHoneycombs::Scripts::Sugar;
using SugarHoneycombs::Scripts::SugarController;
using SugarHoneycombs::Scripts::SugarUI;
namespace layout = scenes::honeycomb;

class HoneycombLevel : public testing_support::LevelTest {
protected:
    /// Loads the level with the engine's generator seeded with `seed`, and runs its first frame.
    void Load(std::uint32_t seed = 1) {
        LoadLevel(layout::kSceneName, seed);
        Step();
    }
    /// Presses the begin page's start control, as a person would.
    void StartPlay() {
        ASSERT_TRUE(engine::UI::ClickButton(layout::kStartButtonPath));
        Step();
    }
    /// Holds the screen for `seconds` of 1/60 s frames.
    void Hold(double seconds) {
        PointerHeld(true);
        Simulate(seconds);
    }
    /// Puts the still needle at the outline's end and presses for one frame: the shape is carved
    /// and starts to rise. The screen is let go.
    void CarveToTheEnd() {
        Carving().speed = 0;
        Carving().SetPosAndRot(Carving().OutlineLength());
        PointerHeld(true);
        Step();
        PointerHeld(false);
    }
    /// Lets go, and runs the frame that sees it.
    void Release() {
        PointerHeld(false);
        Step();
    }

    static SugarController& Carving() { return *SugarController::Instance(); }
    static SugarUI& Screen() { return *GameObject::Find("SugarUI")->GetComponent<SugarUI>(); }
    static engine::Animator& Needle() { return *Carving().GetComponent<engine::Animator>(); }
    static float ShakeSpeed() { return Needle().GetFloat("ShakeSpeed"); }

    /// The shape drawn for this play: the one shape whose object is active.
    static Sugar& Picked() {
        Sugar* picked = nullptr;
        for (engine::Transform* shape : GameObject::Find(layout::kCandyName)->transform().children())
            if (shape->gameObject().activeSelf()) picked = shape->gameObject().GetComponent<Sugar>();
        return *picked;
    }
    /// The collision shapes of one part of the picked shape: "Outline", "Center" or "Disc".
    static std::vector<engine::Collider*> Pieces(const char* part) {
        return Picked().transform().Find(part)->gameObject().GetComponentsInChildren<engine::Collider>(true);
    }
    static int Carved() {
        int carved = 0;
        for (engine::Collider* piece : Pieces("Outline")) carved += piece->enabled() ? 0 : 1;
        return carved;
    }

    /// What the screen shows.
    static bool Flashing() { return Showing(Screen().warningPanel) && Screen().warningPanel->color.a > 0; }
    static bool ReleaseHintShown() { return Showing(Screen().release); }
    static bool Complete() { return Showing(Screen().completePanel); }
    static bool Failed() { return Showing(Screen().failedPanel); }
    static std::string Clock() { return Screen().countTime->text; }
    /// The line under the failed page's title.
    static std::string FailedLine() {
        return Screen().failedPanel->transform().Find("Subtitle")->gameObject().GetComponent<engine::Text>()->text;
    }
    /// The clock's text as seconds ("59 02" is 59.02).
    static float ClockSeconds() {
        std::string text = Clock();
        std::replace(text.begin(), text.end(), ' ', '.');
        return std::stof(text);
    }
    /// Cracks heard so far.
    static std::uint64_t CracksPlayed() { return Carving().audioSource->playSerial(); }

    static bool Showing(const engine::Ref<engine::Image>& image) {
        return image && image->gameObject().activeInHierarchy();
    }
    static bool Showing(const engine::Ref<engine::GameObject>& page) { return ::Showing(page); }
};

}  // namespace honeycomb_test
