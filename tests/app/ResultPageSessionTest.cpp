// Every level's win and lose pages in a session on the game's real build list: a page comes in over
// a beat, and only a press that begins once it is in clicks its controls. Presses meant for the
// level (the finger already down when it ended, or a tap while the page comes in) never do.
#include "AppFixture.h"

#include <functional>

#include "autoplay/MainPanelPages.h"
#include "flow/MainPanel.h"
#include "framework/GameEventSystem.h"
#include "levels/crowd_runner/LevelTorvikUI.h"
#include "levels/honeycomb/SugarUI.h"
#include "scenes/BuildList.h"
#include "scenes/MainPanelScreen.h"
#include "scenes/PageEntrance.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/CanvasGroup.h"
#include "scenes/PlayerPanelScreen.h"
#include "scenes/crowd_runner/CrowdRunnerScene.h"
#include "scenes/glass_bridge/GlassBridgeScene.h"
#include "scenes/honeycomb/HoneycombScene.h"
#include "scenes/marbles/MarblesScene.h"
#include "scenes/red_light/RedLightScene.h"
#include "scenes/tug_of_war/TugOfWarScene.h"

namespace {

using engine::GameObject;
using SugarHoneycombs::Scripts::SugarUI;

/// How a level's screen shows its result pages, as the level itself does when it ends.
enum class Screen { MainPanel, PlayerPanel, Sugar, Crowd };

// Takes each level's own way in: the page object is switched on, an event is sent, or the screen's
// component is called. The level's scene must already be loaded, since the lookups are used
// without a null check.
void ShowResult(Screen screen, bool won) {
    switch (screen) {
        case Screen::MainPanel: {
            MainPanel* panel = MainPanel::Find();
            (won ? panel->_win : panel->_lose)->SetActive(true);
            return;
        }
        case Screen::PlayerPanel:
            GameEventSystem::SendEvent(won ? GameEvent::UIGameWin : GameEvent::UIGameFail);
            return;
        case Screen::Sugar: {
            auto* ui = GameObject::Find("SugarUI")->GetComponent<SugarUI>();
            won ? ui->GameComplete() : ui->GameFailed();
            return;
        }
        case Screen::Crowd: {
            auto* ui = GameObject::Find("Canvas")->GetComponent<LevelTorvikUI>();
            won ? ui->GameComplete() : ui->GameFailed();
            return;
        }
    }
}

struct LevelPages {
    const char* scene;
    Screen screen;
    const char* winControl;   // the win page's first control
    const char* loseControl;  // the lose page's first control
};

// One row for each level of the build list, which the first test checks by count. The order
// matters too: the gauge test takes the tug of war as kLevels[2].
const LevelPages kLevels[] = {
    {scenes::red_light::kSceneName, Screen::MainPanel, "Canvas/Panel/Win/Next", "Canvas/Panel/Lose/Retry"},
    {scenes::glass_bridge::kSceneName, Screen::MainPanel, "Canvas/Panel/Win/Next", "Canvas/Panel/Lose/Retry"},
    {scenes::tug_of_war::kSceneName, Screen::PlayerPanel, scenes::kNextButtonPath, scenes::kTryAgainButtonPath},
    {scenes::marbles::kSceneName, Screen::PlayerPanel, scenes::kNextButtonPath, scenes::kTryAgainButtonPath},
    {scenes::honeycomb::kSceneName, Screen::Sugar, scenes::honeycomb::kCompleteNextPath,
     scenes::honeycomb::kFailedRetryPath},
    {scenes::crowd_runner::kSceneName, Screen::Crowd, scenes::crowd_runner::kNextPath,
     scenes::crowd_runner::kRetryOnFailPath},
};

/// Shows the page from inside a frame's updates, as a level's own component does when it ends.
class ShowsResultInItsUpdate : public engine::Component {
public:
    std::function<void()> show;
    void Update() override {
        // The exchange empties show before calling what it held, so the page opens once although
        // Update runs again on later frames.
        if (show) std::exchange(show, nullptr)();
    }
};

/// When the finger goes down and comes up, in frames counted from the frame the page opens.
struct Press {
    const char* what;
    int downFrame, upFrame;
    // Whether this press must reach the control's onClick.
    bool clicks;
};

// The cast rounds down: a beat of 0.51 s would be 30.6 frames and give 30. Tests that click after
// the beat therefore wait a frame or two more.
constexpr int kBeatFrames = static_cast<int>(scenes::PageEntrance::kBeatSec * 60);

// The rows differ in where the press begins against the beat, and the release alone never earns a
// click: the second and fourth rows let go after the beat and must still do nothing, because they
// began before its end.
const Press kPresses[] = {
    {"a press in the frame the page opens", 0, 1, false},
    {"a press held from before the page opened, released after the beat", -10, kBeatFrames + 20, false},
    {"a tap while the page comes in", kBeatFrames / 2, kBeatFrames / 2 + 1, false},
    {"a press begun while the page comes in, released after the beat", kBeatFrames - 5, kBeatFrames + 10, false},
    {"a tap after the beat", kBeatFrames + 2, kBeatFrames + 3, true},
};

class ResultPageSessionTest : public ::testing::Test {
protected:
    // Scenes and objects are reached through static calls, so what one test leaves behind has to
    // be cleared before the next begins.
    void TearDown() override { engine::ResetProcess(); }

