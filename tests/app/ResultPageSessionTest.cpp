// Every level's win and lose pages in a session on the game's real build list, each level found
// through its screen's own record of its result pages: a page comes in over a beat, and only a
// deliberate press, begun once it is in and after a rest, clicks its controls. Presses meant for
// the level (the finger already down when it ended, a tap while the page comes in, a run of fast
// taps through the finale and past the page) never do.
#include "AppFixture.h"

#include <functional>
#include <sstream>
#include <stdexcept>

#include "autoplay/MainPanelPages.h"
#include "flow/LevelOutcome.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "scenes/BuildList.h"
#include "scenes/PageEntrance.h"
#include "scenes/crowd_runner/CrowdRunnerScene.h"
#include "scenes/tug_of_war/TugOfWarScene.h"

namespace {

using engine::GameObject;

/// The live level screen's record of its result pages.
const ResultPages& Pages() {
    const ResultPages* pages = CurrentResultPages();
    if (!pages) throw std::runtime_error("the level has no screen with result pages");
    return *pages;
}

LevelOutcome Outcome(bool won) { return won ? LevelOutcome::Win : LevelOutcome::Lose; }

/// The object path of the page's main control.
std::string MainControlPath(bool won) { return Pages().mainControl(Outcome(won))->transform().path(); }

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

    static int LevelCount() { return static_cast<int>(scenes::GameLevels().size()); }

    void Start(int level, bool autoplay = false) {
        session.reset();
        app::SessionOptions options;
        options.level = level;
        options.autoplay = autoplay;
        session = std::make_unique<app::GameSession>(std::move(options), app::GameContent::Game());
        engine::Log::SetEchoToStderr(false);
        for (int i = 0; i < 10; ++i) session->FixedFrame();
    }

    /// The centre of the control on the screen as it is drawn now.
    static engine::Vector2 CentreOf(const std::string& path) {
        return autoplay::FindPath(path)->GetComponent<engine::RectTransform>()->ScreenRect().center();
    }

    /// Presses the level's start controls as its start script does, up to play.
    void StartPlay(int level) {
        std::istringstream lines{std::string(scenes::StartScript(level))};
        for (std::string line; std::getline(lines, line);)
            if (auto at = line.find("click "); at != std::string::npos) {
                ASSERT_TRUE(engine::UI::ClickButton(line.substr(at + 6))) << line;
                for (int frame = 0; frame < 12; ++frame) session->FixedFrame();
            }
    }

    /// Counts every click of every button of the scene from now on.
    void CountClicks() {
        for (auto& object : engine::Engine::Current().objects())
            if (auto* button = object->GetComponent<engine::Button>())
                button->onClick.AddListener([this] { ++clicks; });
    }

    /// One frame of a player tapping ten times a second: down for three frames, up for three,
    /// every other tap on `second` instead of `first`.
    void RushedFrame(engine::Vector2 first, engine::Vector2 second) {
        engine::ManualInput& input = session->input();
        const int phase = rushFrame++ % 12;
        input.state.pointerPosition = phase < 6 ? first : second;
        input.state.pointerHeld = phase % 6 < 3;
        session->FixedFrame();
    }

    /// After a rest, a deliberate tap on `path`.
    void RestThenTap(const std::string& path) {
        engine::ManualInput& input = session->input();
        input.state.pointerHeld = false;
        for (int frame = 0; frame < 40; ++frame) session->FixedFrame();
        input.state.pointerPosition = CentreOf(path);
        input.state.pointerHeld = true;
        session->FixedFrame();
        input.state.pointerHeld = false;
        session->FixedFrame();
    }

    static engine::Vector2 MiddleOfTheScreen() {
        return {engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f};
    }

    std::unique_ptr<app::GameSession> session;
    int clicks = 0;
    int rushFrame = 0;
};

