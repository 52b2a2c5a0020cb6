/*
 * Drives the main panel by pressing its buttons and calling its methods, then checks which pages
 * show, whether play has started, which advertisement events went out and which scene is active. A
 * recorder listens on the event center in place of the ad manager and holds the reward actions
 * until a test runs one. Scene loads take effect at the end of a frame, so the tests call Step
 * before they look at the new scene. The number given to Load picks the scene: scene 0 shows tips
 * before play, while scene 1 starts at once.
 */
#include <string>
#include <vector>

#include "PanelScenes.h"
#include "flow/LevelFlow.h"
#include "flow/LevelOutcome.h"
#include "framework/EventCenter.h"
#include "framework/Main.h"

using flow_fixture::PanelSceneTest;

namespace {

/// Stands in for the ad manager: records the advertisement requests and keeps the last reward actions.
class AdRequests {
public:
    AdRequests() {
        // These three events carry no arguments, so one handler serves them all and records the
        // event's name; the order in `heard` is the order in which they were raised.
        for (GameEventType e : {GameEventType::RequestInterstitialAd, GameEventType::RequestRewardAd,
                                GameEventType::ShowInterstitialAd})
            EventCenter::AddListener(e, [this, e] { heard.push_back(GameEventTypeName(e)); });
        // This event brings two actions with it, so its listener is registered with their types
        // and cannot share the handler above.
        EventCenter::AddListener<CallBack<>, CallBack<>>(GameEventType::ShowRewardAd,
                                                         [this](CallBack<> onRewarded, CallBack<> onNotRewarded) {
                                                             heard.push_back("ShowRewardAd");
                                                             // Kept and not run, so that a test decides when the
                                                             // advertisement closes and whether the reward was
                                                             // earned.
                                                             rewarded = onRewarded;
                                                             notRewarded = onNotRewarded;
                                                         });
    }
    std::vector<std::string> heard;
    CallBack<> rewarded, notRewarded;
};

class MainPanelTest : public PanelSceneTest {};

TEST_F(MainPanelTest, WithoutTipsTheStartControlStartsPlayAndRequestsBothAdvertisements) {
    AdRequests ads;
    Load(1);
    EXPECT_TRUE(Shown("start"));
    EXPECT_FALSE(Panel().startGame);
    Click("start/Start");
    EXPECT_FALSE(Shown("start"));
    EXPECT_TRUE(Panel().startGame);
    EXPECT_EQ(ads.heard, (std::vector<std::string>{"RequestInterstitialAd", "RequestRewardAd"}));
}

TEST_F(MainPanelTest, WithTipsPlayStartsOnlyOnTheSecondPressOfContinue) {
    AdRequests ads;
    Load(0);
    Click("start/Start");
    EXPECT_FALSE(Shown("start"));
    EXPECT_FALSE(Panel().startGame);
    EXPECT_TRUE(Shown("tips/text1"));
    EXPECT_FALSE(Shown("tips/text2"));
    // Both requests go out on the start press itself, while the tips still hold play back.
    EXPECT_EQ(ads.heard, (std::vector<std::string>{"RequestInterstitialAd", "RequestRewardAd"}));

    Click("tips/Continue");
    EXPECT_FALSE(Shown("tips/text1"));
    EXPECT_TRUE(Shown("tips/text2"));
    EXPECT_FALSE(Panel().startGame);

    Click("tips/Continue");
    EXPECT_FALSE(Shown("tips"));
    EXPECT_TRUE(Panel().startGame);
}

TEST_F(MainPanelTest, TheTipsShowOnEveryStartUnlessMainSaysTheyWereShown) {
    Load(0);
    Click("start/Start");
    Click("tips/Continue");
    Click("tips/Continue");
    // Having pressed through the tips does not mark them as shown, so the reloaded scene shows
    // them again.
    Panel().Retry();
    Step();
    Click("start/Start");
    EXPECT_TRUE(Shown("tips/text1"));
    EXPECT_FALSE(Panel().startGame);

    // The flag is held by Main and not by the panel, so it outlives the reload that Retry causes.
    Main::Instance().set_IsShowTips(true);
    Panel().Retry();
    Step();
    Click("start/Start");
    EXPECT_FALSE(Shown("tips"));
    EXPECT_TRUE(Panel().startGame);
}

TEST_F(MainPanelTest, RetryAndNextLoadAtTheEndOfTheFrameThenAskForAnInterstitial) {
    struct Case {
        int from;
        const char* page;
        const char* button;
        int expected;
    };
    // Retry keeps the scene number. Next goes up by one and wraps after the last of the three: 0
    // to 1, 1 to 2, 2 to 0.
    const std::vector<Case> cases = {
        {0, "lose", "lose/Retry", 0}, {2, "lose", "lose/Retry", 2}, {0, "win", "win/Next", 1},
        {1, "win", "win/Next", 2},    {2, "win", "win/Next", 0},
    };
    AdRequests ads;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " from scene " + std::to_string(c.from));
        Load(c.from);
        Click("start/Start");
        PanelObject(c.page).SetActive(true);  // as the level's components do
        // Drops the two requests made by the start press, so that the comparison below sees only
        // what the result button raised.
        ads.heard.clear();
        Click(c.button);
        EXPECT_EQ(ads.heard, std::vector<std::string>{"ShowInterstitialAd"});
        EXPECT_EQ(ActiveScene(), c.from);  // the load waits for the end of the frame
        Step();
        EXPECT_EQ(ActiveScene(), c.expected);
        EXPECT_TRUE(Shown("start"));
        EXPECT_FALSE(Panel().startGame);
        EXPECT_FALSE(Shown(c.page));
    }
}