    void Start(const LevelPages& level) {
        // The old session goes first; assigning over it would build the new one while the old was
        // still alive.
        session.reset();
        app::SessionOptions options;
        options.level = scenes::BuildIndexOf(level.scene);
        session = std::make_unique<app::GameSession>(std::move(options), app::GameContent::Game());
        engine::Log::SetEchoToStderr(false);
        for (int i = 0; i < 10; ++i) session->FixedFrame();
    }

    /// The centre of the control on the screen as it is drawn now.
    static engine::Vector2 CentreOf(const char* path) {
        return autoplay::FindPath(path)->GetComponent<engine::RectTransform>()->ScreenRect().center();
    }

    std::unique_ptr<app::GameSession> session;
};

// Each combination of level, page and press gets a new session, 6 x 2 x 5 = 60 in all, so no click
// or open page carries over to the next.
TEST_F(ResultPageSessionTest, EveryResultPageTakesOnlyAPressBegunAfterItsBeat) {
    ASSERT_EQ(std::size(kLevels), scenes::GameLevels().size()) << "a level of the build list has no row here";
    for (const LevelPages& level : kLevels) {
        for (bool won : {true, false}) {
            const char* path = won ? level.winControl : level.loseControl;
            for (const Press& press : kPresses) {
                SCOPED_TRACE(std::string(level.scene) + (won ? " win page: " : " lose page: ") + press.what);
                Start(level);
                GameObject* control = autoplay::FindPath(path);
                ASSERT_NE(control, nullptr) << path;
                int clicks = 0;
                // Counts beside whatever the button already does. The listener refers to this
                // iteration's local, so no frame may be played after the loop below until Start
                // replaces the session.
                control->GetComponent<engine::Button>()->onClick.AddListener([&clicks] { ++clicks; });
                auto* opener = GameObject::Create("Opener")->AddComponent<ShowsResultInItsUpdate>();

                engine::ManualInput& input = session->input();
                // Frame 0 is always within the range, so the page always opens. The press held
                // from before runs from -10 to kBeatFrames + 20; the tap after the beat starts at
                // 0 and waits with the finger up. The loop stops at the first click, before the
                // button's action can carry the session further.
                const int first = std::min(press.downFrame, 0), last = press.upFrame;
                for (int frame = first; frame <= last && clicks == 0; ++frame) {
                    // Set before the frame is played, so the page opens within that frame's
                    // updates. In the first row the finger goes down in the same frame, the
                    // tightest case.
                    if (frame == 0) opener->show = [&level, won] { ShowResult(level.screen, won); };
                    if (frame == press.downFrame) {
                        // Taken when the finger goes down and kept until it comes up. The second
                        // row asks for it at frame -10, so the control must have a screen
                        // rectangle before its page is open.
                        input.state.pointerPosition = CentreOf(path);
                        input.state.pointerHeld = true;
                    }
                    if (frame == press.upFrame) input.state.pointerHeld = false;
                    session->FixedFrame();
                }
                EXPECT_EQ(clicks, press.clicks ? 1 : 0);
            }
        }
    }
}

TEST_F(ResultPageSessionTest, OnceTheBotHasWonThePlayersTapOnNextLoadsTheNextLevel) {
    for (const LevelPages& level : kLevels) {
        SCOPED_TRACE(level.scene);
        session.reset();
        const int index = scenes::BuildIndexOf(level.scene);
        app::SessionOptions options;
        options.level = index;
        options.autoplay = true;
        session = std::make_unique<app::GameSession>(std::move(options), app::GameContent::Game());
        engine::Log::SetEchoToStderr(false);
        // At most 36000 frames, ten minutes of play at 60 a second; a bot that never finishes
        // fails the assertion below instead of hanging the test.
        for (int frame = 0; frame < 60 * 600 && session->result() == app::LevelResult::None; ++frame)
            session->FixedFrame();
        ASSERT_EQ(session->result(), app::LevelResult::Win);
        // The tap has to begin after the beat, as in the last row of kPresses, or it would be
        // ignored.
        for (int frame = 0; frame < kBeatFrames + 2; ++frame) session->FixedFrame();

        engine::ManualInput& input = session->input();
        input.state.pointerPosition = CentreOf(level.winControl);
        input.state.pointerHeld = true;
        session->FixedFrame();
        input.state.pointerHeld = false;
        // The first of these frames is the one that sees the finger up; the others leave time for
        // the next scene to load.
        for (int frame = 0; frame < 3; ++frame) session->FixedFrame();
        // The last level wraps round to the first: with six levels, index 5 leads to (5 + 1) % 6 =
        // 0.
        EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex,
                  (index + 1) % static_cast<int>(scenes::GameLevels().size()));
    }
}

