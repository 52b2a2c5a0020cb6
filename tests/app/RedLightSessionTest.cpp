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
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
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
    static GameObject& SongBar() {
        return GameObject::Find("Canvas")->transform().Find("LightBanner/Song")->gameObject();
    }
    /// How far the bar's fill reaches across its track: 1 full, 0 empty.
    static float SongFill() {
        return SongBar().transform().Find("Track/Fill")->gameObject().GetComponent<engine::RectTransform>()->anchorMax.x;
    }
    static bool FillIsAmber() {
        engine::Color c = SongBar().transform().Find("Track/Fill")->gameObject().GetComponent<engine::Image>()->color;
        return c.r > c.g;
    }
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

TEST_F(RedLightSessionTest, TheSongBarEmptiesAsTheDollSingsAndIsEmptyAsItTurns) {
    Open();
    EXPECT_FALSE(SongBar().activeInHierarchy()) << "nothing before play";
    StartPlay();
    // The first song at the scene's pitch, the second at the pitch drawn during the turn: each
    // empties the bar in its own time, clip length over pitch.
    for (int song = 1; song <= 2; ++song) {
        SCOPED_TRACE(song);
        ASSERT_TRUE(FramesUntil(Singing, 15));
        Frames(1);  // the bar reads the song in the frame's update
        ASSERT_TRUE(SongBar().activeInHierarchy());
        EXPECT_GT(SongFill(), 0.97f);
        const double startedAt = engine::Time::time();
        const double lasts = Doll().sound->clip->length() / Doll().sound->pitch;
        float before = SongFill();
        bool halfChecked = false;
        while (Singing()) {
            Frames(1);
            const double into = engine::Time::time() - startedAt;
            EXPECT_LE(SongFill(), before) << "it never fills up while the song plays";
            before = SongFill();
            if (!halfChecked && into >= lasts / 2) {
                EXPECT_NEAR(SongFill(), 0.5f, 0.02f);
                EXPECT_FALSE(FillIsAmber());
                halfChecked = true;
            }
            if (Singing() && lasts - into < 0.5) {
                EXPECT_TRUE(FillIsAmber()) << "the song's last second";
            }
        }
        EXPECT_NEAR(engine::Time::time() - startedAt, lasts, 2.0 / 60);
        EXPECT_LT(before, 0.02f);
        Frames(1);
        EXPECT_EQ(SongFill(), 0) << "empty as the doll turns";
        ASSERT_TRUE(FramesUntil([] { return Doll().IsWatch(); }, 3));
        EXPECT_EQ(SongFill(), 0) << "and while it watches";
    }
    Clock().cutDownTime = 0;
    ASSERT_TRUE(FramesUntil(LoseShows, 0.1));
    Frames(1);
    EXPECT_FALSE(SongBar().activeInHierarchy()) << "not under the lose page";
}

}  // namespace