TEST_F(ResultPageSessionTest, EveryResultPageTakesOnlyAPressBegunAfterItsBeat) {
    for (int level = 0; level < LevelCount(); ++level) {
        for (bool won : {true, false}) {
            for (const Press& press : kPresses) {
                SCOPED_TRACE(std::string(scenes::SceneName(level)) + (won ? " win page: " : " lose page: ") + press.what);
                Start(level);
                GameObject* control = Pages().mainControl(Outcome(won));
                ASSERT_NE(control, nullptr);
                const std::string path = control->transform().path();
                int clicks = 0;
                control->GetComponent<engine::Button>()->onClick.AddListener([&clicks] { ++clicks; });
                auto* opener = GameObject::Create("Opener")->AddComponent<ShowsResultInItsUpdate>();

                engine::ManualInput& input = session->input();
                const int first = std::min(press.downFrame, 0), last = press.upFrame;
                for (int frame = first; frame <= last && clicks == 0; ++frame) {
                    if (frame == 0) opener->show = [won] { Pages().show(Outcome(won)); };
                    if (frame == press.downFrame) {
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
    for (int index = 0; index < LevelCount(); ++index) {
        SCOPED_TRACE(std::string(scenes::SceneName(index)));
        Start(index, true);
        for (int frame = 0; frame < 60 * 600 && session->result() == app::LevelResult::None; ++frame)
            session->FixedFrame();
        ASSERT_EQ(session->result(), app::LevelResult::Win);
        for (int frame = 0; frame < kBeatFrames + 2; ++frame) session->FixedFrame();

        engine::ManualInput& input = session->input();
        input.state.pointerPosition = CentreOf(MainControlPath(true));
        input.state.pointerHeld = true;
        session->FixedFrame();
        input.state.pointerHeld = false;
        for (int frame = 0; frame < 3; ++frame) session->FixedFrame();
        EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex,
                  (index + 1) % static_cast<int>(scenes::GameLevels().size()));
    }
}

TEST_F(ResultPageSessionTest, AScriptedClickWaitsForTheBeatAsAPlayerMust) {
    for (int level = 0; level < LevelCount(); ++level) {
        SCOPED_TRACE(std::string(scenes::SceneName(level)));
        Start(level);
        Pages().show(LevelOutcome::Lose);
        session->FixedFrame();
        const std::string retry = MainControlPath(false);
        EXPECT_FALSE(engine::UI::ClickButton(retry)) << "clickable as the page opens";
        for (int frame = 0; frame < kBeatFrames + 1; ++frame) session->FixedFrame();
        EXPECT_TRUE(engine::UI::ClickButton(retry)) << "not clickable after the beat";
    }
}

TEST_F(ResultPageSessionTest, TapsRushedThroughTheFinaleAndPastThePageNeverClickButATapAfterARestDoes) {
    constexpr int kRushFrames = 2 * 60;  // two seconds of taps before the end, and two past the page
    for (int level = 0; level < LevelCount(); ++level) {
        for (bool won : {true, false}) {
            SCOPED_TRACE(std::string(scenes::SceneName(level)) + (won ? " win page" : " lose page"));
            Start(level);
            StartPlay(level);
            clicks = 0;
            CountClicks();
            const engine::Vector2 onTheControl = CentreOf(MainControlPath(won));
            for (int frame = 0; frame < kRushFrames; ++frame) RushedFrame(MiddleOfTheScreen(), onTheControl);
            // The level ends as it would (unless the taps have ended it already), and the taps go on.
            if (CurrentLevelOutcome() == LevelOutcome::None) Pages().show(Outcome(won));
            const LevelOutcome shown = CurrentLevelOutcome();
            ASSERT_NE(shown, LevelOutcome::None);
            for (int frame = 0; frame < kBeatFrames + kRushFrames; ++frame)
                RushedFrame(MiddleOfTheScreen(), onTheControl);
            EXPECT_EQ(clicks, 0) << "a rushed tap clicked";
            RestThenTap(Pages().mainControl(shown)->transform().path());
            EXPECT_EQ(clicks, 1) << "the deliberate tap did not click";
        }
    }
}

TEST_F(ResultPageSessionTest, TheCrowdRunnersTapFastFinaleTappedThroughToItsPageNeverPressesIt) {
    // The bot steers the crowd to the giant and taps the fight as fast as it can; from the frame the
    // page shows the pointer is the player's, who goes on tapping at once, with no rest between.
    Start(scenes::BuildIndexOf(scenes::crowd_runner::kSceneName), true);
    bool fought = false;
    for (int frame = 0; frame < 180 * 60 && CurrentLevelOutcome() == LevelOutcome::None; ++frame) {
        session->FixedFrame();
        fought = fought || autoplay::FindPath("Canvas/GamingPanel")->activeInHierarchy();
    }
    const LevelOutcome shown = CurrentLevelOutcome();
    ASSERT_NE(shown, LevelOutcome::None) << "the run did not end";
    ASSERT_TRUE(fought) << "the run ended before the giant's fight";
    CountClicks();
    const std::string control = Pages().mainControl(shown)->transform().path();
    for (int after = 0; after < kBeatFrames + 2 * 60; ++after) RushedFrame(MiddleOfTheScreen(), CentreOf(control));
    EXPECT_EQ(clicks, 0);
    RestThenTap(control);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ResultPageSessionTest, TheTugOfWarsGaugeAndTapHintFadeAwayOnceAResultShows) {
    for (bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        Start(scenes::BuildIndexOf(scenes::tug_of_war::kSceneName));
        auto alphaAt = [](const char* path) {
            return engine::CanvasGroup::AlphaAt(*autoplay::FindPath(path));
        };
        ASSERT_EQ(scenes::SceneName(engine::SceneManager::GetActiveScene().buildIndex), scenes::tug_of_war::kSceneName);
        EXPECT_EQ(alphaAt(scenes::tug_of_war::kGaugePath), 1);
        Pages().show(Outcome(won));
        for (int frame = 0; frame < kBeatFrames; ++frame) session->FixedFrame();
        EXPECT_EQ(alphaAt(scenes::tug_of_war::kGaugePath), 0);
        EXPECT_EQ(alphaAt(scenes::tug_of_war::kHintPath), 0);
    }
}

}  // namespace
