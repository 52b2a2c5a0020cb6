// The heads-up panel of the tug-of-war and marbles levels: its elements, the game event bag and the
// level flow with its own order, with the ad manager in the scene as in the game.
#include <string>

#include "ads/AdManager.h"
#include "flow/LevelOutcome.h"
#include "flow/PlayerPanel.h"
#include "framework/GameEventSystem.h"
#include "platform/ads/AdPolicy.h"
#include "platform/ads/AdService.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/HeadlessTest.h"

using engine::GameObject;
using testing_support::HeadlessTest;

namespace {

// Tests count log entries by this text, so its spelling, mistakes included, has to match what the
// event system logs for an event that has no receiver.
constexpr const char* kSendWarning = "Send error!!The event is not registed!!";

// Returns the new child so that calls can be nested, parent innermost. The flag sets only the
// element's own state: a shown child of a hidden page still counts as hidden.
GameObject* Element(const char* name, GameObject* parent, bool shown = true) {
    GameObject* element = GameObject::Create(name, &parent->transform());
    element->SetActive(shown);
    return element;
}

/// A level component that starts play when the panel fires UIGameStart, as the tug-of-war match does.
struct Match : engine::Component {
    int starts = 0;
    // Registration waits for Start, so the scene needs the frame that Load steps before a press on
    // play can reach the match.
    void Start() override { GameEventSystem::RegistEvent(GameEvent::UIGameStart, CallBack<>(this, &Match::Begin)); }
    void Begin() { ++starts; }
};

/// The panel's hierarchy as the tug-of-war and marbles scenes lay it out, with the pages hidden.
void BuildPanelScene(bool withMatch) {
    GameObject::Create("AdManager")->AddComponent<AdManager>();

    GameObject* root = GameObject::Create("PlayerPanel");
    GameObject* top = Element("top", root);
    GameObject* levelTitle = Element("levelTitle", top, false);
    Element("levelValue", levelTitle)->AddComponent<engine::Text>();
    Element("winHeadTitle", top, false);
    // The spelling is part of the path the panel looks up; the missing-element test expects the
    // same path in the log.
    Element("failHeadTile", top, false);
    Element("fps", top, false);
    // The placeholder differs from "0", so a test that reads "0" knows the panel wrote it.
    Element("cointext", Element("coin", top))->AddComponent<engine::Text>()->text = "—";

    GameObject* bottom = Element("bottom", root);
    Element("guideBtn", bottom)->AddComponent<engine::Button>();
    Element("next", Element("winConfirmBtn", bottom, false))->AddComponent<engine::Button>();
    GameObject* failConfirm = Element("failConfirmBtn", bottom, false);
    Element("tryAgain", failConfirm)->AddComponent<engine::Button>();
    Element("watchVideoRevive", failConfirm)->AddComponent<engine::Button>();

    GameObject* startPanel = Element("startPanel", root);
    GameObject* click = Element("click", root);

    auto* panel = root->AddComponent<PlayerPanel>();
    panel->mClick = &click->transform();
    // Only the play button is wired here. The other buttons get no listener from this builder, so
    // whatever their clicks do was attached elsewhere.
    Element("play", startPanel)->AddComponent<engine::Button>()->onClick.AddListener([panel] { panel->UIGameStart(); });

    if (withMatch) GameObject::Create("match")->AddComponent<Match>();
}

class PlayerPanelTest : public HeadlessTest {
protected:
    /// A fresh process that starts in one of three levels: tug of war, marbles (nothing registers
    /// UIGameStart there), tug of war again.
    void Load(int buildIndex) {
        // Running SetUp again lets one test call Load several times, each from a fresh start. The
        // log is cleared before the scenes are built, so what the panel logs while loading is kept
        // for the checks.
        HeadlessTest::SetUp();
        log.clear();
        LoadBuildList({{"tug of war", [] { BuildPanelScene(true); }},
                       {"marbles", [] { BuildPanelScene(false); }},
                       {"tug of war again", [] { BuildPanelScene(true); }}},
                      buildIndex);
        Step();
    }

