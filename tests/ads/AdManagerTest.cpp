// The ad manager through the headless engine: the interstitial guard, game time frozen while an
// advertisement shows, the stored reward actions, the single surviving manager, its log lines.
#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "ads/AdSettings.h"
#include "flow/PanelScenes.h"
#include "framework/EventCenter.h"
#include "platform/ads/AdService.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/HeadlessTest.h"
#include "ads/AdPolicyForTests.h"

namespace Ads = engine::Ads;
using engine::Time::time;
using engine::Time::timeScale;
using testing_support::HeadlessTest;
using Lines = std::vector<std::string>;

namespace {

constexpr double kDt = 0.25;  // exact in binary: game times print as plain numbers

/// An ad manager that counts its starts.
struct CountingManager : AdManager {
    // Static, so it counts starts across every instance the scene loads create; StartFresh must
    // zero it because it outlives a test.
    static inline int starts = 0;
    void Start() override {
        ++starts;
        AdManager::Start();
    }
};

/// A scene holding only an ad manager, as every level scene does.
void SceneWithManager() {
    // Runs again on each load of a scene that uses it, so a reload puts a second manager beside a
    // surviving one.
    engine::GameObject::Create("AdManager")->AddComponent<CountingManager>();
}

/// Counts how often its actions run and the game speed each one saw.
struct RewardActions {
    int succeeded = 0;
    int failed = 0;
    // Stays -1 until an action runs, so a check for speed 0 also fails when neither action was
    // called.
    float speedSeen = -1;

    // The callback holds a pointer to this object, which must therefore outlive the showing it is
    // passed to.
    CallBack<> success() {
        return CallBack<>([this] {
            ++succeeded;
            speedSeen = timeScale();
        });
    }
    CallBack<> failure() {
        return CallBack<>([this] {
            ++failed;
            speedSeen = timeScale();
        });
    }
};

// Fixture that starts each test with one running manager, an empty log and the interval counted
// from game time 0. Tests broadcast game events, step frames, and compare the lines TakeLog
// returns.
class AdManagerTest : public HeadlessTest {
protected:
    // The base SetUp is called inside StartFresh, so a table test can repeat the whole preparation
    // for each of its cases.
    void SetUp() override { StartFresh(); }

    /// A fresh process in the first level, its manager started (also for each case of a table).
    void StartFresh() {
        HeadlessTest::SetUp();
        CountingManager::starts = 0;
        LoadBuildList({{"level one", SceneWithManager}, {"level two", SceneWithManager}});
        Step(1, kDt);  // the manager starts: the interval is measured from game time 0
        log.clear();
    }


    /// Steps kDt frames until game time reaches `seconds`.
    void RunUntilGameTime(double seconds) {
        while (time() + 1e-4 < seconds) Step(1, kDt);
    }
    /// Steps kDt frames of real time (game time may stand still meanwhile).
    void RunRealSeconds(double seconds) { Step(static_cast<int>(seconds / kDt + 0.5), kDt); }

    static void Broadcast(GameEventType e) { EventCenter::Broadcast(e); }
    // Costs one frame, and so 0.25 s of game time at speed 1. An ad shown before that frame finds
    // nothing loaded.
    void RequestBoth() {
        Broadcast(GameEventType::RequestInterstitialAd);
        Broadcast(GameEventType::RequestRewardAd);
        Step(1, kDt);  // the loads complete
    }
    // The success action goes first and the failure action second; both have the same type, so the
    // compiler would not notice a swap.
    static void ShowReward(RewardActions& actions) {
        EventCenter::Broadcast<CallBack<>, CallBack<>>(GameEventType::ShowRewardAd, actions.success(),
                                                       actions.failure());
    }

