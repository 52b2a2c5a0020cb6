// The heads-up panel in the tug-of-war scene: the level's number, the game event bag it creates
// and empties, and the fail page's revive and retry buttons.
#include "TugOfWarLevel.h"
#include "support/ResultPageBeat.h"

#include "framework/GameEventSystem.h"
#include "platform/ads/AdPolicy.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"

namespace tug_of_war_test {
namespace {

// These tests read the canvas as drawn and press its buttons by path, using the log as evidence:
// an event sent without a callback leaves a warning there, and so does one registered twice. Tests
// clear the log just before the action they count. Those that need the fail page go through Lose,
// which must follow Load.
class HudTest : public TugOfWarLevel {
protected:
    /// Starts play and loses: the first contestant of the player's team goes over the edge.
    void Lose() {
        // Play has to start before the push, since a fall during the wait is only remembered and
        // would bring up no page until the start.
        StartPlay();
        PushOverTheEdge("team00");
        ASSERT_GE(FramesUntil([] { return FailShown(); }, 8), 0);
    }
};

TEST_F(HudTest, TheTitleShowsTheLevelsNumberAndEveryElementOfThePanelIsFound) {
    Load();
    // Build indices start at 0, so the scene at index 0 shows "LEVEL 1".
    EXPECT_EQ(CanvasElement("PlayerPanel/top/levelTitle/levelValue").GetComponent<engine::Text>()->text,
              "LEVEL " + std::to_string(BuildIndex() + 1));
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    // The sink is attached in SetUp, so errors logged while the scene was loading are covered too.
    for (const auto& line : log) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    EXPECT_TRUE(Shown("Gauge"));
    EXPECT_TRUE(HintShown());
}

TEST_F(HudTest, TheTapHintLeavesEveryTextAndControlOfTheStartAndGuidePagesClear) {
    Load();
    const engine::Transform* hint = &CanvasElement("click").transform();
    const engine::Rect h = hint->gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
    auto expectClear = [&](const char* page) {
        std::vector<engine::UI::DrawItem> items;
        engine::UI::CollectDrawList(items);
        for (const auto& item : items) {
            const GameObject& drawn = item.graphic->gameObject();
            bool ownPart = false;
            // Walks up from the drawn object to the root, so the hint's children count as its own
            // parts and are not compared with the hint itself.
            for (const engine::Transform* t = &drawn.transform(); t && !ownPart; t = t->parent()) ownPart = t == hint;
            // Only texts and objects carrying a button must stay clear; plain pictures and
            // backgrounds may lie under the hint.
            if (ownPart || (!dynamic_cast<const engine::Text*>(item.graphic) && !drawn.GetComponent<engine::Button>()))
                continue;
            const engine::Rect& r = item.screenRect;
            // Two rectangles are apart when a gap separates them on either axis. Sharing an edge
            // is allowed: one ending at x 200 and one starting at 200 pass.
            const bool apart = r.xMax() <= h.xMin() || h.xMax() <= r.xMin() || r.yMax() <= h.yMin() || h.yMax() <= r.yMin();
            EXPECT_TRUE(apart) << drawn.name << " of the " << page << " lies under the tap hint";
        }
    };
    expectClear("start page");
    // The draw list is collected anew on each call, so after this press the same check sees the
    // guide page.
    ASSERT_TRUE(engine::UI::ClickButton(scenes::kGuideButtonPath));
    expectClear("guide page");
}

TEST_F(HudTest, StartingPlayFiresUIGameStartAndTheLevelsEventsReachTheirCallbacks) {
    Load();
    log.clear();
    StartPlay();
    Step(60);
    EXPECT_EQ(CountLog("Add error!!The event is already in the GameEventBag!!"), 0);
    EXPECT_EQ(CountLog(kSendWarning), 0) << "without taps every event of the level has its callback";
}

TEST_F(HudTest, ReviveWithNoVideoLoadedEmptiesTheBagLoadsNothingAndRetryStillWorks) {
    Load();
    engine::Ads::AdPolicy noFill;
    noFill.fill = false;
    engine::Ads::MobileAds::SetPolicy(noFill);
    Lose();
    // The page's controls take no presses until it has come in, so a click made earlier would not
    // count.
    Step(testing_support::kResultPageBeatFrames);
    // The reference turns false once the object is destroyed, which makes it the witness for
    // whether a scene was loaded.
    engine::Ref<GameObject> match = &MatchObject();
    log.clear();

    ASSERT_TRUE(engine::UI::ClickButton(scenes::kReviveButtonPath));
    EXPECT_EQ(CountLog("没有激励广告展示"), 1);
    // Sent only to probe the bag: with no callback left, the event produces the one warning
    // counted next.
    GameEventSystem::SendEvent(GameEvent::UIGameWin);
    EXPECT_EQ(CountLog(kSendWarning), 1) << "the bag was emptied";
    Step(30);
    EXPECT_TRUE(match) << "no scene was loaded";
    EXPECT_TRUE(FailShown());
    EXPECT_EQ(engine::Time::timeScale(), 1);

    ASSERT_TRUE(engine::UI::ClickButton(scenes::kTryAgainButtonPath));
    // The load asked for by the button takes effect in the next frame, when the old match goes
    // away.
    Step();
    EXPECT_FALSE(match);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, BuildIndex());
    EXPECT_FALSE(Match().IsGameStart());
    log.clear();
    StartPlay();
    Step(30);
    EXPECT_EQ(CountLog("Add error!!The event is already in the GameEventBag!!"), 0) << "the new scene registered afresh";
    EXPECT_TRUE(Match().IsGameStart());
}

}  // namespace
}  // namespace tug_of_war_test
