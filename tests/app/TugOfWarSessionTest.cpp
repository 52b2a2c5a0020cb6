// The tug of war played through the game's real build list in a game session, as the window and
// the headless runner play it: started by its start script, won by its bot, lost without a tap,
// and left by Next, Retry and the revive button's rewarded video.
#include "AppFixture.h"
#include "support/ResultPageBeat.h"

#include "platform/core/Time.h"
#include "scenes/BuildList.h"
#include "scenes/tug_of_war/TugOfWarScene.h"

namespace {

using app::LevelResult;

int TugIndex() { return scenes::BuildIndexOf(scenes::tug_of_war::kSceneName); }
/// The level after the tug of war, the first one when it is the last.
int FollowingLevel() { return (TugIndex() + 1) % static_cast<int>(scenes::GameLevels().size()); }
int ActiveScene() { return engine::Engine::Current().activeSceneIndex(); }
engine::GameObject* Panel() {
    engine::Transform* panel = engine::GameObject::Find("Canvas")->transform().Find("PlayerPanel");
    return panel ? &panel->gameObject() : nullptr;
}

struct Played {
    std::unique_ptr<app::GameSession> session;
    LevelResult result = LevelResult::None;
};

/// A session on the tug of war, played until a result page shows (or a minute).
Played PlayToResult(bool autoplay, const std::string& adsPolicy = "") {
    app::SessionOptions options;
    options.level = TugIndex();
    options.autoplay = autoplay;
    options.untilResult = true;
    options.adsPolicy = adsPolicy;
    if (!autoplay) options.input = app::ParseInputScript("0.5 start\n", "no taps.txt");  // and never a tap
    Played played{std::make_unique<app::GameSession>(std::move(options), app::GameContent::Game())};
    engine::Log::SetEchoToStderr(false);
    for (int frame = 0; frame < 60 * 60 && !played.session->finished(); ++frame) played.session->FixedFrame();
    played.result = played.session->result();
    // The result page comes in before it takes a press.
    for (int i = 0; i < testing_support::kResultPageBeatFrames; ++i) played.session->FixedFrame();
    return played;
}

void Frames(app::GameSession& session, int frames) {
    for (int i = 0; i < frames; ++i) session.FixedFrame();
}

TEST(TugOfWarSessionTest, TheBotWinsAndNextLoadsTheFollowingLevel) {
    Played played = PlayToResult(true);
    ASSERT_EQ(played.result, LevelResult::Win);
    ASSERT_TRUE(engine::UI::ClickButton(scenes::kNextButtonPath));
    Frames(*played.session, 2);
    EXPECT_EQ(ActiveScene(), FollowingLevel());
}

TEST(TugOfWarSessionTest, WithoutATapTheLevelIsLostAndRetryStartsItAgain) {
    Played played = PlayToResult(false);
    ASSERT_EQ(played.result, LevelResult::Lose);
    engine::Ref<engine::GameObject> panel = Panel();
    ASSERT_TRUE(engine::UI::ClickButton(scenes::kTryAgainButtonPath));
    Frames(*played.session, 2);
    EXPECT_EQ(ActiveScene(), TugIndex());
    ASSERT_FALSE(panel) << "a fresh scene";
    EXPECT_TRUE(engine::GameObject::Find("Canvas")->transform().Find("PlayerPanel/startPanel")->gameObject().activeSelf());
}

TEST(TugOfWarSessionTest, ReviveLoadsTheNextLevelWhenTheVideoGrantsItsRewardAndThisOneOtherwise) {
    struct Case {
        const char* policy;
        bool next;
    };
    for (const Case& c : {Case{"fill,reward,duration=3", true}, Case{"fill,noreward,duration=3", false}}) {
        SCOPED_TRACE(c.policy);
        Played played = PlayToResult(false, c.policy);
        ASSERT_EQ(played.result, LevelResult::Lose);
        engine::Ref<engine::GameObject> panel = Panel();
        ASSERT_TRUE(engine::UI::ClickButton(scenes::kReviveButtonPath));
        Frames(*played.session, 60);
        EXPECT_EQ(engine::Time::timeScale(), 0) << "the video holds the game";
        EXPECT_TRUE(panel);
        Frames(*played.session, 3 * 60);
        EXPECT_EQ(engine::Time::timeScale(), 1);
        ASSERT_FALSE(panel) << "a scene was loaded";
        EXPECT_EQ(ActiveScene(), c.next ? FollowingLevel() : TugIndex());
    }
}

}  // namespace