// ClickButton bypasses the pointer, so this checks that the beat holds back scripted clicks as
// well. The refused click must leave the lose page open, because the same page is clicked again
// afterwards.
TEST_F(ResultPageSessionTest, AScriptedClickWaitsForTheBeatAsAPlayerMust) {
    for (const LevelPages& level : kLevels) {
        SCOPED_TRACE(level.scene);
        Start(level);
        ShowResult(level.screen, false);
        session->FixedFrame();
        EXPECT_FALSE(engine::UI::ClickButton(level.loseControl)) << "clickable as the page opens";
        // With the frame already played, this makes kBeatFrames + 2 since the page was shown, the
        // same wait as for the tap that counts in kPresses.
        for (int frame = 0; frame < kBeatFrames + 1; ++frame) session->FixedFrame();
        EXPECT_TRUE(engine::UI::ClickButton(level.loseControl)) << "not clickable after the beat";
    }
}

TEST_F(ResultPageSessionTest, TheTugOfWarsGaugeAndTapHintFadeAwayOnceAResultShows) {
    for (bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        Start(kLevels[2]);
        auto alphaAt = [](const char* path) {
            return engine::CanvasGroup::AlphaAt(*autoplay::FindPath(path));
        };
        // Guards the fixed index above: if the rows were reordered, the test would stop here
        // rather than look for the gauge in another level.
        ASSERT_EQ(scenes::SceneName(engine::SceneManager::GetActiveScene().buildIndex), scenes::tug_of_war::kSceneName);
        EXPECT_EQ(alphaAt(scenes::tug_of_war::kGaugePath), 1);
        ShowResult(Screen::PlayerPanel, won);
        // Exactly the beat with no spare frame, so both fades must have reached zero by the time
        // the beat is over.
        for (int frame = 0; frame < kBeatFrames; ++frame) session->FixedFrame();
        EXPECT_EQ(alphaAt(scenes::tug_of_war::kGaugePath), 0);
        EXPECT_EQ(alphaAt(scenes::tug_of_war::kHintPath), 0);
    }
}

}  // namespace