TEST_F(MainPanelTest, SkipHandsTheAdManagerLoadNextForTheRewardAndReloadOtherwise) {
    AdRequests ads;
    Load(2);
    PanelObject("lose").SetActive(true);
    Click("lose/Skip");
    ASSERT_EQ(ads.heard, std::vector<std::string>{"ShowRewardAd"});
    Step();
    EXPECT_EQ(ActiveScene(), 2);  // nothing loads until the advertisement closes
    EXPECT_TRUE(Shown("lose"));

    // The reward loads the next scene, which from scene 2 wraps round to 0.
    ads.rewarded();
    Step();
    EXPECT_EQ(ActiveScene(), 0);

    // The load brought in a fresh scene with its result pages hidden, so the page is opened again;
    // the new Skip press then replaces both stored actions.
    PanelObject("lose").SetActive(true);
    Click("lose/Skip");
    // A reload leaves the scene number at 0, so the hidden lose page is what proves that it took
    // place.
    ads.notRewarded();
    Step();
    EXPECT_EQ(ActiveScene(), 0);
    EXPECT_FALSE(Shown("lose"));  // a fresh scene
}

// No AdRequests is created here, so nothing receives the Skip event: the page stays open, no scene
// loads and nothing is logged.
TEST_F(MainPanelTest, SkipWithNoAdManagerListeningChangesNothingAndRetryStillWorks) {
    Load(1);
    Click("start/Start");
    PanelObject("lose").SetActive(true);
    Click("lose/Skip");
    Step(3);
    EXPECT_EQ(ActiveScene(), 1);
    EXPECT_TRUE(Shown("lose"));
    EXPECT_TRUE(log.empty());
    Click("lose/Retry");
    Step();
    EXPECT_EQ(ActiveScene(), 1);
    EXPECT_FALSE(Shown("lose"));
}

TEST_F(MainPanelTest, ARewardActionOfAPanelThatIsGoneDoesNothing) {
    AdRequests ads;
    Load(0);
    Panel().Skip();
    // Replaces the panel that handed out the reward actions while the recorder still holds them.
    LevelFlow::LoadCurLevel();
    Step();
    ads.rewarded();
    Step();
    // A reward that still took effect would have moved on to scene 1.
    EXPECT_EQ(ActiveScene(), 0);
}

TEST_F(MainPanelTest, TheOutcomeIsWhatTheResultPagesShow) {
    Load(1);
    EXPECT_EQ(CurrentLevelOutcome(), LevelOutcome::None);
    PanelObject("win").SetActive(true);
    EXPECT_EQ(CurrentLevelOutcome(), LevelOutcome::Win);
    // Hidden before the lose page opens, so that only one result page is showing when the outcome
    // is read.
    PanelObject("win").SetActive(false);
    PanelObject("lose").SetActive(true);
    EXPECT_EQ(CurrentLevelOutcome(), LevelOutcome::Lose);
    Panel().Retry();
    Step();
    EXPECT_EQ(CurrentLevelOutcome(), LevelOutcome::None);
}

}  // namespace
