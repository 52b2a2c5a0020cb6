// The red-light level played through the game's real build list in a game session: a level lost
// by the clock leaves the player's contestant standing where it stopped, and the screen shows
// the song running out and which contestant is the player's.
#include <cmath>

#include "MainPanelSession.h"
#include "flow/Timer.h"
#include "levels/red_light/GhostConrtoller.h"
#include "levels/red_light/PlayerControl.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "scenes/red_light/RedLightScene.h"

namespace {

namespace layout = scenes::red_light;
using engine::GameObject;

class RedLightSessionTest : public app_testing::MainPanelSession {
protected:
    void Open(std::uint32_t seed = 1) { MainPanelSession::Open(layout::kSceneName, seed); }

    static GameObject& PlayerObject() { return *GameObject::Find("Player"); }
    static PlayerControl& Player() { return *PlayerObject().GetComponent<PlayerControl>(); }
    static engine::Animator& PlayerAnimator() { return *PlayerObject().GetComponent<engine::Animator>(); }
    static float PlayerZ() { return PlayerObject().transform().position().z; }
    static GhostConrtoller& Doll() { return *GameObject::Find("Doll")->GetComponent<GhostConrtoller>(); }
    static bool Singing() { return Doll().sound->isPlaying(); }
    static Timer& Clock() {
        return *GameObject::Find("Canvas")->transform().Find("TimeFrame/Time")->gameObject().GetComponent<Timer>();
    }
};

TEST_F(RedLightSessionTest, WhenTheClockRunsOutJustShortOfTheLineTheContestantStandsWhereItStopped) {
    // The capsule's front is 0.3 ahead of the runner: at 29.62 it is 0.08 short of the finish
    // zone, well within the 0.12 that the slow-down after a run would creep.
    constexpr float kShortOfTheLineZ = layout::kFinishStartZ - 0.38f;
    for (bool stillHolding : {false, true}) {
        SCOPED_TRACE(stillHolding ? "still holding" : "released as the clock ran out");
        Open();
        StartPlay();
        ASSERT_TRUE(FramesUntil(Singing, 1));
        PlayerObject().transform().set_position({0, 0, kShortOfTheLineZ - 0.1f});
        Hold(true);
        ASSERT_TRUE(FramesUntil([] { return PlayerZ() >= kShortOfTheLineZ; }, 1));
        ASSERT_EQ(PlayerAnimator().currentStateTag(), "Run");

        Hold(stillHolding);
        Clock().cutDownTime = 0;
        ASSERT_TRUE(FramesUntil(LoseShows, 0.1));
        const float stoppedAt = PlayerZ();
        Frames(120);
        EXPECT_TRUE(LoseShows());
        EXPECT_FALSE(WinShows());
        EXPECT_FLOAT_EQ(PlayerZ(), stoppedAt) << "it crept on after the level was lost";
        EXPECT_FALSE(Player().IsWin());
        EXPECT_FALSE(PlayerAnimator().GetBool("isWin"));
        EXPECT_EQ(PlayerAnimator().currentStateTag(), "Stand");
        Hold(false);
        session.reset();
        engine::ResetProcess();
    }
}

}  // namespace