    // Empties the log as it reads it, so each expectation covers only the lines written since the
    // previous one.
    Lines TakeLog() {
        Lines lines;
        for (auto& l : log) lines.push_back(l.text);
        log.clear();
        return lines;
    }
};

// Each refusal restarts the minute: 10 to 69 is 59 s, 69 to 128.75 is 59.75 s, and 128.75 to
// 188.75 is exactly 60 s. Had the reference stayed at 10, the request at 128.75 would already have
// been accepted.
TEST_F(AdManagerTest, ARefusalForTheIntervalMovesTheReferenceAndSixtySecondsAfterTheLastOneTheAdShows) {
    RunUntilGameTime(10);
    Broadcast(GameEventType::RequestInterstitialAd);
    Broadcast(GameEventType::ShowInterstitialAd);
    // The load has not completed in this frame, yet the line names the interval: that check comes
    // before the one for a loaded ad.
    EXPECT_EQ(TakeLog(), Lines{"插页广告间隔未满一分钟，不播放广告 当前时间为：10"});

    RunUntilGameTime(69);
    Broadcast(GameEventType::ShowInterstitialAd);
    EXPECT_EQ(TakeLog(), (Lines{"HandleAdLoaded event received", "插页广告间隔未满一分钟，不播放广告 当前时间为：69"}));

    RunUntilGameTime(128.75);
    Broadcast(GameEventType::ShowInterstitialAd);
    EXPECT_EQ(TakeLog(), Lines{"插页广告间隔未满一分钟，不播放广告 当前时间为：128.75"}) << "59.75 s is still too soon";

    RunUntilGameTime(188.75);
    Broadcast(GameEventType::ShowInterstitialAd);
    EXPECT_EQ(TakeLog(), Lines{"展示插页广告"});
    EXPECT_EQ(timeScale(), 0);
    EXPECT_TRUE(Ads::MobileAds::service().showing());
}

TEST_F(AdManagerTest, AtTheGamesOwnFrameLengthSixtySecondsOfFramesAfterARefusalAreEnough) {
    // 1/60 s is not exact in binary: a float reading of game time misses a minute by a rounding.
    constexpr double kGameFrame = 1.0 / 60;
    struct Case {
        int framesAfterRefusal;
        const char* line;
    };
    // One frame either side of the minute: 3599 / 60 is about 59.98 s and still refused, 3600 / 60
    // is exactly 60 s and accepted.
    for (const Case& c : {Case{3599, "插页广告间隔未满一分钟"}, Case{3600, "展示插页广告"}, Case{3601, "展示插页广告"}}) {
        SCOPED_TRACE(c.framesAfterRefusal);
        StartFresh();
        // 593 / 60 is about 9.88 s, so the refusal that sets the reference falls on a time with no
        // exact binary form.
        Step(593, kGameFrame);  // an uneven game time
        Broadcast(GameEventType::RequestInterstitialAd);
        Broadcast(GameEventType::ShowInterstitialAd);
        Step(c.framesAfterRefusal, kGameFrame);
        // Drops the first refusal and the load line, leaving only the answer to the second
        // attempt.
        log.clear();
        Broadcast(GameEventType::ShowInterstitialAd);
        Lines lines = TakeLog();
        ASSERT_EQ(lines.size(), 1u);
        // Compares the beginning only, because a refusal line ends with the current game time.
        EXPECT_EQ(lines[0].rfind(c.line, 0), 0u) << lines[0];
    }
}

// A showing does not move the reference: the ads at 60 and 70 are both measured from 0, so the
// second passes although it comes only 10 s of game time after the first.
TEST_F(AdManagerTest, TwoInterstitialsCanShowLessThanSixtySecondsApartWhenNothingWasRefused) {
    RunUntilGameTime(59);
    Broadcast(GameEventType::RequestInterstitialAd);
    RunUntilGameTime(60);
    Broadcast(GameEventType::ShowInterstitialAd);
    // The extra frame is the one in which the close is delivered and the speed restored.
    RunRealSeconds(Ads::MobileAds::policy().durationSec + kDt);
    EXPECT_EQ(timeScale(), 1);

    Broadcast(GameEventType::RequestInterstitialAd);
    RunUntilGameTime(70);
    Broadcast(GameEventType::ShowInterstitialAd);
    RunRealSeconds(Ads::MobileAds::policy().durationSec + kDt);
    EXPECT_EQ(TakeLog(), (Lines{"HandleAdLoaded event received", "展示插页广告", "HandleAdOpened event received",
                                "插页广告关闭。。。", "HandleAdLoaded event received", "展示插页广告",
                                "HandleAdOpened event received", "插页广告关闭。。。"}));
}

// Had the first attempt at 60 moved the reference, the second, one frame later at 60.25, would be
// refused for the interval instead of showing.
TEST_F(AdManagerTest, ARefusalBecauseNothingIsLoadedLeavesTheReferenceWhereItWas) {
    RunUntilGameTime(60);
    Broadcast(GameEventType::ShowInterstitialAd);
    Broadcast(GameEventType::RequestInterstitialAd);
    Step(1, kDt);
    Broadcast(GameEventType::ShowInterstitialAd);
    EXPECT_EQ(TakeLog(), (Lines{"没有插页广告展示", "HandleAdLoaded event received", "展示插页广告"}));
}

TEST_F(AdManagerTest, GameTimeStandsStillWhileAnAdIsOnScreenAndResumesWhenItCloses) {
    // Watches two things that follow game time, fixed updates and a timed wait, so the freeze is
    // checked beyond the clock value itself.
    struct Watch : engine::Component {
        int fixedSteps = 0;
        bool waited = false;
        void FixedUpdate() override { ++fixedSteps; }
        engine::Routine WaitOneSecond() {
            co_await engine::WaitForSeconds(1);
            waited = true;
        }
    };
    auto* watch = engine::GameObject::Create("watch")->AddComponent<Watch>();
    RequestBoth();
    EventCenter::Broadcast<CallBack<>, CallBack<>>(GameEventType::ShowRewardAd, CallBack<>([] {}), CallBack<>([] {}));
    watch->StartCoroutine(watch->WaitOneSecond());
    const float shownAt = time();
    const int stepsBefore = watch->fixedSteps;

    // No extra frame here, unlike in other tests: the close must still be undelivered when the
    // next checks run.
    RunRealSeconds(Ads::MobileAds::policy().durationSec);
    EXPECT_EQ(time(), shownAt);
    EXPECT_EQ(watch->fixedSteps, stepsBefore);
    EXPECT_FALSE(watch->waited);

    Step(1, kDt);  // the close is delivered: speed 1 again
    EXPECT_EQ(timeScale(), 1);
    // Four frames of 0.25 s make up the full second of the wait, none of which passed during the
    // ad.
    Step(4, kDt);
    EXPECT_TRUE(watch->waited);
}

TEST_F(AdManagerTest, TheLevelClockStandsStillWhileAnInterstitialShows) {
    LoadBuildList({{"red light", [] {
                        flow_fixture::BuildPanelScene(false);
                        SceneWithManager();
                    }}});
    Timer& clock = *engine::GameObject::Find("Time")->GetComponent<Timer>();
    // Longer than the 60 s of play needed before an interstitial may show, so the clock still has
    // time left when it freezes.
    clock.cutDownTime = 100;
    engine::GameObject::Find("Start")->GetComponent<engine::Button>()->Click();  // play begins, ads load
    RunUntilGameTime(60);
    const std::string before = clock.timer->text;

    Broadcast(GameEventType::ShowInterstitialAd);
    ASSERT_EQ(timeScale(), 0) << "the interstitial shows";
    RunRealSeconds(Ads::MobileAds::policy().durationSec);
    EXPECT_EQ(clock.timer->text, before);
    Step(1, kDt);  // the close arrives
    Step(4, kDt);
    EXPECT_EQ(clock.timer->text, Timer::TimeText(clock.cutDownTime));
    EXPECT_NE(clock.timer->text, before) << "a second of play after the close ticks the clock";
}

// The action depends on whether the reward was earned before the close, not on how the ad was
// closed. With reward_at=4, a close after 2 s fails; with reward_at=2 and duration=5, the reward
// comes 3 s before the ad ends and success still runs just once.
TEST_F(AdManagerTest, ARewardedShowingRunsTheSuccessActionOnceWhenEarnedAndTheFailureActionWhenNot) {
    struct Case {
        const char* what;
        const char* policy;
        double closeAfterSec;  // the player closes it; 0: it closes by itself
        int succeeded;
        int failed;
        Lines log;
    };
    const Case cases[] = {
        {"watched to the end", "reward,duration=5", 0, 1, 0,
         {"展示激励广告", "HandleRewardedAdOpening event received", "HandleRewardedAdRewarded event received for 10 coins",
          "激励广告关闭。。。"}},
        {"earned, then watched on", "reward_at=2,duration=5", 0, 1, 0,
         {"展示激励广告", "HandleRewardedAdOpening event received", "HandleRewardedAdRewarded event received for 10 coins",
          "激励广告关闭。。。"}},
        {"closed before the reward", "reward_at=4,duration=30", 2, 0, 1,
         {"展示激励广告", "HandleRewardedAdOpening event received", "激励广告关闭。。。"}},
        {"a video without reward", "noreward,duration=5", 0, 0, 1,
         {"展示激励广告", "HandleRewardedAdOpening event received", "激励广告关闭。。。"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartFresh();
        // Set before the request, so that both the load and the showing fall under this case's
        // policy.
        UseAdPolicy(c.policy);
        RequestBoth();
        log.clear();
        RewardActions actions;
        ShowReward(actions);
        EXPECT_EQ(timeScale(), 0);
        if (c.closeAfterSec > 0) {
            RunRealSeconds(c.closeAfterSec);
            Ads::MobileAds::service().CloseShowingAd();
        }
        // Long enough for the 5 s ads to close by themselves; for the ad closed by hand it
        // delivers the close and would reveal an action run twice.
        RunRealSeconds(30);
        EXPECT_EQ(actions.succeeded, c.succeeded);
        EXPECT_EQ(actions.failed, c.failed);
        EXPECT_EQ(actions.speedSeen, 0) << "the action runs before the speed is restored";
        EXPECT_EQ(timeScale(), 1);
        Lines expected = c.log;
        EXPECT_EQ(TakeLog(), expected);
    }
}

// The first pair is used up by a full showing. If it were still stored, closing the second ad
// after 1 s would raise first.failed instead of second.failed.
TEST_F(AdManagerTest, ALaterShowingClosedEarlyRunsTheFailureActionOfItsOwnPair) {
    RequestBoth();
    RewardActions first;
    ShowReward(first);
    RunRealSeconds(10);
    Broadcast(GameEventType::RequestRewardAd);
    Step(1, kDt);

    RewardActions second;
    ShowReward(second);
    RunRealSeconds(1);
    Ads::MobileAds::service().CloseShowingAd();
    Step(2, kDt);
    EXPECT_EQ(first.succeeded, 1);
    EXPECT_EQ(first.failed, 0);
    EXPECT_EQ(second.succeeded, 0);
    EXPECT_EQ(second.failed, 1);
}

// The unanswered pair must not run later either: when the next ad is watched to its end, only the
// pair passed with that showing is called.
TEST_F(AdManagerTest, ShowRewardAdWithNothingLoadedRunsNeitherActionAndTheNextPairReplacesIt) {
    RewardActions unanswered;
    ShowReward(unanswered);
    EXPECT_EQ(TakeLog(), Lines{"没有激励广告展示"});
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(Ads::MobileAds::service().showing());

    RequestBoth();
    RewardActions watched;
    ShowReward(watched);
    RunRealSeconds(10);
    EXPECT_EQ(unanswered.succeeded + unanswered.failed, 0);
    EXPECT_EQ(watched.succeeded, 1);
}

TEST_F(AdManagerTest, FailuresRestoreGameSpeedOneAndAreLogged) {
    struct Case {
        const char* what;
        const char* policy;
        bool rewarded;
        Lines log;
    };
    const Case cases[] = {
        {"interstitial without fill", "nofill", false,
         {"HandleFailedToReceiveAd event received with message: ", "没有插页广告展示"}},
        {"rewarded without fill", "nofill", true,
         {"HandleRewardedAdFailedToLoad event received with message: ", "没有激励广告展示"}},
        {"rewarded that cannot be shown", "failshow", true,
         {"HandleRewardedAdLoaded event received", "展示激励广告",
          "HandleRewardedAdFailedToShow event received with message: The ad failed to show."}},
        {"interstitial that cannot be shown", "failshow", false,
         {"HandleAdLoaded event received", "展示插页广告",
          "HandleAdFailedToShow event received with message: The ad failed to show."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartFresh();
        UseAdPolicy(c.policy);
        // Gets the interstitial cases past the interval check. It has to come before the speed is
        // set to 0, since with game time frozen this loop would never reach 60.
        RunUntilGameTime(60);
        engine::Time::set_timeScale(0);  // a failed load restores speed 1 whatever set it to 0
        Broadcast(c.rewarded ? GameEventType::RequestRewardAd : GameEventType::RequestInterstitialAd);
        Step(1, kDt);
        RewardActions actions;
        if (c.rewarded) ShowReward(actions);
        else Broadcast(GameEventType::ShowInterstitialAd);
        Step(1, kDt);
        EXPECT_EQ(timeScale(), 1);
        // Even a rewarded ad that fails to show runs neither action; the failure action is for an
        // ad that opened and closed unearned.
        EXPECT_EQ(actions.succeeded + actions.failed, 0);
        EXPECT_EQ(TakeLog(), c.log);
    }
}

TEST_F(AdManagerTest, ASecondManagerInAReloadedSceneDestroysItselfAndEveryRequestReachesTheFirstOnce) {
    AdManager* first = AdManager::Instance();
    ASSERT_NE(first, nullptr);
    // Three loads each build another manager while the first one lives on, including a return to
    // the level it came from.
    for (int scene : {0, 1, 0}) {
        engine::SceneManager::LoadScene(scene);
        Step(2, kDt);
    }
    EXPECT_EQ(AdManager::Instance(), first);
    EXPECT_EQ(CountingManager::starts, 1) << "a manager destroyed in Awake never starts, so adds no listeners";
    // Counts over all the engine's objects, because a leftover duplicate would not be visible
    // through Instance().
    int managers = 0;
    for (auto& object : E().objects())
        if (object->GetComponent<AdManager>()) ++managers;
    EXPECT_EQ(managers, 1);

    RunUntilGameTime(60);
    log.clear();
    // A second set of listeners would repeat lines in the log, so the exact list below also proves
    // that each event was handled once.
    RequestBoth();
    Broadcast(GameEventType::ShowInterstitialAd);
    // The interstitial has to close before the rewarded ad can take the screen.
    RunRealSeconds(10);
    RewardActions actions;
    ShowReward(actions);
    RunRealSeconds(10);
    EXPECT_EQ(actions.succeeded, 1);
    EXPECT_EQ(TakeLog(),
              (Lines{"HandleAdLoaded event received", "HandleRewardedAdLoaded event received", "展示插页广告",
                     "HandleAdOpened event received", "插页广告关闭。。。", "展示激励广告",
                     "HandleRewardedAdOpening event received", "HandleRewardedAdRewarded event received for 10 coins",
                     "激励广告关闭。。。"}));
}

TEST_F(AdManagerTest, TheAdsAreRequestedForTheInstalledUnitIds) {
    AdSettings settings;
    // The two ids differ, so a rewarded ad requested with the interstitial's id would be caught by
    // the last check.
    settings.interstitialUnitId = "sim-interstitial-7";
    settings.rewardedUnitId = "sim-rewarded-8";
    AdSettings::Install(settings);
    RequestBoth();
    Broadcast(GameEventType::RequestRewardAd);
    RewardActions actions;
    Step(1, kDt);
    ShowReward(actions);
    // Stops the test here if no ad is on screen, as the next line reads through the result of
    // showing().
    ASSERT_TRUE(Ads::MobileAds::service().showing());
    EXPECT_EQ(Ads::MobileAds::service().showing()->adUnitId, "sim-rewarded-8");
}

}  // namespace