    // The path is relative to the panel's root and has to exist, since the result is dereferenced
    // at once. Hidden elements are found too, which is how Shown can report false for them.
    static GameObject& PanelElement(const std::string& path) {
        return GameObject::Find("PlayerPanel")->transform().Find(path)->gameObject();
    }
    static bool Shown(const std::string& path) { return PanelElement(path).activeInHierarchy(); }
    static void Click(const std::string& path) { PanelElement(path).GetComponent<engine::Button>()->Click(); }
    static std::string TextAt(const std::string& path) { return PanelElement(path).GetComponent<engine::Text>()->text; }
    static int ActiveScene() { return engine::SceneManager::GetActiveScene().buildIndex; }
    // Serves as the identity of the loaded panel: comparing it before and after a step reveals a
    // reload even when the build index stays the same. Once the scene may have gone, the pointer
    // is only compared, not dereferenced.
    static const GameObject* PanelObject() { return GameObject::Find("PlayerPanel"); }

    void StartPlay() {
        Click("bottom/guideBtn");
        Click("startPanel/play");
        Step();  // both advertisements load
    }
    /// Plays a minute of game time, so that the interstitial guard lets the next one through.
    void PlayAMinute() { Step(240, 0.25); }
};

TEST_F(PlayerPanelTest, ShowsTheLevelNumberAZeroCoinCountAndAsksForSixtyFramesASecond) {
    for (int scene : {0, 2}) {
        Load(scene);
        // Build indexes count from zero and titles from one: scene 2 reads "LEVEL 3".
        EXPECT_EQ(TextAt("top/levelTitle/levelValue"), "LEVEL " + std::to_string(scene + 1));
        EXPECT_EQ(TextAt("top/coin/cointext"), "0");
        EXPECT_EQ(engine::Application::targetFrameRate(), 60);
        EXPECT_TRUE(log.empty()) << "every element was found";
    }
}

TEST_F(PlayerPanelTest, TheStartButtonShowsTheTitleAndStartOfPlayAsksForBothAdsThenStartsTheMatch) {
    Load(0);
    Click("bottom/guideBtn");
    EXPECT_FALSE(Shown("bottom/guideBtn"));
    EXPECT_TRUE(Shown("top/levelTitle"));

    // Drops earlier messages so that the two ad counts below cover only the start of play.
    log.clear();
    Click("startPanel/play");
    EXPECT_FALSE(Shown("startPanel"));
    // Checked before any step: the event reaches the match inside the click itself, while the ads
    // need the following frame to load.
    EXPECT_EQ(GameObject::Find("match")->GetComponent<Match>()->starts, 1);
    Step();
    EXPECT_EQ(CountLog("HandleAdLoaded event received"), 1);
    EXPECT_EQ(CountLog("HandleRewardedAdLoaded event received"), 1);
}

TEST_F(PlayerPanelTest, StartOfPlayWhereNothingRegistersUIGameStartLogsTheSendWarningAndStillWorks) {
    Load(1);
    StartPlay();
    // UIGameStart is the one event sent here without a receiver, hence exactly one warning. The
    // checks after it show that the rest of the start still ran.
    EXPECT_EQ(CountLog(kSendWarning), 1);
    EXPECT_FALSE(Shown("startPanel"));
    EXPECT_EQ(CountLog("HandleRewardedAdLoaded event received"), 1);
}

TEST_F(PlayerPanelTest, TheLevelsWinAndFailEventsShowTheResultPagesThatTheOutcomeReads) {
    Load(0);
    StartPlay();
    // With neither result page shown there is no outcome yet, even though play has begun.
    EXPECT_EQ(CurrentLevelOutcome(), LevelOutcome::None);
    GameEventSystem::SendEvent(GameEvent::HideClick);
    EXPECT_FALSE(Shown("click"));

    GameEventSystem::SendEvent(GameEvent::UIGameWin);
    EXPECT_FALSE(Shown("top/levelTitle"));
    EXPECT_TRUE(Shown("top/winHeadTitle"));
    EXPECT_TRUE(Shown("bottom/winConfirmBtn"));
    EXPECT_EQ(CurrentLevelOutcome(), LevelOutcome::Win);

    // A fresh load hides the win page again, so the lose outcome cannot be mixed up with the
    // earlier win. Play is not started this time: the fail event works without it.
    Load(0);
    GameEventSystem::SendEvent(GameEvent::UIGameFail);
    EXPECT_TRUE(Shown("top/failHeadTile"));
    EXPECT_TRUE(Shown("bottom/failConfirmBtn"));
    EXPECT_EQ(CurrentLevelOutcome(), LevelOutcome::Lose);
}

TEST_F(PlayerPanelTest, NextAndRetryLoadByTheFlowRulesAfterAskingForTheInterstitial) {
    struct Case {
        const char* what;
        int scene;
        GameEvent result;
        const char* button;
        // The build index expected to be active after the click. Next on the last level wraps from
        // 2 to 0, and retry on 1 stays on 1.
        int loads;
    };
    const Case cases[] = {
        {"next on the first level", 0, GameEvent::UIGameWin, "bottom/winConfirmBtn/next", 1},
        {"next on the last level", 2, GameEvent::UIGameWin, "bottom/winConfirmBtn/next", 0},
        {"retry", 1, GameEvent::UIGameFail, "bottom/failConfirmBtn/tryAgain", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.scene);
        StartPlay();
        // Has to come before the click: without the minute of play the interstitial guard could
        // hold the ad back and the count below would not be 1.
        PlayAMinute();
        GameEventSystem::SendEvent(c.result);
        // Cleared after the result event, so the interstitial message counted next can come only
        // from the button.
        log.clear();
        Click(c.button);
        EXPECT_EQ(CountLog("展示插页广告"), 1) << "asked for before the load, in the old scene";
        // The click has already stopped game time, although the scene changes only in the step
        // that follows.
        EXPECT_EQ(engine::Time::timeScale(), 0);
        Step();
        EXPECT_EQ(ActiveScene(), c.loads);
        EXPECT_EQ(TextAt("top/levelTitle/levelValue"), "LEVEL " + std::to_string(c.loads + 1));
    }
}

TEST_F(PlayerPanelTest, EventsTheOldSceneFiresAfterNextOrRetryLogTheSendWarning) {
    struct Case {
        const char* button;
        GameEvent result;
    };
    for (const Case& c : {Case{"bottom/winConfirmBtn/next", GameEvent::UIGameWin},
                          Case{"bottom/failConfirmBtn/tryAgain", GameEvent::UIGameFail}}) {
        SCOPED_TRACE(c.button);
        Load(0);
        StartPlay();
        GameEventSystem::SendEvent(c.result);
        Click(c.button);
        // Cleared after the click, so the count below covers just the three sends. No step may
        // come in between, or the old scene would be gone.
        log.clear();
        // The old scene lives until the end of the frame, and its components fire what they fire.
        GameEventSystem::SendEvent(GameEvent::UIGameWin);
        GameEventSystem::SendEvent(GameEvent::UIGameFail);
        GameEventSystem::SendEvent(GameEvent::HideClick);
        // Three sends give three warnings: none of the three events has a receiver once the button
        // was pressed.
        EXPECT_EQ(CountLog(kSendWarning), 3);
        EXPECT_TRUE(Shown("click")) << "HideClick no longer reaches the panel";
    }
}

TEST_F(PlayerPanelTest, ReviveWithNoVideoLoadedEmptiesTheBagLoadsNothingAndRetryStillWorks) {
    Load(1);
    engine::Ads::AdPolicy noFill;
    noFill.fill = false;
    // Has to be set before StartPlay, because that is when the ads are requested; with no fill, no
    // video is ready for the revive button.
    engine::Ads::MobileAds::SetPolicy(noFill);
    StartPlay();
    GameEventSystem::SendEvent(GameEvent::UIGameFail);
    const GameObject* panel = PanelObject();
    log.clear();

    Click("bottom/failConfirmBtn/watchVideoRevive");
    EXPECT_EQ(CountLog("没有激励广告展示"), 1);
    GameEventSystem::SendEvent(GameEvent::UIGameWin);
    EXPECT_EQ(CountLog(kSendWarning), 1) << "the bag was emptied";
    // A scene load takes effect in a later frame, so a few frames are stepped before concluding
    // that none was requested.
    Step(3);
    EXPECT_EQ(PanelObject(), panel) << "no scene was loaded";
    EXPECT_TRUE(Shown("bottom/failConfirmBtn"));
    EXPECT_EQ(engine::Time::timeScale(), 1);

    Click("bottom/failConfirmBtn/tryAgain");
    Step();
    // Retry reloads the same index, so only the changed panel object proves that a load took
    // place. It also shows that the button does not depend on the emptied event bag.
    EXPECT_NE(PanelObject(), panel);
    EXPECT_EQ(ActiveScene(), 1);
}

TEST_F(PlayerPanelTest, ReviveLoadsTheNextLevelWhenTheVideoWasWatchedAndThisOneWhenClosedEarly) {
    struct Case {
        const char* what;
        bool closedEarly;
        // Both cases start on index 1: a watched video moves on to 2, one closed early reloads 1.
        int loads;
    };
    for (const Case& c : {Case{"watched", false, 2}, Case{"closed early", true, 1}}) {
        SCOPED_TRACE(c.what);
        Load(1);
        // With automatic closing off, the video stays up until the test closes it, which makes the
        // early close happen at a chosen moment.
        engine::Ads::MobileAds::service().set_autoClose(!c.closedEarly);
        StartPlay();
        GameEventSystem::SendEvent(GameEvent::UIGameFail);
        const GameObject* panel = PanelObject();
        Click("bottom/failConfirmBtn/watchVideoRevive");
        Step(60);
        EXPECT_EQ(PanelObject(), panel) << "nothing loads while the video shows";
        if (c.closedEarly) engine::Ads::MobileAds::service().CloseShowingAd();
        // Leaves 600 frames for the watched video to end by itself and for the scene load that
        // follows in either case.
        Step(10 * 60);
        EXPECT_NE(PanelObject(), panel);
        EXPECT_EQ(ActiveScene(), c.loads);
        EXPECT_EQ(engine::Time::timeScale(), 1);
    }
}

TEST_F(PlayerPanelTest, AMissingElementIsLoggedAndTheRestOfThePanelWorks) {
    LoadBuildList({{"bare", [] {
                        GameObject* root = GameObject::Create("PlayerPanel");
                        // Builds only top/levelTitle/levelValue, so the title can be filled in
                        // while the other elements, and the click transform, are missing.
                        Element("levelValue", Element("levelTitle", Element("top", root)))
                            ->AddComponent<engine::Text>();
                        root->AddComponent<PlayerPanel>();
                    }}});
    Step();
    EXPECT_EQ(TextAt("top/levelTitle/levelValue"), "LEVEL 1");
    EXPECT_EQ(CountLog("PlayerPanel: no element at 'top/failHeadTile' under 'PlayerPanel'"), 1);
    // Both events are sent with no result pages to show. They must do no harm, and the outcome
    // stays None because there is no page for it to read.
    GameEventSystem::SendEvent(GameEvent::UIGameFail);
    GameEventSystem::SendEvent(GameEvent::UIGameWin);
    EXPECT_EQ(CurrentLevelOutcome(), LevelOutcome::None);
}

}  // namespace
